/*
 * Turns a curve's key points into the bilinear idealisation, the drift at each limit state, the
 * drift capacity and the two hinges, all in T and cm. limitStateFigures is the entry point. It
 * calls limitStateDrifts for the idealisations; when the length is positive and the idealisation
 * exists, that call also builds the member and one drift point per curve point. It then adds the
 * drift capacity and the stability drift, and feeds HingeInputs to frameFigures. inUnits converts
 * a finished copy afterwards.
 */
#include "figures/limit_states.h"

#include "section/units.h"

namespace mphi {

Idealisation idealisationFrom(const Curve& curve, const KeyPoint& yield) {
  Idealisation i;
  const KeyPoint& service = curve.keys.serviceability;
  // With no yield point, the total main-bar area tells a section without bars apart from a curve
  // that stops too early.
  if (!yield.exists) {
    double steel = 0;
    for (const BarRow& l : curve.layers) steel += l.area;
    i.reason = steel > 0 ? "the curve ends before first yield"
                         : "the section has no main bars: nothing yields";
    return i;
  }
  // Written as a negation, so that a NaN moment or curvature is refused too.
  if (!(yield.M > 0 && yield.phi > 0)) {
    i.reason = "the load alone already yields the section: first yield has no moment";
    return i;
  }
  if (!service.exists) {
    i.reason = "the curve ends before serviceability, which sets Mn";
    return i;
  }
  i.available = true;
  i.My = yield.M;
  i.Ky = yield.phi;
  i.Mn = service.M;
  // Extends the first-yield secant up to Mn. Example: Ky 2e-5, My 100, Mn 130 gives phiY 2.6e-5
  // 1/cm.
  i.phiY = i.Ky * i.Mn / i.My;
  i.muPhiDc = curve.keys.damageControl.phi / i.phiY;
  i.muPhiU = curve.keys.ultimate.phi / i.phiY;
  return i;
}

namespace {

// The idealisations and the drift at each limit state.
LimitStateFigures limitStateDrifts(const SectionData& s, const Curve& curve, double length,
                                   Bending bending) {
  LimitStateFigures f;
  f.idealisation = idealisationFrom(curve, curve.keys.firstYield);
  f.bySteelYield = idealisationFrom(curve, curve.keys.tensionSteelYield);
  f.length = length;
  // `!(length > 0)` also catches a NaN length. Without drift, the figures hold only the
  // idealisations and the length.
  if (!(length > 0) || !f.idealisation.available) return f;
  f.hasDrift = true;
  const MaterialConstants& m = curve.constants;
  // The member always uses the first-yield idealisation's phi_y, never the tension-steel one's.
  // fu/fy comes from the curve's own material constants.
  f.column = memberOf(length, bending, s.fy, s.dcm, m.fu / m.fy, s.P0, f.idealisation.phiY);
  f.deltaY = displacement(f.column, f.column.phiY);
  for (const CurvePoint& p : curve.points) f.curve.push_back(driftAt(f.column, p.phi, p.M));
  // Each named key point fills its own LimitStateDrift through the pointers to members. muDelta is
  // that point's delta over deltaY.
  for (const LimitStateDriftName& n : limitStateDriftNames()) {
    const KeyPoint& k = curve.keys.*n.point;
    const DriftPoint d = driftAt(f.column, k.phi, k.M);
    f.*n.drift = {d.delta, d.delta / length, d.delta / f.deltaY, d.V};
  }
  return f;
}

}  // namespace

const std::vector<LimitStateDriftName>& limitStateDriftNames() {
  // Built once on the first call; its order (serviceability, damage control, ultimate) is the
  // order in which every loop over it runs.
  static const std::vector<LimitStateDriftName> names = {
      {"serviceability", "serviceability", &KeyPoints::serviceability,
       &LimitStateFigures::serviceability},
      {"damage_control", "damage control", &KeyPoints::damageControl,
       &LimitStateFigures::damageControl},
      {"ultimate", "ultimate", &KeyPoints::ultimate, &LimitStateFigures::ultimate}};
  return names;
}

LimitStateFigures limitStateFigures(const SectionData& s, const Curve& curve,
                                    const Analysis& analysis) {
  const double length = analysis.length;
  LimitStateFigures f = limitStateDrifts(s, curve, length, analysis.bending);
  const KeyPoint& peak = curve.keys.peak;
  // The peak moment and the damage-control drift are passed only where they exist.
  f.capacity = driftCapacity(s, analysis, peak.exists ? std::optional(peak.M) : std::nullopt,
                             f.hasDrift ? std::optional(f.damageControl.drift) : std::nullopt);
  // Set after driftCapacity returns, so it replaces whatever stability that call left.
  if (f.hasDrift) f.capacity.stability = stabilityDrift(f.curve, length);
  HingeInputs in;
  // The hinges are scaled by Mn, not by the first-yield moment.
  if (f.idealisation.available) in.My = f.idealisation.Mn;
  in.Mpeak = peak.M;
  in.L = length;
  if (f.hasDrift) {
    // Without drift, driftY stays empty, so curveHinge returns its note about the yield figures.
    in.driftY = f.deltaY / length;
    in.driftCurve = f.curve;
    for (const CurvePoint& p : curve.points) in.moments.push_back(p.M);
    for (const LimitStateDriftName& n : limitStateDriftNames()) {
      const KeyPoint& k = curve.keys.*n.point;
      // Ultimate is left out of the hinge states, and only existing key points are added. The peak
      // follows with a drift computed from its own curvature.
      if (n.point != &KeyPoints::ultimate && k.exists) {
        in.states.push_back({n.name, (f.*n.drift).drift, k.M});
      }
    }
    if (peak.exists) {
      in.states.push_back({"peak", driftAt(f.column, peak.phi, peak.M).delta / length, peak.M});
    }
  }
  f.frame = frameFigures(s, analysis, f.capacity, in);
  return f;
}

// Works on a copy. Drift ratios, ductilities and muPhi are ratios and keep their values.
LimitStateFigures inUnits(const LimitStateFigures& figures, const Units& u) {
  LimitStateFigures f = figures;
  for (Idealisation* i : {&f.idealisation, &f.bySteelYield}) {
    i->My = u.in(Quantity::Moment, i->My);
    i->Mn = u.in(Quantity::Moment, i->Mn);
    i->Ky = u.in(Quantity::Curvature, i->Ky);
    i->phiY = u.in(Quantity::Curvature, i->phiY);
  }
  // Converts in place each length it is given.
  auto length = [&u](double& v) { v = u.in(Quantity::Length, v); };
  length(f.length);
  length(f.column.L);
  length(f.column.Ls);
  length(f.column.Lsp);
  length(f.column.Lp);
  f.column.phiY = u.in(Quantity::Curvature, f.column.phiY);
  f.column.P0 = u.in(Quantity::Force, f.column.P0);
  length(f.deltaY);
  for (const LimitStateDriftName& n : limitStateDriftNames()) {
    length((f.*n.drift).delta);
    (f.*n.drift).V = u.in(Quantity::Force, (f.*n.drift).V);
  }
  for (DriftPoint& p : f.curve) {
    length(p.delta);
    p.V = u.in(Quantity::Force, p.V);
  }
  return f;
}

}  // namespace mphi

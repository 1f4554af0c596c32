/*
 * Works every figure of a curve in turn: steel and gross areas, both idealisations unless the
 * curve has too few rows, then, for a length and a yield curvature, the member drift, then the
 * drift capacity and last the frame figures. Each stage feeds the next, and a stage that is
 * missing passes on as nullopt, so the capacity gets the peak moment only from a computed curve
 * and the flexural drift only when the drift exists.
 */
#include "figures/curve_figures.h"

#include "section/units.h"

namespace mphi {
namespace {

constexpr double kHardening = 1.25;      // the bars' law reaches 1.25 fy at 40 ey
constexpr double kConcreteBlock = 0.85;  // the concrete's share of fc in the squash load

}  // namespace

double mainSteelArea(const SectionData& s, const Curve& curve) {
  // The curve's bar layers take precedence over the bar counts: layers of 5, 5 and 2 cm2 give 12
  // cm2.
  if (!curve.layers.empty()) {
    double area = 0;
    for (const BarRow& l : curve.layers) area += l.area;
    return area;
  }
  // The pi the layout worked the bar counts out with.
  const double barArea = kPiAreas * static_cast<double>(s.dcm) * s.dcm / 4;
  // The four counts are doubled: counts 2, 2, 0 and 0 give 8 bar areas.
  return 2.0 * (static_cast<double>(s.num1) + s.num2 + s.num3 + s.num4) * barArea;
}

double requestedSteelArea(const SectionData& s, const Analysis& a) {
  if (a.shape == SectionShape::Circular) return a.circleBars * kPiAreas * s.dcm * s.dcm / 4;
  // A rectangle's request is the ratio r of its gross area, not a bar count.
  return static_cast<double>(s.r) * grossArea(s, a.shape);
}

double grossArea(const SectionData& s, SectionShape shape) {
  return shape == SectionShape::Circular ? kPi * s.h * s.h / 4 : static_cast<double>(s.b) * s.h;
}

double grossArea(const SectionData& s, const Curve& curve) {
  return grossArea(s, curve.shape);
}

double squashLoad(const SectionData& s, double Ag, double As) {
  // The concrete is taken net of the steel, so As is not counted twice.
  return kConcreteBlock * static_cast<double>(s.fc) * (Ag - As) + As * s.fy;
}

double squashLoad(const SectionData& s, const Curve& curve) {
  return squashLoad(s, grossArea(s, curve), mainSteelArea(s, curve));
}

double tensionCapacity(const SectionData& s, const Curve& curve) {
  return mainSteelArea(s, curve) * s.fy * kHardening;
}

CurveFigures curveFigures(const SectionData& s, const Curve& curve, const Analysis& analysis) {
  const double length = analysis.length;
  CurveFigures r;
  r.steelRatio = mainSteelArea(s, curve) / (static_cast<double>(s.b) * s.h);
  r.length = length;
  // The row count leaves out the origin; a curve that was never computed is not marked as having
  // too few rows.
  r.tooFewRows = computed(curve) && curve.points.size() - 1 < kFewestRowsToIdealise;
  if (!r.tooFewRows) {
    r.caltrans = caltransIdealisation(curve);
    r.priestley = priestleyIdealisation(curve);
  }
  // The drift needs both a length and Priestley's yield curvature, which memberOf takes as phiY.
  if (length > 0 && r.priestley.yielded) {
    r.hasDrift = true;
    r.drift = columnDrift(
        memberOf(length, analysis.bending, s.fy, s.dcm, kHardening, s.P0, r.priestley.phiY),
        curve.points);
  }
  r.capacity =
      driftCapacity(s, analysis, computed(curve) ? std::optional(curve.keys.peak.M) : std::nullopt,
                    r.hasDrift ? std::optional(r.drift.driftU) : std::nullopt);
  // Stability is filled in after driftCapacity, which leaves it empty.
  if (r.hasDrift) r.capacity.stability = stabilityDrift(r.drift.curve, length);
  HingeInputs in;
  if (r.priestley.available) in.My = r.priestley.Mn;
  in.Mpeak = curve.keys.peak.M;
  in.L = length;
  if (r.hasDrift) {
    in.driftY = r.drift.deltaY / length;
    in.driftCurve = r.drift.curve;
    for (const CurvePoint& p : curve.points) in.moments.push_back(p.M);
    const KeyPoint& peak = curve.keys.peak;
    // The peak's state is its drift ratio, the top displacement at the peak curvature over the
    // length, with its moment.
    in.states = {{"peak", driftAt(r.drift.column, peak.phi, peak.M).delta / length, peak.M}};
  }
  r.frame = frameFigures(s, analysis, r.capacity, in);
  return r;
}

}  // namespace mphi

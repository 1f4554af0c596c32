/*
 * Builds the two plastic hinges a frame program takes for a column, and bundles them with the
 * standard's parameters and the shear span. frameFigures computes the ASCE 41 parameters first,
 * because both hinge builders read them. curveHinge also reads the drift capacity and the
 * HingeInputs drawn from the curve. Each builder returns early with `exists` false and a note when
 * an input it needs is missing. curveHinge can instead stop at C with a note when only the
 * residual strength or the axial-failure drift is missing. Every plastic rotation is a total drift
 * less the hinge's drift at yield.
 */
#include "figures/hinge.h"

#include <algorithm>

namespace mphi {
namespace {

// The curve's moment where the column's drift first reaches `drift`,
// straight between its points; the end's where the drift lies past it.
double momentAtDrift(const HingeInputs& in, double drift) {
  // Walks the drift curve's segments and returns at the first whose drift range holds `drift`, so
  // only rising segments can match. `moments[i]` must belong to `driftCurve[i]`. Example: d0 0.01,
  // d1 0.02, drift 0.015 gives t 0.5, the two moments' mean. A zero-length segment takes t = 1,
  // the later moment.
  const std::vector<DriftPoint>& c = in.driftCurve;
  for (std::size_t i = 1; i < c.size(); ++i) {
    const double d0 = c[i - 1].delta / in.L, d1 = c[i].delta / in.L;
    if (!(d0 <= drift && drift <= d1)) continue;
    const double t = d1 > d0 ? (drift - d0) / (d1 - d0) : 1;
    return in.moments[i - 1] + t * (in.moments[i] - in.moments[i - 1]);
  }
  // A drift past every point, or a curve of fewer than two points, gives the last moment; no
  // moments give 0.
  return in.moments.empty() ? 0 : in.moments.back();
}

// The checks run in order (length, yield figures, capacity), and the first that fails sets the
// note.
Hinge curveHinge(const Asce41& asce, const DriftCapacity& cap, const HingeInputs& in) {
  Hinge h;
  h.source = "curve";
  if (!cap.hasLength) {
    h.note = "it needs the column length";
    return h;
  }
  if (!in.My || !in.driftY) {
    h.note = "it needs the idealised yield moment and the drift at the yield curvature";
    return h;
  }
  if (!cap.drift) {
    h.note = "it needs the drift capacity, which has none: " + cap.reason;
    return h;
  }
  h.exists = true;
  h.My = *in.My;
  h.drift = *in.driftY;
  // A and B share zero plastic rotation: the hinge stays rigid until it reaches My.
  h.points = {{"A", 0, 0}, {"B", 0, h.My}};
  // The limit states past yield and before the capacity, in the order the
  // column reaches them.
  std::vector<HingeState> states = in.states;
  // A stable sort keeps states of equal drift in their input order. The strict bounds below leave
  // out a state at exactly the yield drift or the capacity.
  std::stable_sort(states.begin(), states.end(),
                   [](const HingeState& a, const HingeState& b) { return a.drift < b.drift; });
  for (const HingeState& s : states) {
    if (s.drift > h.drift && s.drift < *cap.drift) {
      h.points.push_back({s.name, s.drift - h.drift, s.M});
    }
  }
  // The floor at zero keeps C at a non-negative rotation where the capacity comes before yield. No
  // intermediate state can pass the filter in that case.
  const double thetaC = std::max(0.0, *cap.drift - h.drift);
  // C's moment is read from the curve at the total capacity drift, not at the plastic rotation.
  h.points.push_back({"C", thetaC, momentAtDrift(in, *cap.drift)});
  if (!asce.exists) {
    h.note = "the hinge ends at C: the residual strength needs ASCE 41's c, which has none: " +
             asce.reason;
    return h;
  }
  if (!cap.axial) {
    h.note =
        "the hinge ends at C: E needs the axial-failure drift, which has none: " + cap.axialWords;
    return h;
  }
  // D drops straight down at C's rotation to c My. E extends to the later of the axial and
  // capacity drifts, so it never comes before C.
  const double residual = asce.c * h.My;
  h.points.push_back({"D", thetaC, residual});
  h.points.push_back({"E", std::max(*cap.axial, *cap.drift) - h.drift, residual});
  return h;
}

// The standard's hinge takes its yield drift from theta_y and its rotations a and b straight from
// ASCE 41. C takes the greater of the peak and My, so it never lies below B.
Hinge standardHinge(const Asce41& asce, const HingeInputs& in) {
  Hinge h;
  h.source = "asce41";
  if (!asce.exists) {
    h.note = asce.reason;
    return h;
  }
  if (!in.My || !asce.thetaY) {
    h.note = "it needs the idealised yield moment";
    return h;
  }
  h.exists = true;
  h.My = *in.My;
  h.drift = *asce.thetaY;
  const double residual = asce.c * h.My;
  h.points = {{"A", 0, 0},
              {"B", 0, h.My},
              {"C", asce.a, std::max(in.Mpeak, h.My)},
              {"D", asce.a, residual},
              {"E", asce.b, residual}};
  return h;
}

}  // namespace

// The standard's hinge needs only the ASCE 41 parameters and the inputs; the curve's hinge also
// needs the drift capacity.
FrameFigures frameFigures(const SectionData& section, const Analysis& analysis,
                          const DriftCapacity& capacity, const HingeInputs& inputs) {
  FrameFigures f;
  f.bending = analysis.bending;
  f.Ls = shearSpan(analysis);
  f.driftY = inputs.driftY;
  f.asce41 = asce41Parameters(section, analysis, capacity, inputs.My);
  f.curve = curveHinge(f.asce41, capacity, inputs);
  f.standard = standardHinge(f.asce41, inputs);
  return f;
}

}  // namespace mphi

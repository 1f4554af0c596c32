// The column as a frame program takes it: a plastic hinge, moment against
// the hinge's plastic rotation theta_p, in the points A to E, from two
// sources. `curve`, mphi's own: A (0, 0), B (0, My), the curve's limit
// states before the capacity, C at the capacity with the curve's moment
// there, D at C's rotation and E at the axial-failure drift (at least C's)
// with the standard's residual c My. `asce41`: A, B, C (a, the curve's
// peak, at least My), D (a, c My), E (b, c My), with the acceptance
// criteria IO, LS and CP. A plastic rotation is the drift past the drift
// at yield. Moments T.cm; rotations and drifts as ratios.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/asce41.h"
#include "figures/capacity.h"
#include "figures/drift.h"

namespace mphi {

struct HingePoint {
  std::string name;  // "A", "B", "peak", "C", ...
  double thetaP = 0;
  double M = 0;
};

struct Hinge {
  const char* source = "";  // "curve", "asce41"
  bool exists = false;
  double My = 0;  // the idealised yield moment the points are scaled by
  // The drift at yield the plastic rotations start from: mphi's drift at
  // phi_y, or the standard's theta_y.
  double drift = 0;
  std::vector<HingePoint> points;
  std::string note;  // why there is none, or why it ends at C
};

// A limit state on the curve: its name, its drift, its moment.
struct HingeState {
  const char* name;
  double drift = 0;
  double M = 0;
};

// What a model's curve gives the hinges: its idealised yield moment and
// the drift at its yield curvature (none without a length or a yield
// curvature), its limit states, its peak moment, and its drift
// curve (one point per curve point) with its moments, to find the
// moment at the capacity.
struct HingeInputs {
  std::optional<double> My;
  std::optional<double> driftY;
  std::vector<HingeState> states;
  double Mpeak = 0;
  double L = 0;  // cm
  std::vector<DriftPoint> driftCurve;
  std::vector<double> moments;
};

// What a column in its frame adds to its capacity: the standard's
// parameters and the two hinges.
struct FrameFigures {
  Bending bending = Bending::Single;
  double Ls = 0;                 // the shear span, cm; 0 without a length
  std::optional<double> driftY;  // mphi's yield rotation: the drift at phi_y
  Asce41 asce41;
  Hinge curve;
  Hinge standard;
};

FrameFigures frameFigures(const SectionData& section, const Analysis& analysis,
                          const DriftCapacity& capacity, const HingeInputs& inputs);

}  // namespace mphi

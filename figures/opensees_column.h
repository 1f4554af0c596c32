// The column as a frame program models it, from the assessment model's
// curve and figures, in N, mm and MPa (a frame program's consistent units):
// the section's fibres with the model's own laws, the member's shear span,
// plastic hinge length and strain penetration, its effective stiffness
// My / phi_y, the plastic hinge from its curve, and the drift a pushover
// goes to. Only a curve whose laws have limit strains gives one: the core
// crushes at ecu, the cover spalls at 0.004, the bars fracture at esu.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "curve/analysis.h"
#include "curve/curve.h"
#include "figures/limit_states.h"
#include "section/section_data.h"

namespace mphi {

struct FibreLayer {
  double y = 0;     // from the section's centre towards the compression face, mm
  double area = 0;  // mm2
  int bars = 0;     // whole bars, or 0 where the model spreads the steel
};

// A point of the curve a reader checks the model by: its words, its
// curvature (1/mm) and moment (N.mm).
struct ColumnPoint {
  std::string words;
  double phi = 0, M = 0;
};

struct OpenSeesColumn {
  bool circular = false;
  double b = 0, h = 0;                // mm; a circle's diameter is h
  double cover = 0;                   // faces to the tie centre line, which bounds the core, mm
  double inset = 0;                   // faces to the outer bars' centres, mm
  std::vector<FibreLayer> layers;     // a rectangle's bars
  int circleBars = 0;                 // a circle's bars, the first at the compression face
  double barRadius = 0, barArea = 0;  // mm, mm2 each

  // The laws, MPa and strains, compression positive.
  double fc1 = 0;                                   // the cover's parabola peaks here at 0.002
  double fcc = 0, ecc = 0, ecu = 0, Ec = 0;         // the confined core, to its ultimate strain
  double fy = 0, ey = 0, esh = 0, fu = 0, esu = 0;  // the bars
  double P = 0;                                     // axial load, N, compression positive

  // The member in its frame, mm.
  Bending bending = Bending::Single;
  double L = 0, Ls = 0;    // clear length and shear span
  double Lsp = 0, Lp = 0;  // strain penetration and plastic hinge length
  double My = 0;           // the idealised yield moment Mn, N.mm
  double phiY = 0;         // the idealised yield curvature, 1/mm
  double driftY = 0;       // the column's drift at phi_y
  double area = 0;         // gross, mm2

  // The plastic hinge from the curve: its points from B on, plastic
  // rotation and moment (N.mm), and why it ends at C where it does.
  std::vector<HingePoint> hinge;
  std::string hingeNote;
  std::optional<double> IO, LS, CP;  // ASCE 41's acceptance criteria, plastic rotations

  // Where the pushovers stop, and what that drift is.
  double targetDrift = 0;
  std::string target;
  double capacity = 0;  // the drift capacity
  std::string governing;
  std::vector<ColumnPoint> points;  // first yield, serviceability, peak, damage control
};

// The column of the assessment model's `curve` and `figures` for `section`
// and `analysis`; nullopt, with `why` in words, where it has no plastic
// hinge from its curve (no length, no idealisation, no drift capacity).
std::optional<OpenSeesColumn> openSeesColumn(const SectionData& section, const Analysis& analysis,
                                             const Curve& curve, const LimitStateFigures& figures,
                                             std::string& why);

}  // namespace mphi

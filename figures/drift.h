// Lateral drift of a column of clear length L (cm) in its frame, as
// cantilevers of the shear span Ls fixed at the section: one in single
// curvature (Ls = L), two back to back in double curvature (Ls = L/2, each
// with its own strain penetration and hinge). A cantilever's displacement
// is the curvature's elastic flexure over Ls + Lsp up to yield, then the
// rotation of a plastic hinge of length Lp, with strain penetration into
// the footing or beam (Priestley, Calvi and Kowalsky 2007). The column's
// displacement is that of its ends, one against the other: its
// cantilevers' added up. Units T and cm; P-delta is included in the
// lateral force.
#pragma once

#include <optional>
#include <vector>

#include "curve/analysis.h"
#include "curve/curve.h"

namespace mphi {

struct Member {
  double L = 0;         // the column's clear length, cm
  double Ls = 0;        // shear span: L, or L/2 in double curvature, cm
  int cantilevers = 1;  // 1 in single curvature, 2 in double
  double Lsp = 0;       // strain penetration, 0.022 fy db (MPa, mm), cm
  double k = 0;         // 0.2 (fu/fy - 1), at most 0.08
  double Lp = 0;        // plastic hinge, k Ls + Lsp, at least 2 Lsp, cm
  double phiY = 0;      // yield curvature, 1/cm
  double P0 = 0;        // axial load, T
};

// `L` and `bending` as the request gives them; `fy` in T/cm2, `db` the
// main bar diameter in cm, `fuOverFy` the bars' ultimate over their yield
// strength.
Member memberOf(double L, Bending bending, double fy, double db, double fuOverFy, double P0,
                double phiY);

struct DriftPoint {
  double delta = 0;  // displacement of the column's ends, one against the other, cm
  double V = 0;      // lateral force (M - P0 delta_c) / Ls, delta_c a cantilever's, T
};

// The cantilevers' displacements added up, each phi (1/cm) (Ls + Lsp)^2 / 3
// up to phi_y, then delta_y + (phi - phi_y) Lp Ls.
double displacement(const Member& c, double phi);
DriftPoint driftAt(const Member& c, double phi, double M);

// The P-delta stability drift: where the lateral force (M - P0 delta) / L
// of the drift curve first falls back to zero after rising, as delta / L,
// interpolated between its points. Past it the column cannot carry its
// load at any lateral force. nullopt where the force stays positive to the
// curve's end (always so without compression).
std::optional<double> stabilityDrift(const std::vector<DriftPoint>& curve, double L);

// The specified model's drift at its ultimate point.
struct Drift {
  Member column;
  double deltaY = 0;              // at the yield curvature phi_y
  double deltaU = 0;              // at the ultimate curvature phi_u
  double muDelta = 0;             // displacement ductility deltaU / deltaY
  double driftU = 0;              // deltaU / L
  double Vu = 0;                  // lateral force at phi_u
  std::vector<DriftPoint> curve;  // one point per curve point
};

// The curve's points; the last is the ultimate.
Drift columnDrift(const Member& column, const std::vector<CurvePoint>& points);

}  // namespace mphi

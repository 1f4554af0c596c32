/*
 * Turns a curve's moment-curvature points into a column's top displacement and lateral force by a
 * plastic hinge. memberOf fixes the strain penetration and the hinge length once,
 * cantileverDisplacement applies them to a curvature, and columnDrift maps every point, so a
 * Member must be built first. A double-curvature column is two cantilevers of half the length
 * whose displacements add.
 */
#include "figures/drift.h"

#include <algorithm>

#include "section/units.h"

namespace mphi {
namespace {

constexpr float kPenetration = 0.022f;  // Lsp = 0.022 fye db, MPa and mm
constexpr double kHingeSlope = 0.2;     // k = 0.2 (fu/fy - 1)
constexpr double kMostHingeSlope = 0.08;

}  // namespace

Member memberOf(double L, Bending bending, double fy, double db, double fuOverFy, double P0,
                double phiY) {
  Member c;
  c.L = L;
  c.cantilevers = bending == Bending::Double ? 2 : 1;
  c.Ls = L / c.cantilevers;
  c.P0 = P0;
  c.phiY = phiY;
  const double fye = fy / kTonPerCm2InMPa;
  c.Lsp = kPenetration * fye * db;  // MPa times cm: cm
  c.k = std::min(kHingeSlope * (fuOverFy - 1), kMostHingeSlope);
  // Example: fuOverFy 1.25 gives k = 0.05; Lp is k Ls + Lsp, but never below 2 Lsp.
  c.Lp = std::max(c.k * c.Ls + c.Lsp, 2 * c.Lsp);
  return c;
}

namespace {

// One cantilever's displacement at its top.
double cantileverDisplacement(const Member& c, double phi) {
  const double arm = c.Ls + c.Lsp;
  const double elastic = std::min(phi, c.phiY) * arm * arm / 3;
  // Up to phiY the top moves elastically over the arm Ls + Lsp; past it the hinge rotation (phi -
  // phiY) Lp adds over Ls.
  return phi <= c.phiY ? elastic : elastic + (phi - c.phiY) * c.Lp * c.Ls;
}

}  // namespace

double displacement(const Member& c, double phi) {
  return c.cantilevers * cantileverDisplacement(c, phi);
}

DriftPoint driftAt(const Member& c, double phi, double M) {
  const double top = cantileverDisplacement(c, phi);
  // The force uses one cantilever's top displacement, so P-delta lowers it.
  return {c.cantilevers * top, (M - c.P0 * top) / c.Ls};
}

std::optional<double> stabilityDrift(const std::vector<DriftPoint>& curve, double L) {
  bool rising = false;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const DriftPoint &a = curve[i - 1], &b = curve[i];
    rising = rising || b.V > 0;
    // A drop is counted only after the force has been positive; leading rows at or below zero are
    // skipped.
    if (!rising || b.V > 0) continue;
    // a.V > 0 >= b.V: the force crosses zero between them.
    const double delta = a.delta + (b.delta - a.delta) * a.V / (a.V - b.V);
    return delta / L;
  }
  return std::nullopt;
}

Drift columnDrift(const Member& column, const std::vector<CurvePoint>& points) {
  Drift d;
  d.column = column;
  for (const CurvePoint& p : points) d.curve.push_back(driftAt(column, p.phi, p.M));
  d.deltaY = displacement(column, column.phiY);
  d.deltaU = d.curve.back().delta;
  // The ultimate point is the curve's last; muDelta is its displacement over the yield
  // displacement.
  d.muDelta = d.deltaU / d.deltaY;
  d.driftU = d.deltaU / column.L;
  d.Vu = d.curve.back().V;
  return d;
}

}  // namespace mphi

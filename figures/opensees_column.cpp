/*
 * Converts the assessment model into an N, mm and MPa record for a frame program: the section's
 * geometry and fibre layers, the material laws, the member's lengths, and the hinge from the
 * curve. openSeesColumn refuses, passing on the hinge's note, when the curve gave no hinge.
 * Otherwise it reads the section data, the curve's layers and constants, the figures' member,
 * idealisation and capacity, and the hinge's points. checkPoints adds the key points a reader
 * checks the model by.
 */
#include "figures/opensees_column.h"

#include <algorithm>
#include <cassert>

#include "section/units.h"

namespace mphi {
namespace {

constexpr double kMm = kMmPerCm;
// A moment in T.cm becomes N.mm through newtons per ton times mm per cm. Curvatures are per
// length, so they are divided by kMm rather than multiplied.
constexpr double kNewtonMmPerTonCm = static_cast<double>(kNewtonsPerTon) * kMmPerCm;

// The key points a reader checks the section by.
std::vector<ColumnPoint> checkPoints(const Curve& curve) {
  std::vector<ColumnPoint> points;
  // Keeps the order of keyPointNames, and only first yield, serviceability, peak and damage
  // control where they exist.
  for (const KeyPointName& k : keyPointNames()) {
    const KeyPoint& p = curve.keys.*k.point;
    const bool wanted = k.point == &KeyPoints::firstYield ||
                        k.point == &KeyPoints::serviceability || k.point == &KeyPoints::peak ||
                        k.point == &KeyPoints::damageControl;
    if (wanted && p.exists) points.push_back({k.words, p.phi / kMm, p.M * kNewtonMmPerTonCm});
  }
  return points;
}

}  // namespace

std::optional<OpenSeesColumn> openSeesColumn(const SectionData& s, const Analysis& a,
                                             const Curve& curve, const LimitStateFigures& f,
                                             std::string& why) {
  const Hinge& hinge = f.frame.curve;
  if (!hinge.exists) {
    why = "the column has no plastic hinge from its curve: " + hinge.note;
    return std::nullopt;
  }
  // A hinge needs the drift at phi_y and the drift capacity, so these are there.
  assert(f.hasDrift && f.idealisation.available && f.capacity.drift);
  OpenSeesColumn c;
  c.circular = a.shape == SectionShape::Circular;
  c.b = s.b * kMm;
  c.h = s.h * kMm;
  c.cover = s.clearb1cm * kMm;
  c.inset = curve.barInset * kMm;
  // A circle's diameter is h.
  c.area = c.circular ? kPi * c.h * c.h / 4 : c.b * c.h;
  if (c.circular) {
    double steel = 0;
    // A circle spreads its total steel equally over its bars, set on the radius h/2 less the
    // inset.
    for (const BarRow& l : curve.layers) steel += l.area * kMm * kMm;
    c.circleBars = a.circleBars;
    c.barRadius = c.h / 2 - c.inset;
    c.barArea = steel / a.circleBars;
  } else {
    for (const BarRow& l : curve.layers) {
      // Depth from the compression face becomes y from the centre. Example: h 500 and depth 50
      // give y 200.
      c.layers.push_back({c.h / 2 - l.depth * kMm, l.area * kMm * kMm, l.bars});
    }
  }
  const MaterialConstants& m = curve.constants;
  c.fc1 = m.fc1, c.fcc = m.fcc, c.ecc = m.ecc, c.ecu = m.ecu, c.Ec = m.Ec;
  c.fy = m.fy, c.ey = m.ey, c.esh = m.esh, c.fu = m.fu, c.esu = m.esu;
  c.P = static_cast<double>(s.P0) * kNewtonsPerTon;

  const Member& column = f.column;
  c.bending = a.bending;
  c.L = column.L * kMm, c.Ls = column.Ls * kMm;
  c.Lsp = column.Lsp * kMm, c.Lp = column.Lp * kMm;
  c.My = hinge.My * kNewtonMmPerTonCm;
  c.phiY = f.idealisation.phiY / kMm;
  c.driftY = hinge.drift;
  for (const HingePoint& p : hinge.points) {
    // A is left out: the stored points start at B.
    if (p.name != "A") c.hinge.push_back({p.name, p.thetaP, p.M * kNewtonMmPerTonCm});
  }
  c.hingeNote = hinge.note;
  if (f.frame.asce41.exists) {
    c.IO = f.frame.asce41.IO, c.LS = f.frame.asce41.LS, c.CP = f.frame.asce41.CP;
  }
  c.capacity = *f.capacity.drift;
  c.governing = failureModeName(f.capacity.governing);
  // Example: with no axial-failure drift, a capacity of 0.03 sets the target at 0.045.
  if (f.capacity.axial) {
    c.targetDrift = std::max(*f.capacity.axial, c.capacity);
    c.target = "the axial-failure drift, at least the capacity";
  } else {
    c.targetDrift = 1.5 * c.capacity;
    c.target = "1.5 times the drift capacity";
  }
  c.points = checkPoints(curve);
  return c;
}

}  // namespace mphi

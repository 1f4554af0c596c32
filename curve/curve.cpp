/*
 * Names a curve's end and confinement in the tools' shared words, lists the key points with member
 * pointers for looping, converts a copy of a curve to other units, and makes a key point from a
 * curve row.
 */
#include "curve/curve.h"

namespace mphi {

const char* endName(CurveEnd end) {
  switch (end) {
    case CurveEnd::PointEightMu:
      return "0.8Mu";
    case CurveEnd::CompressionBars:
      return "compression_bars";
    case CurveEnd::TensionBars:
      return "tension_bars";
    case CurveEnd::CoreCrushing:
      return "core_crushing";
    case CurveEnd::BarFracture:
      return "bar_fracture";
    case CurveEnd::AxialCapacity:
      return "axial_capacity";
    case CurveEnd::NoEquilibrium:
      return "no_equilibrium";
    case CurveEnd::TableFull:
      return "table_full";
    case CurveEnd::RowCap:
      return "row_cap";
    // Falls through to the empty string.
    case CurveEnd::NotKnown:
      break;
  }
  return "";
}

const char* confinementName(Confinement confinement) {
  switch (confinement) {
    case Confinement::Rectangular:
      return "rectangular";
    case Confinement::Circular:
      return "circular";
    case Confinement::EquivalentCircle:
      // Leaves the switch so the fallback returns its name.
      break;
  }
  return "equivalent_circle";
}

const std::vector<KeyPointName>& keyPointNames() {
  // Built once on first use; its order is the report order, and each entry reaches its member of
  // KeyPoints through a pointer-to-member.
  static const std::vector<KeyPointName> names = {
      {"first_yield", "first yield", &KeyPoints::firstYield, true},
      {"tension_steel_yield", "tension steel yield", &KeyPoints::tensionSteelYield, false},
      {"serviceability", "serviceability", &KeyPoints::serviceability, true},
      {"peak", "peak", &KeyPoints::peak, true},
      {"damage_control", "damage control", &KeyPoints::damageControl, true},
      {"ultimate", "ultimate", &KeyPoints::ultimate, true},
      {"strength_loss", "strength loss", &KeyPoints::strengthLoss, true}};
  return names;
}

Curve inUnits(const Curve& curve, const Units& u) {
  // Works on a copy; strains and the material constants stay as they are.
  Curve c = curve;
  auto length = [&u](double& v) { v = u.in(Quantity::Length, v); };
  for (CurvePoint& p : c.points) {
    p.phi = u.in(Quantity::Curvature, p.phi);
    p.M = u.in(Quantity::Moment, p.M);
    length(p.c);
  }
  for (const KeyPointName& n : keyPointNames()) {
    // Selects each key point through its member pointer, so every listed key point is converted.
    KeyPoint& k = c.keys.*n.point;
    k.phi = u.in(Quantity::Curvature, k.phi);
    k.M = u.in(Quantity::Moment, k.M);
    length(k.c);
  }
  for (BarRow& l : c.layers) {
    length(l.depth);
    l.area = u.in(Quantity::Area, l.area);
  }
  length(c.barInset);
  length(c.tensionDepth);
  return c;
}

KeyPoint keyPointAt(const CurvePoint& p) {
  // Only what a row carries; governed and the core and tension strains stay at their defaults for
  // the caller to set.
  KeyPoint k;
  k.exists = true;
  k.eps = p.eps;
  k.c = p.c;
  k.phi = p.phi;
  k.M = p.M;
  k.row = p.row;
  return k;
}

}  // namespace mphi

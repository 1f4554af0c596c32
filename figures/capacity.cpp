#include "figures/capacity.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/column_si.h"
#include "section/units.h"

namespace mphi {
namespace {

ShearStrength shearStrength(const ColumnSI& c, double Mu) {
  ShearStrength v;
  const double d = 0.8 * c.h;
  v.d = d / kMmPerCm;
  const double spacing = c.s / d;
  v.alpha = spacing <= 0.75 ? 1 : spacing >= 1 ? 0 : (1 - spacing) / 0.25;
  const double aspect = std::clamp(c.Ls / d, 2.0, 4.0);  // M / (V d) = Ls / d
  const double root = std::sqrt(c.fc);
  const double concrete =
      0.5 * root / aspect * std::sqrt(std::max(0.0, 1 + c.P / (0.5 * root * c.Ag))) * 0.8 * c.Ag;
  const double Vn0 = v.alpha * c.Av * c.fyh * d / c.s + concrete;  // N
  // Vp = Mu/Ls from the moment as it is shown (T.cm over cm), so that the
  // printed Vp is the printed Mu over Ls in every unit, and Vp/Vn0 the
  // ratio of the two shown.
  v.Vn0 = Vn0 / kNewtonsPerTon;
  v.Vp = Mu / (c.Ls / kMmPerCm);
  v.ratio = v.Vp / v.Vn0;
  v.shearClass = v.ratio <= 0.6   ? ShearClass::Flexure
                 : v.ratio <= 1.0 ? ShearClass::FlexureShear
                                  : ShearClass::Shear;
  return v;
}

// Berry and Eberhard (2005): rectangular columns, and those with spirals.
double barBucklingDrift(const ColumnSI& c) {
  const double bars = (c.circular ? 50 : 40) * c.rhoS * (c.fyh / c.fc) * c.dcm / c.h;
  return 0.0325 * (1 + bars) * (1 - c.nu) * (1 + c.Ls / (10 * c.h));
}

// Elwood and Moehle (2005): the drift at shear failure, at least 1 %.
double shearFailureDrift(const ColumnSI& c, double Vp) {
  const double rho = c.Av / (c.b * c.s);
  const double v = Vp * kNewtonsPerTon / (c.b * (c.h - c.dPrime));  // MPa
  return std::max(0.01, 0.03 + 4 * rho - v / (40 * std::sqrt(c.fc)) - c.nu / 40);
}

// Elwood and Moehle (2005): the drift at axial failure of a shear-damaged
// column, on a shear-friction plane at 65 degrees crossed by the ties.
std::optional<double> axialFailureDrift(const ColumnSI& c, std::string& why) {
  if (c.circular) {
    why =
        "Elwood and Moehle's axial-failure drift was fitted to rectangular columns and is not "
        "taken for a circular one";
    return std::nullopt;
  }
  const double tie = c.Av * c.fyh;  // Ast fyt
  if (!(tie > 0)) {
    why = "it needs ties across the shear plane (Ast fyt)";
    return std::nullopt;
  }
  const double t = std::tan(65 * kPi / 180);
  return 0.04 * (1 + t * t) / (t + std::max(c.P, 0.0) * c.s / (tie * c.dc * t));
}

}  // namespace

const char* shearClassName(ShearClass c) {
  switch (c) {
    case ShearClass::Flexure:
      return "flexure";
    case ShearClass::FlexureShear:
      return "flexure_shear";
    case ShearClass::Shear:
      break;
  }
  return "shear";
}

const char* failureModeName(FailureMode mode) {
  switch (mode) {
    case FailureMode::Flexure:
      return "flexure";
    case FailureMode::BarBuckling:
      return "bar_buckling";
    case FailureMode::Shear:
      break;
  }
  return "shear";
}

DriftCapacity driftCapacity(const SectionData& section, const Analysis& analysis,
                            std::optional<double> Mu, std::optional<double> flexure) {
  DriftCapacity d;
  d.bending = analysis.bending;
  const ColumnSI c = columnSI(section, analysis);
  if (!c.circular) d.ties = tieRatios(section, analysis.legs);
  if (!(c.Ls > 0)) {
    d.reason = "it needs the column length";
    return d;
  }
  d.hasLength = true;
  d.flexure = flexure;
  d.axial = axialFailureDrift(c, d.axialWords);
  // No figure from a curve that did not balance, nor where the load passes
  // the concrete's own squash load (1 - nu <= 0: no drift at all).
  if (Mu && c.nu < 1) d.barBuckling = barBucklingDrift(c);
  if (Mu) d.strength = shearStrength(c, *Mu);
  if (!d.flexure || !d.strength) {
    d.reason = !Mu ? "the curve has no peak moment, so no shear demand"
                   : "the flexural drift needs the yield curvature";
    return d;
  }
  std::vector<std::string> words;
  if (c.circular) {
    words.push_back(
        "Elwood and Moehle's shear-failure drift was fitted to rectangular columns and is not "
        "taken for a circular one");
  } else {
    d.shear = shearFailureDrift(c, d.strength->Vp);
  }
  if (d.strength->shearClass == ShearClass::Shear) {
    words.push_back(
        "Vp exceeds the code's shear strength Vn0: the column's shear strength may govern (Vn0 "
        "is a lower bound, so the capacity is not cut at it)");
  }
  for (const std::string& w : words) d.shearWords += (d.shearWords.empty() ? "" : "; ") + w;
  d.drift = *d.flexure;
  for (const auto& [mode, drift] : {std::pair{FailureMode::BarBuckling, d.barBuckling},
                                    std::pair{FailureMode::Shear, d.shear}}) {
    if (drift && *drift < *d.drift) d.drift = *drift, d.governing = mode;
  }
  return d;
}

}  // namespace mphi

/*
 * Works Table 10-8's column parameters from the SI column, the capacity's length and shear ratio,
 * and the idealised yield moment. It returns early with only a reason when there is no length, the
 * section is circular or there is no shear ratio. The bounded inputs are stored before the rho_t
 * and nu checks, so a refused column still carries the nu, rho_t and shear ratio it was judged by.
 */
#include "figures/asce41.h"

#include <algorithm>
#include <cmath>

#include "figures/column_si.h"
#include "section/units.h"
#include "textio/formatted.h"

namespace mphi {
namespace {

// Table 10-8's bounds on its inputs.
constexpr double kLeastNu = 0.1, kMostNu = 0.7, kNuOfAB = 0.5;
constexpr double kLeastRhoT = 0.0005, kMostRhoT = 0.0175;
constexpr double kLeastShearRatio = 0.2;
constexpr double kMostIO = 0.005;

// Table 10-5: 0.3 at nu 0.1 and below, 0.7 at 0.5 and above, straight
// between.
double stiffnessRatio(double nu) {
  // Example: nu 0.3 gives 0.3 + 0.4 * 0.2 / 0.4 = 0.5; nu 0.05 and nu 0.6 give 0.3 and 0.7.
  return 0.3 + 0.4 * (std::clamp(nu, 0.1, 0.5) - 0.1) / 0.4;
}

}  // namespace

Asce41 asce41Parameters(const SectionData& s, const Analysis& analysis,
                        const DriftCapacity& capacity, std::optional<double> My) {
  Asce41 p;
  const ColumnSI c = columnSI(s, analysis);
  if (!capacity.hasLength) {
    p.reason = "it needs the column length";
    return p;
  }
  if (c.circular) {
    p.reason = "ASCE 41-17 Table 10-8 is for rectangular columns";
    return p;
  }
  if (!capacity.strength) {
    p.reason = "the curve has no peak moment, so no shear ratio VyE/VColOE";
    return p;
  }
  // The unbounded rho is the one tested against 0.0005; only the stored rhoT is capped at 0.0175.
  const double rho = c.Av / (c.b * c.s);
  p.nu = std::max(c.nu, kLeastNu);
  p.rhoT = std::min(rho, kMostRhoT);
  p.shearRatio = std::max(capacity.strength->ratio, kLeastShearRatio);
  if (rho < kLeastRhoT) {
    p.reason = formatted(
        "rho_t = %.4g is below 0.0005, where the equations of Table 10-8 do not "
        "hold",
        rho);
    return p;
  }
  if (p.nu > kMostNu) {
    p.reason = formatted("nu = %.3g is above 0.7: the column is force-controlled", p.nu);
    return p;
  }
  // a and b take nu at most 0.5, and fall straight to zero from 0.5 to 0.7.
  const double nu = std::min(p.nu, kNuOfAB);
  // Example: nu 0.6 gives fall (0.7 - 0.6) / 0.2 = 0.5, which halves a and b; at nu 0.5 or below
  // fall is 1.
  const double fall = p.nu > kNuOfAB ? (kMostNu - p.nu) / (kMostNu - kNuOfAB) : 1;
  const double a = std::max(0.0, 0.042 - 0.043 * nu + 0.63 * p.rhoT - 0.023 * p.shearRatio);
  // b is held at least a, so LS and CP are never below the a they follow.
  const double b = std::max(a, 0.5 / (5 + nu / 0.8 / p.rhoT * (c.fc / c.fyh)) - 0.01);
  p.exists = true;
  p.a = a * fall;
  p.b = b * fall;
  p.c = std::max(0.0, 0.24 - 0.4 * p.nu);
  // IO is 0.15 a, capped at 0.005: a = 0.04 gives 0.005, not 0.006.
  p.IO = std::min(0.15 * p.a, kMostIO);
  p.LS = 0.5 * p.b;
  p.CP = 0.7 * p.b;
  p.stiffness = stiffnessRatio(p.nu);
  p.Ec = 4700 * std::sqrt(c.fc);
  if (My && *My > 0) {
    const double EIeff = p.stiffness * p.Ec * c.b * c.h * c.h * c.h / 12;  // N.mm2
    // My in T.cm becomes N.mm through kTonCmPerNmm, to match EIeff in N.mm2 and Ls in mm.
    p.thetaY = *My / kTonCmPerNmm * c.Ls / (3 * EIeff);
  }
  return p;
}

}  // namespace mphi

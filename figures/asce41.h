// ASCE 41-17's modelling parameters and acceptance criteria of a
// reinforced-concrete column not controlled by inadequate splices (Table
// 10-8, nonlinear procedures), with the section's values as the expected
// strengths, and its yield rotation by the effective stiffness of Table
// 10-5. Published forms as they stand; rotations in radians. The table is
// for rectangular columns: a circle has none, and says why.
#pragma once

#include <optional>
#include <string>

#include "curve/analysis.h"
#include "figures/capacity.h"
#include "section/section_data.h"

namespace mphi {

struct Asce41 {
  bool exists = false;
  std::string reason;  // why there are none
  // The inputs as taken: nu = max(P0, 0) / (Ag f'c), at least 0.1; rho_t
  // = Av / (b s), Av the legs along h, at most 0.0175; VyE/VColOE = Vp /
  // Vn0, at least 0.2.
  double nu = 0, rhoT = 0, shearRatio = 0;
  double a = 0, b = 0, c = 0;     // plastic rotations a, b; residual strength ratio c
  double IO = 0, LS = 0, CP = 0;  // acceptance criteria, plastic rotations
  double stiffness = 0;           // EIeff / (Ec Ig): 0.3 to 0.7 by nu
  double Ec = 0;                  // 4700 sqrt(f'c), MPa
  // The yield rotation My Ls / (3 EIeff), My the idealised yield moment;
  // none without one.
  std::optional<double> thetaY;
};

// `capacity` for the length and the shear ratio; `My` the idealised yield
// moment, T.cm, where the curve gives one.
Asce41 asce41Parameters(const SectionData& section, const Analysis& analysis,
                        const DriftCapacity& capacity, std::optional<double> My);

}  // namespace mphi

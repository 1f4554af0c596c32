/*
 * Converts values held in tons and centimetres into the three unit systems and back, and names
 * each quantity's unit in three spellings. It also maps the unit names a table column may carry to
 * factors into mphi's own units. factor and names are the two lookups by system and quantity that
 * Units' methods read, and loadText builds on in and loadOf to print a load. The kNamedUnits table
 * serves findNamedUnit and the unit lists, and its factors run into tons and centimetres rather
 * than out of them.
 */
#include "section/units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "textio/number_text.h"

namespace mphi {
namespace {

constexpr double kKilonewtonsPerTon = kNewtonsPerTon / 1000.0;  // 9.81
constexpr double kMetresPerCm = 1 / static_cast<double>(kCmPerM);

// The multiplier from q's t-cm unit to the system's unit; t-m keeps force in tons. In si, 100 T
// times 9.81 gives 981 kN, 1 T.cm times 9.81·0.01 gives 0.0981 kN.m, and 1 T/cm2 over 0.0102 is
// about 98 MPa. In t-m, 0.025 T/cm2 times 100·100 gives 250 T/m2.
double factor(UnitSystem system, Quantity q) {
  if (system == UnitSystem::TonCm) return 1;
  const double force = system == UnitSystem::SI ? kKilonewtonsPerTon : 1;
  switch (q) {
    case Quantity::Force:
      return force;
    case Quantity::Length:
      return kMetresPerCm;
    case Quantity::Moment:
      return force * kMetresPerCm;
    case Quantity::Stress:
      return system == UnitSystem::SI ? 1 / static_cast<double>(kTonPerCm2InMPa)
                                      : static_cast<double>(kCmPerM) * kCmPerM;
    case Quantity::Curvature:
      return kCmPerM;
    case Quantity::Stiffness:
      return force * kMetresPerCm * kMetresPerCm;
    case Quantity::Area:
      return kMetresPerCm * kMetresPerCm;
  }
  return 1;
}

struct Names {
  const char* text;
  const char* picture;
  const char* key;
};

// The spellings by system and quantity. t-m and si share the metre names for length, curvature and
// area, and t-cm and t-m share the ton names for force.
Names names(UnitSystem system, Quantity q) {
  const bool si = system == UnitSystem::SI, cm = system == UnitSystem::TonCm;
  switch (q) {
    case Quantity::Force:
      return si ? Names{"kN", "kN", "kN"} : Names{"T", "T", "T"};
    case Quantity::Length:
      return cm ? Names{"cm", "cm", "cm"} : Names{"m", "m", "m"};
    case Quantity::Moment:
      if (si) return {"kN.m", "kN\xC2\xB7m", "kNm"};
      return cm ? Names{"T.cm",
                        "T\xC2\xB7"
                        "cm",
                        "Tcm"}
                : Names{"T.m", "T\xC2\xB7m", "Tm"};
    case Quantity::Stress:
      if (si) return {"MPa", "MPa", "MPa"};
      return cm ? Names{"T/cm2", "T/cm\xC2\xB2", "Tcm2"} : Names{"T/m2", "T/m\xC2\xB2", "Tm2"};
    case Quantity::Curvature:
      return cm ? Names{"1/cm", "1/cm", "per_cm"} : Names{"1/m", "1/m", "per_m"};
    case Quantity::Stiffness:
      if (si) return {"kN.m2", "kN\xC2\xB7m\xC2\xB2", "kNm2"};
      return cm ? Names{"T.cm2",
                        "T\xC2\xB7"
                        "cm\xC2\xB2",
                        "Tcm2"}
                : Names{"T.m2", "T\xC2\xB7m\xC2\xB2", "Tm2"};
    case Quantity::Area:
      return cm ? Names{"cm2", "cm\xC2\xB2", "cm2"} : Names{"m2", "m\xC2\xB2", "m2"};
  }
  return {"", "", ""};
}

}  // namespace

// Multiplies by factor, except in t-cm, where the value comes back unchanged; from divides by the
// same factor.
double Units::in(Quantity q, double value) const {
  return base() ? value : value * factor(system, q);
}

double Units::from(Quantity q, double value) const {
  return base() ? value : value / factor(system, q);
}

std::string Units::text(Quantity q) const {
  return names(system, q).text;
}

std::string Units::picture(Quantity q) const {
  return names(system, q).picture;
}

std::string Units::key(Quantity q) const {
  return names(system, q).key;
}

// TonCm and TonM return their own names; si, and any value outside the enumerators, falls through
// to "si".
const char* unitsName(UnitSystem system) {
  switch (system) {
    case UnitSystem::TonCm:
      return "t-cm";
    case UnitSystem::TonM:
      return "t-m";
    case UnitSystem::SI:
      break;
  }
  return "si";
}

// Matches exactly, case included. An unknown name returns false and leaves units as it was.
bool unitsNamed(const std::string& name, Units& units) {
  for (UnitSystem s : {UnitSystem::TonCm, UnitSystem::TonM, UnitSystem::SI}) {
    if (name == unitsName(s)) {
      units.system = s;
      return true;
    }
  }
  return false;
}

// Only the listed members change, and Es is converted as a stress. Each result is narrowed back to
// float.
SectionData inUnits(const SectionData& s, const Units& u) {
  SectionData c = s;
  for (float* v : {&c.b, &c.h, &c.dcm, &c.clearb1cm, &c.dbcm, &c.sccm}) {
    *v = static_cast<float>(u.in(Quantity::Length, *v));
  }
  for (float* v : {&c.fc, &c.fy, &c.fsy, &c.Es})
    *v = static_cast<float>(u.in(Quantity::Stress, *v));
  c.P0 = static_cast<float>(u.in(Quantity::Force, c.P0));
  return c;
}

float loadOf(double value, const Units& u) {
  return static_cast<float>(u.from(Quantity::Force, value));
}

std::string loadText(float P0, const Units& u) {
  if (u.base()) return floatText(P0);
  const double shown = u.in(Quantity::Force, P0);
  char text[40];
  int digits = 1;
  for (; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, shown);
    if (loadOf(std::strtod(text, nullptr), u) == P0) break;
  }
  // Written out in full, as a person writes a load: 700, not 7e+02.
  const double size = std::fabs(shown);
  // An exponent form between 1e-4 and 1e15 is rewritten in fixed form with the same significant
  // digits. For 700 found at one digit as "7e+02", the exponent is 2, so max(0, 1 - 1 - 2) = 0
  // decimals gives "700".
  if (std::strchr(text, 'e') != nullptr && size >= 1e-4 && size < 1e15) {
    const int exponent = static_cast<int>(std::floor(std::log10(size)));
    std::snprintf(text, sizeof text, "%.*f", std::max(0, std::min(digits, 17) - 1 - exponent),
                  shown);
  }
  return text;
}

namespace {

// As the analysis converts: T/cm2 and MPa by 0.0102, tons and newtons by
// 9810. The others go to MPa or newtons by their exact definitions first:
// kgf/cm2 by standard gravity, the inch by 25.4 mm, the pound-force by
// 4.448 221 615 260 5 N.
constexpr double kMPa = kTonPerCm2InMPa, kTon = kNewtonsPerTon;
constexpr double kKgfPerCm2InMPa = 0.0980665, kPsiInMPa = 0.00689475729316836;
constexpr double kLbfInN = 4.4482216152605, kInchInCm = 2.54;

// Each row holds the quantity, the lower-case name, the factor into cm, T/cm2 or T, and the name a
// message shows: 1 mm is 0.1 cm, 1 MPa is 0.0102 T/cm2, and 1 kN is 1000/9810 T. A nullptr shown
// marks a spelling that findNamedUnit finds but the lists leave out.
const NamedUnit kNamedUnits[] = {
    {Quantity::Length, "mm", 1 / static_cast<double>(kMmPerCm), "mm"},
    {Quantity::Length, "cm", 1, "cm"},
    {Quantity::Length, "m", kCmPerM, "m"},
    {Quantity::Length, "in", kInchInCm, "in"},
    {Quantity::Length, "ft", 12 * kInchInCm, "ft"},
    {Quantity::Stress, "mpa", kMPa, "MPa"},
    {Quantity::Stress, "gpa", 1000 * kMPa, "GPa"},
    {Quantity::Stress, "t/cm2", 1, "T/cm2"},
    {Quantity::Stress, "tcm2", 1, nullptr},
    {Quantity::Stress, "kgf/cm2", kKgfPerCm2InMPa* kMPa, "kgf/cm2"},
    {Quantity::Stress, "kgfcm2", kKgfPerCm2InMPa* kMPa, nullptr},
    {Quantity::Stress, "ksc", kKgfPerCm2InMPa* kMPa, "ksc"},
    {Quantity::Stress, "psi", kPsiInMPa* kMPa, "psi"},
    {Quantity::Stress, "ksi", 1000 * kPsiInMPa* kMPa, "ksi"},
    {Quantity::Force, "kn", 1000 / kTon, "kN"},
    {Quantity::Force, "n", 1 / kTon, "N"},
    {Quantity::Force, "t", 1, "T"},
    {Quantity::Force, "kip", 1000 * kLbfInN / kTon, "kip"},
    {Quantity::Force, "kips", 1000 * kLbfInN / kTon, nullptr},
    {Quantity::Force, "lbf", kLbfInN / kTon, "lbf"},
};

}  // namespace

// Compares against the t-cm text names of length, force and stress only, so "cm", "T" and "T/cm2"
// match, while "T.cm", "MPa" or "" return false and leave quantity untouched.
bool quantityOfUnit(const std::string& unit, Quantity& quantity) {
  const Units base;
  for (Quantity q : {Quantity::Length, Quantity::Force, Quantity::Stress}) {
    if (unit == base.text(q)) {
      quantity = q;
      return true;
    }
  }
  return false;
}

// The name must already be lower case: "mpa" finds the MPa row, "MPa" finds nothing.
const NamedUnit* findNamedUnit(Quantity quantity, const std::string& name) {
  for (const NamedUnit& u : kNamedUnits) {
    if (u.quantity == quantity && name == u.name) return &u;
  }
  return nullptr;
}

// A name absent from given yields mphi's own name, the unit passed in, factor 1 and an empty bar.
GivenUnit givenUnit(const GivenUnits& given, const std::string& name, const std::string& unit) {
  const auto at = given.find(name);
  return at == given.end() ? GivenUnit{name, unit, 1} : at->second;
}

std::vector<std::string> namedUnitList(Quantity quantity) {
  std::vector<std::string> names;
  for (const NamedUnit& u : kNamedUnits) {
    if (u.quantity == quantity && u.shown != nullptr) names.push_back(u.shown);
  }
  return names;
}

// Joined with ", ", so Length gives "mm, cm, m, in, ft", and a quantity with no rows, such as
// Moment, gives an empty string.
std::string namedUnits(Quantity quantity) {
  std::string names;
  for (const std::string& name : namedUnitList(quantity)) {
    names += (names.empty() ? "" : ", ") + name;
  }
  return names;
}

}  // namespace mphi

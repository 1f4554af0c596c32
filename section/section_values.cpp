/*
 * Holds the table of section values and the functions that read it. Each SectionValue ties a name
 * to a SectionData member, its unit, its input positions, whether the user gives it, and the
 * bounds and cross-value checks the data check applies. typedUnit reads a unit typed beside a
 * value. unitSlip looks for a given value far beyond anything real in its own unit.
 * invalidDataText joins a fault with such a slip and restates values in the units they were typed
 * in. Lookup is a linear search by name, so each name must stay unique.
 */
#include "section/section_values.h"

#include <algorithm>
#include <cmath>

#include "section/plausibility.h"
#include "textio/blanks.h"

namespace mphi {
namespace {

// A bar wider than the section is no bar; far beyond it the bar area
// overflows single precision and the steel forces turn NaN.
const char* barWiderThanSection(const SectionData& s) {
  // The check compares against the smaller side. With b = 40 and h = 35, a dcm of 35 fails but
  // 34.9 passes.
  return s.dcm >= std::min(s.b, s.h) ? "main bar diameter must be smaller than the section"
                                     : nullptr;
}

const char* coverLeavesNoCore(const SectionData& s) {
  // The float cover is widened before doubling. With b = 40, a cover of 20 leaves 40 − 40 = 0 and
  // fails.
  const double twice = 2 * static_cast<double>(s.clearb1cm);
  return s.b - twice <= 0 || s.h - twice <= 0 ? "cover leaves no confined core" : nullptr;
}

// Limit::None with no reason, used for each side of a value that has no bound.
constexpr Requirement kNone{};

// Bars lie 6 cm inside every face, so 12 cm is the least size with a
// layout; beyond 100 m moments overflow the table's single precision and
// the strip sums crawl. Steel far beyond any steel overflows the bar
// forces of a large section.
const std::vector<SectionValue> kValues = {
    {"b",
     &SectionData::b,
     "cm",
     "section width",
     {1, 20},
     true,
     "40",
     "b",
     {Limit::AtLeast, 12, "section width must be at least 12 cm"},
     {Limit::AtMost, 10000, "section width must be at most 10000 cm"},
     nullptr},
    {"h",
     &SectionData::h,
     "cm",
     "section depth (the bending direction)",
     {2, 21},
     true,
     "35",
     "h",
     {Limit::AtLeast, 12, "section depth must be at least 12 cm"},
     {Limit::AtMost, 10000, "section depth must be at most 10000 cm"},
     nullptr},
    {"dt",
     &SectionData::dt,
     "cm",
     "depth of bar layer 1",
     {3, 0},
     false,
     "",
     "dt",
     kNone,
     kNone,
     nullptr},
    {"clearh2cm",
     &SectionData::clearh2cm,
     "cm",
     "depth of bar layer 2",
     {4, 0},
     false,
     "",
     "clearh2cm",
     kNone,
     kNone,
     nullptr},
    {"cln3",
     &SectionData::cln3,
     "cm",
     "depth of bar layer 3",
     {5, 0},
     false,
     "",
     "cln3",
     kNone,
     kNone,
     nullptr},
    {"cln4",
     &SectionData::cln4,
     "cm",
     "depth of bar layer 4",
     {6, 0},
     false,
     "",
     "cln4",
     kNone,
     kNone,
     nullptr},
    {"dcm",
     &SectionData::dcm,
     "cm",
     "main bar diameter",
     {7, 0},
     true,
     "1.9",
     "dcm",
     {Limit::Positive, 0, "main bar diameter must be positive"},
     kNone,
     barWiderThanSection},
    {"num1",
     &SectionData::num1,
     "",
     "bars in layer 1",
     {8, 0},
     false,
     "",
     "num1",
     kNone,
     kNone,
     nullptr},
    {"num2",
     &SectionData::num2,
     "",
     "bars in layer 2",
     {9, 0},
     false,
     "",
     "num2",
     kNone,
     kNone,
     nullptr},
    {"num3",
     &SectionData::num3,
     "",
     "bars in layer 3",
     {10, 0},
     false,
     "",
     "num3",
     kNone,
     kNone,
     nullptr},
    {"num4",
     &SectionData::num4,
     "",
     "bars in layer 4",
     {11, 0},
     false,
     "",
     "num4",
     kNone,
     kNone,
     nullptr},
    {"clearb1cm",
     &SectionData::clearb1cm,
     "cm",
     "cover from every face to the tie core",
     {12, 0},
     true,
     "5",
     "clearb1cm",
     {Limit::NotNegative, 0, "cover must not be negative"},
     kNone,
     coverLeavesNoCore},
    {"dbcm",
     &SectionData::dbcm,
     "cm",
     "tie diameter",
     {13, 0},
     true,
     "1.3",
     "dbcm",
     {Limit::NotNegative, 0, "tie diameter must not be negative"},
     kNone,
     nullptr},
    {"sccm",
     &SectionData::sccm,
     "cm",
     "tie spacing",
     {14, 0},
     true,
     "10",
     "sccm",
     {Limit::Positive, 0, "tie spacing must be positive"},
     kNone,
     nullptr},
    {"fc",
     &SectionData::fc,
     "T/cm2",
     "concrete strength",
     {15, 0},
     true,
     "0.21",
     "fc",
     {Limit::Positive, 0, "concrete strength must be positive"},
     kNone,
     nullptr},
    {"fy",
     &SectionData::fy,
     "T/cm2",
     "main bar yield strength",
     {16, 0},
     true,
     "4.2",
     "fy",
     {Limit::Positive, 0, "main bar yield strength must be positive"},
     {Limit::AtMost, 100, "main bar yield strength must be at most 100 T/cm2"},
     nullptr},
    {"fsy",
     &SectionData::fsy,
     "T/cm2",
     "tie yield strength",
     {17, 0},
     true,
     "2.8",
     "fsy",
     {Limit::NotNegative, 0, "tie yield strength must not be negative"},
     kNone,
     nullptr},
    {"Es",
     &SectionData::Es,
     "T/cm2",
     "steel modulus",
     {18, 0},
     true,
     "2100",
     "Es",
     {Limit::Positive, 0, "steel modulus must be positive"},
     {Limit::AtMost, 100000, "steel modulus must be at most 100000 T/cm2"},
     nullptr},
    {"P0",
     &SectionData::P0,
     "T",
     "axial load, compression positive",
     {19, 0},
     true,
     "100",
     "N",
     kNone,
     kNone,
     nullptr},
    {"r",
     &SectionData::r,
     "",
     "main steel area over b x h (0.02, not 2 %)",
     {22, 0},
     true,
     "0.02",
     nullptr,
     {Limit::NotNegative, 0, "reinforcement ratio must not be negative"},
     kNone,
     nullptr},
};

}  // namespace

const std::vector<SectionValue>& sectionValues() {
  // The table is static, so references and pointers into it stay valid for the life of the
  // program.
  return kValues;
}

// The pointers keep the table's order and point into the static table.
std::vector<const SectionValue*> givenValues() {
  std::vector<const SectionValue*> given;
  for (const SectionValue& v : kValues) {
    if (v.given) given.push_back(&v);
  }
  return given;
}

std::optional<std::string> typedUnit(const std::string& name, const std::string& unit,
                                     GivenUnit& given) {
  // An unknown name, such as a circle's D, keeps the Length default. A known name whose unit
  // string maps to no quantity is a ratio or count and takes no unit.
  const SectionValue* v = findSectionValue(name);
  Quantity quantity = Quantity::Length;
  if (v != nullptr && !quantityOfUnit(v->unit, quantity)) {
    return name + " is a ratio: it takes no unit (" + unit + ")";
  }
  // Lowercasing the typed unit lets any case match. When the matched unit has a shown spelling,
  // that spelling replaces the typed text in `given`.
  const NamedUnit* u = findNamedUnit(quantity, lowerCase(unit));
  if (u == nullptr) {
    return unit + " is not a unit of " + name + " (" + namedUnits(quantity) + ")";
  }
  given = {name, u->shown != nullptr ? u->shown : unit, u->factor};
  return std::nullopt;
}

std::optional<Fault> unitSlip(const SectionData& s, const GivenUnits& given) {
  // Beyond these no concrete, steel or bar is made: 150 MPa, 2 GPa, a
  // 10 cm bar; a ratio above 1 is a percentage.
  const struct {
    const char* name;
    double most;
    const char* hint;
  } kSlips[] = {{"fc", 1.5, "fc is in T/cm2 (0.28, not 28)"},
                {"fy", 20, "fy is in T/cm2 (4.2, not 420)"},
                {"fsy", 20, "fsy is in T/cm2 (2.8, not 280)"},
                {"Es", 10000, "Es is in T/cm2 (2040, not 200000)"},
                {"dcm", 10, "dcm is in cm (1.9, not 19)"},
                {"r", 1, "r is a ratio (0.02, not 2)"}};
  // The first slip in table order wins, so with both fc and fy too large only fc is reported. !(v
  // > most) also skips a NaN.
  for (const auto& slip : kSlips) {
    // Every name in kSlips is in kValues, so the dereference always has an entry.
    const SectionValue& value = *findSectionValue(slip.name);
    const double v = s.*value.member;
    if (!(v > slip.most)) continue;
    const GivenUnit g = givenUnit(given, slip.name, value.unit);
    // A factor of 1 means the value is in mphi's unit and the fixed hint applies as written.
    if (g.factor == 1) {
      return Fault{slip.name, valueText(v) + (g.unit.empty() ? "" : " " + g.unit), slip.hint};
    }
    // Typed in a unit of its own, the hint is in that unit.
    return Fault{g.name, valueText(v / g.factor) + " " + g.unit,
                 "beyond anything real (at most " + givenAmount(g, slip.most) + ")"};
  }
  return std::nullopt;
}

namespace {

// A given value's fault with its unit, named as it was typed.
Fault inGivenUnit(const Fault& fault, const SectionData& s, const GivenUnits& given) {
  const SectionValue* v = findSectionValue(fault.field);
  // Values that are derived, not given, unitless or not finite are reported unchanged.
  if (v == nullptr || !v->given || *v->unit == '\0') return fault;
  const double value = s.*v->member;
  if (!std::isfinite(value)) return fault;
  const GivenUnit g = givenUnit(given, fault.field, v->unit);
  // In a unit of its own, the value in mphi's too, as the checks bound it.
  const std::string own = g.factor == 1 ? "" : " (" + valueText(value) + " " + v->unit + ")";
  return {g.name, valueText(value / g.factor) + " " + g.unit + own, fault.reason};
}

}  // namespace

std::string invalidDataText(const Fault& fault, const SectionData& section,
                            const GivenUnits& given) {
  // The slip is searched for on its own, since a value in the wrong unit may show up as a fault in
  // some other field.
  const std::optional<Fault> slip = unitSlip(section, given);
  const Fault shown = inGivenUnit(fault, section, given);
  if (!slip) return invalidDataText(shown);
  // The fault is in a constant derived from the data, so the user's slipped value and its hint
  // lead and the derived fault follows.
  if (findSectionValue(fault.field) == nullptr) {  // a derived constant
    return invalidDataText(*slip) + "; that makes " + faultText(shown);
  }
  const bool same = slip->field == shown.field;
  // The slip's field is named only when it differs from the faulty one, so a single value is not
  // named twice.
  return invalidDataText(shown) + "; " + (same ? "" : slip->field + " = " + slip->value + ": ") +
         slip->reason;
}

const SectionValue* findSectionValue(const std::string& name) {
  for (const SectionValue& v : kValues) {
    if (name == v.name) return &v;
  }
  return nullptr;
}

}  // namespace mphi

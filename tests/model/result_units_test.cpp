// The assessment model's report in t-m and si is its report in t-cm
// converted by hand: every figure of the JSON, key by key, with its unit
// in its name (9.81 kN a ton, 100 cm a metre, 0.0102 T/cm2 an MPa).
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/admitted.h"
#include "tests/support/worked_section.h"

namespace mphi {
namespace {

using json = nlohmann::ordered_json;

struct Conversion {
  const char* tcm;  // the key's unit in t-cm ("_Tcm"), or a key of its own ("P0")
  const char* other;
  double factor;           // to the other units
  const char* under = "";  // a key of its own: the part it belongs to
};

// By hand: a ton is 9.81 kN, a metre 100 cm, an MPa 0.0102 T/cm2 (the
// single-precision 0.0102 the analysis has always converted with).
constexpr double kMPa = 1 / static_cast<double>(0.0102f);
const Conversion kSi[] = {{"_Tcm", "_kNm", 0.0981},
                          {"_per_cm", "_per_m", 100},
                          {"_cm2", "_m2", 1e-4},
                          {"_cm", "_m", 0.01},
                          {"_T", "_kN", 9.81},
                          {"b", "b", 0.01, "/section"},
                          {"h", "h", 0.01, "/section"},
                          {"D", "D", 0.01, "/section"},
                          {"d", "d", 0.01, "/shear"},
                          {"P0", "P0", 9.81, "/section"},
                          {"Vn0", "Vn0", 9.81, "/shear"},
                          {"Vp", "Vp", 9.81, "/shear"},
                          {"fc", "fc", kMPa, "/section"},
                          {"fy", "fy", kMPa, "/section"}};
const Conversion kTm[] = {{"_Tcm", "_Tm", 0.01},
                          {"_per_cm", "_per_m", 100},
                          {"_cm2", "_m2", 1e-4},
                          {"_cm", "_m", 0.01},
                          {"_T", "_T", 1},
                          {"b", "b", 0.01, "/section"},
                          {"h", "h", 0.01, "/section"},
                          {"D", "D", 0.01, "/section"},
                          {"d", "d", 0.01, "/shear"},
                          {"P0", "P0", 1, "/section"},
                          {"Vn0", "Vn0", 1, "/shear"},
                          {"Vp", "Vp", 1, "/shear"},
                          {"fc", "fc", 1e4, "/section"},
                          {"fy", "fy", 1e4, "/section"}};

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

template <std::size_t N>
const Conversion* conversionOf(const std::string& where, const std::string& key,
                               const Conversion (&table)[N]) {
  for (const Conversion& c : table) {
    const std::string unit = c.tcm;
    if (unit[0] == '_' ? endsWith(key, unit) : key == unit && where == c.under) return &c;
  }
  return nullptr;
}

// Every number of `base` against `other` at the same place.
template <std::size_t N>
void expectConverted(const json& base, const json& other, const Conversion (&table)[N],
                     const std::string& where, double factor = 1) {
  if (base.is_number()) {
    ASSERT_TRUE(other.is_number()) << where;
    EXPECT_NEAR(other.get<double>(), base.get<double>() * factor,
                1e-12 * std::fabs(base.get<double>() * factor))
        << where;
    return;
  }
  if (base.is_array()) {
    ASSERT_EQ(base.size(), other.size()) << where;
    // The rows: strain, neutral axis, curvature, moment.
    const double row[] = {1, table[3].factor, table[1].factor, table[0].factor};
    const bool rows = where == "/rows";
    for (std::size_t i = 0; i < base.size(); ++i) {
      for (std::size_t j = 0; rows && j < 4; ++j) {
        expectConverted(base[i][j], other[i][j], table, where + "/" + std::to_string(i), row[j]);
      }
      if (!rows) expectConverted(base[i], other[i], table, where + "/" + std::to_string(i));
    }
    return;
  }
  if (!base.is_object()) {
    EXPECT_EQ(base, other) << where;
    return;
  }
  ASSERT_EQ(base.size(), other.size()) << where;
  auto b = base.begin();
  auto o = other.begin();
  for (; b != base.end(); ++b, ++o) {
    const Conversion* c = conversionOf(where, b.key(), table);
    const std::string key = b.key();
    const std::string want =
        c == nullptr || c->tcm[0] != '_'
            ? key
            : key.substr(0, key.size() - std::string(c->tcm).size()) + c->other;
    EXPECT_EQ(o.key(), want) << where;
    expectConverted(b.value(), o.value(), table, where + "/" + key,
                    c == nullptr ? 1 : factor * c->factor);
  }
}

TEST(ResultUnitsTest, AssessmentReportInEveryUnitByHand) {
  Units tm, si;
  ASSERT_TRUE(unitsNamed("t-m", tm) && unitsNamed("si", si));
  for (const auto& [section, request] :
       {std::pair{workedSection(), requestFor("assessment", withLength(300))},
        std::pair{bridgeSection(), requestFor("assessment", bridgeColumn())}}) {
    const SectionResult r = analysed(section, request);
    const json base = json::parse(resultJson(r));
    json other = json::parse(resultJson(r, si));
    EXPECT_EQ(other["units"], "si");
    other["units"] = "t-cm";
    expectConverted(base, other, kSi, "");
    other = json::parse(resultJson(r, tm));
    other["units"] = "t-cm";
    expectConverted(base, other, kTm, "");
  }
}

}  // namespace
}  // namespace mphi

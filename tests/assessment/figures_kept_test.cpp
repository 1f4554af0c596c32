// The assessment model's figures of 200 random sections (150 rectangles, 50
// circles, each a column six depths long) against the figures kept in
// tests/data/assessment_figures.json, to 1e-6 relative: a change made for
// speed must not move them. MPHI_KEEP_FIGURES=1 writes today's figures
// there instead, for a change that is meant to move them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/model_table.h"
#include "tests/support/admitted.h"
#include "tests/support/random_section.h"

namespace mphi {
namespace {

const std::string kKept = std::string(MPHI_TEST_DATA) + "/data/assessment_figures.json";

// The parts of the report the curve's search decides.
const char* const kParts[] = {"key_points", "idealisation", "drift", "shear", "capacity", "asce41"};

// Every number of those parts, by its JSON pointer, to 9 digits: enough
// for 1e-6, and a file a third the size.
void flatten(const nlohmann::ordered_json& j, const std::string& at, nlohmann::json& out) {
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      if (at.empty() && std::find(std::begin(kParts), std::end(kParts), key) == std::end(kParts)) {
        continue;
      }
      flatten(value, at + "/" + key, out);
    }
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) flatten(j[i], at + "/" + std::to_string(i), out);
  } else if (j.is_number()) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", j.get<double>());
    out[at] = std::strtod(text, nullptr);
  }
}

nlohmann::json todaysFigures() {
  nlohmann::json sections = nlohmann::json::array();
  Uniform u{20261213};
  for (int i = 0; i < 200; ++i) {
    SectionData s = randomSection(u);
    Analysis a;
    if (i % 4 == 3) {
      s.b = s.h;
      a.shape = SectionShape::Circular;
      a.circleBars = std::floor(u(8, 17));
    }
    a.length = 6 * s.h;
    try {
      const SectionResult r = analysed(s, requestFor("assessment", a));
      nlohmann::json figures = nlohmann::json::object();
      flatten(r.model->json(r, {}), "", figures);
      sections.push_back(figures);
    } catch (const std::runtime_error& refused) {
      sections.push_back(std::string(refused.what()));
    }
  }
  return sections;
}

// Kept as one list of pointers and a row of numbers for each section (null
// where it has none), or the refusal's words.
nlohmann::json table(const nlohmann::json& sections) {
  std::vector<std::string> pointers;
  for (const nlohmann::json& s : sections) {
    if (!s.is_object()) continue;
    for (const auto& [pointer, value] : s.items()) {
      if (std::find(pointers.begin(), pointers.end(), pointer) == pointers.end()) {
        pointers.push_back(pointer);
      }
    }
  }
  nlohmann::json rows = nlohmann::json::array();
  for (const nlohmann::json& s : sections) {
    if (!s.is_object()) {
      rows.push_back(s);
      continue;
    }
    nlohmann::json row = nlohmann::json::array();
    for (const std::string& p : pointers) row.push_back(s.contains(p) ? s[p] : nullptr);
    rows.push_back(row);
  }
  return {{"pointers", pointers}, {"sections", rows}};
}

TEST(FiguresKeptTest, AssessmentFiguresAsKept) {
  const nlohmann::json today = table(todaysFigures());
  if (std::getenv("MPHI_KEEP_FIGURES") != nullptr) {
    // A line for the pointers and one for each section.
    std::ofstream out(kKept);
    out << "{\"pointers\": " << today["pointers"].dump() << ",\n\"sections\": [\n";
    for (std::size_t i = 0; i < today["sections"].size(); ++i) {
      out << (i > 0 ? ",\n" : "") << today["sections"][i].dump();
    }
    out << "\n]}\n";
    FAIL() << "kept today's figures in " << kKept << ": run again without MPHI_KEEP_FIGURES";
  }
  std::ifstream in(kKept);
  ASSERT_TRUE(in) << kKept;
  const nlohmann::json kept = nlohmann::json::parse(in);
  ASSERT_EQ(kept["pointers"], today["pointers"]);
  const nlohmann::json &want = kept["sections"], &got = today["sections"];
  ASSERT_EQ(want.size(), got.size());
  int analysed = 0;
  for (std::size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(want[i].is_array(), got[i].is_array()) << "section " << i;
    if (!want[i].is_array()) {
      EXPECT_EQ(want[i], got[i]) << "section " << i;  // refused alike
      continue;
    }
    ++analysed;
    for (std::size_t k = 0; k < want[i].size(); ++k) {
      const std::string& pointer = kept["pointers"][k].get_ref<const std::string&>();
      ASSERT_EQ(want[i][k].is_null(), got[i][k].is_null()) << "section " << i << ": " << pointer;
      if (want[i][k].is_null()) continue;
      const double w = want[i][k].get<double>(), g = got[i][k].get<double>();
      EXPECT_LE(std::fabs(g - w), 1e-6 * std::max(std::fabs(w), 1e-9))
          << "section " << i << ": " << pointer << " " << g << " kept " << w;
    }
  }
  EXPECT_GT(analysed, 150);  // the kept figures are of real curves
}

}  // namespace
}  // namespace mphi

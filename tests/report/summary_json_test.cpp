/*
 * Exercises summaryJson, which builds an ordered JSON object from a SectionCurve and the
 * CurveFigures worked out for it. The tests pin the key order at each level. They check that
 * numbers come back as exactly the doubles in the figures, and that the overstated-capacity flag
 * is taken from the figures by the JSON, the text summary and the SVG plot alike. They also check
 * that parts the curve cannot support come out null.
 */
#include "report/summary_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "report/summary_text.h"
#include "report/svg_plot.h"
#include "tests/report/report_test_data.h"
#include "tests/support/worked_section.h"

namespace mphi {
namespace {

// ordered_json iterates in insertion order, so the returned list also checks the order of the
// keys.
std::vector<std::string> keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> names;
  for (auto it = object.begin(); it != object.end(); ++it) names.push_back(it.key());
  return names;
}

using Keys = std::vector<std::string>;

// The key names are an interface: each level in order, and every number
// back exactly as a double.
TEST(SummaryJsonTest, KeysAndNumbersRoundTrip) {
  const SectionCurve f = workedFile();
  // A length of 200 gives the drift part figures to report.
  const CurveFigures r = curveFigures(f.section, f.curve, withLength(200));
  const auto j = summaryJson(f.section, f.curve, r);
  EXPECT_EQ(keys(j), (Keys{"units", "section", "rows", "first_yield", "peak", "ultimate", "end",
                           "end_words", "note", "caltrans", "priestley", "drift", "shear",
                           "capacity", "asce41", "hinge"}));
  EXPECT_EQ(keys(j["shear"]), (Keys{"d", "alpha", "Vn0", "Vp", "ratio", "class"}));
  EXPECT_EQ(keys(j["capacity"]), (Keys{"drift", "governing", "flexure", "bar_buckling", "shear",
                                       "axial_failure", "note"}));
  EXPECT_EQ(keys(j["section"]), (Keys{"b", "h", "P0", "fc", "fy", "steel_ratio"}));
  EXPECT_EQ(keys(j["first_yield"]), (Keys{"Ky", "My"}));
  EXPECT_EQ(keys(j["peak"]), (Keys{"Mu", "phi", "row"}));
  EXPECT_EQ(keys(j["ultimate"]), (Keys{"phi_u", "M", "row"}));
  EXPECT_EQ(keys(j["caltrans"]), (Keys{"K", "area", "Mp", "phi_yi", "mu_phi", "overstates"}));
  EXPECT_EQ(keys(j["priestley"]), (Keys{"Mn", "limit", "phi_y", "mu_phi"}));
  EXPECT_EQ(keys(j["drift"]),
            (Keys{"L", "bending", "Ls", "Lsp", "k", "Lp", "delta_y", "delta_u", "mu_delta",
                  "drift_u", "V_u", "stability_drift", "beyond_stability"}));
  // 155 is the row count of the worked SECTION, closing zero row included.
  EXPECT_EQ(j["rows"], 155);
  EXPECT_TRUE(j["end"].is_null());  // 0.8 Mu or a bar failure: SECTION does not tell
  EXPECT_NE(j["end_words"].get<std::string>().find("not known from SECTION"), std::string::npos);
  EXPECT_EQ(j["priestley"]["limit"], "concrete 0.004");
  EXPECT_EQ(j["caltrans"]["overstates"], false);
  // fc is held as a float, widened to double and compared exactly.
  EXPECT_EQ(j["section"]["fc"].get<double>(), static_cast<double>(f.section.fc));
  EXPECT_EQ(j["caltrans"]["Mp"].get<double>(), r.caltrans.Mp);
  EXPECT_EQ(j["priestley"]["Mn"].get<double>(), r.priestley.Mn);
  EXPECT_EQ(j["drift"]["V_u"].get<double>(), r.drift.Vu);
  EXPECT_EQ(j["first_yield"]["Ky"].get<double>(), f.curve.keys.firstYield.phi);
}

// The report says what the idealisation found: its warning, flag and
// legend come from it, not worked out again.
TEST(SummaryJsonTest, OverstatedCapacityAsTheIdealisationSays) {
  const SectionCurve f = workedFile();
  CurveFigures r = curveFigures(f.section, f.curve, withLength(200));
  // Mp is really below the peak, so setting overstates by hand shows that each report follows the
  // flag and does not compare for itself.
  ASSERT_LT(r.caltrans.Mp, f.curve.keys.peak.M);
  r.caltrans.overstates = true;
  // Dumping and parsing back sends the flag through the JSON text rather than the object in
  // memory.
  const auto j = nlohmann::json::parse(summaryJson(f.section, f.curve, r).dump());
  EXPECT_EQ(j["caltrans"]["overstates"], true);
  EXPECT_NE(summaryText(f.section, f.curve, r)
                .find("  Warning: Mp (2035.974 T.cm) is above the "
                      "peak moment Mu (2107.559 T.cm): this\n"),
            std::string::npos);
  EXPECT_NE(svgPlot(f.section, f.curve, r).find("(above Mu)"), std::string::npos);
}

TEST(SummaryJsonTest, AbsentPartsAreNull) {
  SectionCurve f = workedFile();
  // Clearing first yield leaves nothing to idealise. caltrans and drift become null whole, and
  // priestley keeps its key but with phi_y null.
  f.curve.keys.firstYield = {};
  auto j = nlohmann::json::parse(
      summaryJson(f.section, f.curve, curveFigures(f.section, f.curve, withLength(200))).dump());
  EXPECT_TRUE(j["first_yield"].is_null());
  EXPECT_TRUE(j["caltrans"].is_null());
  EXPECT_TRUE(j["priestley"]["phi_y"].is_null());
  EXPECT_TRUE(j["drift"].is_null());
  // Without a length the drift is there, and null, as the assessment
  // model's is.
  j = nlohmann::json::parse(
      summaryJson(f.section, f.curve, curveFigures(f.section, f.curve)).dump());
  ASSERT_TRUE(j.contains("drift"));
  EXPECT_TRUE(j["drift"].is_null());
}

}  // namespace
}  // namespace mphi

/*
 * Tests the validation pipeline from text to verdict. One specimen row is mapped to section data
 * with its units converted, and ratio statistics are checked against hand-worked values. A run of
 * three specimens goes through the models, and the band check judges its summaries. A file holding
 * only its header gives an empty set that is reported but not judged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "validation/bands.h"
#include "validation/specimen.h"
#include "validation/statistics.h"
#include "validation/validation_run.h"

namespace mphi {
namespace {

// Gill et al.'s first column, mapped by hand: mm to cm, MPa by 0.0102 to
// T/cm2, kN by 9.81 to T, the cover to the tie centre line as clearb1cm.
TEST(ValidationTest, MapsARowToSectionData) {
  // Index 8 of this header is fc_MPa, the column the decimal-comma case below damages.
  const std::vector<std::string> header = {"id",
                                           "source",
                                           "failure",
                                           "p_delta",
                                           "b_mm",
                                           "h_mm",
                                           "clear_cover_mm",
                                           "cover_to_tie_centre_mm",
                                           "fc_MPa",
                                           "fy_MPa",
                                           "fyh_MPa",
                                           "r",
                                           "n_bars",
                                           "bar_diam_mm",
                                           "n_face",
                                           "n_side",
                                           "tie_diam_mm",
                                           "tie_spacing_mm",
                                           "n_legs",
                                           "P_kN",
                                           "L_mm",
                                           "Vmax_kN",
                                           "Feff_max_kN",
                                           "drift_cap_Feff_pct",
                                           "drift_cap_Feff_flag",
                                           "max_drift_pct"};
  // The expected section follows from this row: 550 mm gives 55 cm, and the 45 mm cover to tie
  // centre gives clearb1cm 4.5. 23.1 times 0.0102 gives 0.23562, 375 gives 3.825 and 297 gives
  // 3.0294. 1815 over 9.81 gives 185.01529, and 1200 mm gives 120 cm.
  const std::vector<std::string> row = {"T001",        "Gill et al. 1979, No. 1",
                                        "Flexure",     "Shear provided",
                                        "550.0",       "550.0",
                                        "40.0",        "45.0",
                                        "23.1",        "375.0",
                                        "297.0",       "0.017946",
                                        "12",          "24.0",
                                        "4",           "2",
                                        "10.0",        "80.0",
                                        "4.0",         "1815.0",
                                        "1200.0",      "696.16",
                                        "730.755",     "2.819",
                                        "not_reached", "2.822"};
  Specimen s;
  std::string error;
  ASSERT_TRUE(specimenOf(header, row, s, error)) << error;
  EXPECT_EQ(s.id, "T001");
  EXPECT_EQ(s.failure, "Flexure");
  EXPECT_EQ(s.driftFlag, "not_reached");
  const SectionData& d = s.section;
  EXPECT_EQ(d.b, 55.0f);
  EXPECT_EQ(d.h, 55.0f);
  EXPECT_EQ(d.clearb1cm, 4.5f);
  EXPECT_EQ(d.dcm, 2.4f);
  EXPECT_EQ(d.dbcm, 1.0f);
  EXPECT_EQ(d.sccm, 8.0f);
  EXPECT_FLOAT_EQ(d.fc, 0.23562f);
  EXPECT_FLOAT_EQ(d.fy, 3.825f);
  EXPECT_FLOAT_EQ(d.fsy, 3.0294f);
  EXPECT_EQ(d.Es, 2040.0f);  // 200 GPa
  EXPECT_FLOAT_EQ(d.P0, 185.01529f);
  // r passes from the row unchanged.
  EXPECT_EQ(d.r, 0.017946f);
  EXPECT_EQ(s.bars.face, 4);
  EXPECT_EQ(s.bars.side, 2);
  // The row's 4 legs count in both directions.
  EXPECT_EQ(s.legs.b, 4);
  EXPECT_EQ(s.legs.h, 4);
  EXPECT_EQ(s.lengthCm, 120);
  EXPECT_EQ(s.feffMaxKn, 730.755);
  EXPECT_EQ(s.driftCapPct, 2.819);
  std::vector<std::string> shortRow = row;
  // A decimal comma is refused; the error names the column and quotes the cell.
  shortRow[8] = "23,1";
  EXPECT_FALSE(specimenOf(header, shortRow, s, error));
  EXPECT_EQ(error, "fc_MPa: \"23,1\" is not a number");
}

// Three ratios worked by hand: 1, 2 and 4.
TEST(ValidationTest, StatisticsOfThreeRatios) {
  // The ratios arrive unsorted, so median, min and max must not depend on their order.
  const RatioStatistics s = statisticsOf({4, 1, 2});
  EXPECT_EQ(s.count, 3);
  EXPECT_DOUBLE_EQ(s.mean, 7.0 / 3);
  // Deviations from 7/3 are 5/3, -4/3 and -1/3, whose squares sum to 42/9; over n - 1 = 2 that is
  // 7/3.
  EXPECT_NEAR(s.cov, std::sqrt(7.0 / 3) / (7.0 / 3), 1e-12);  // sample variance 14/6
  EXPECT_EQ(s.median, 2);
  EXPECT_EQ(s.min, 1);
  EXPECT_EQ(s.max, 4);
  // The logs' mean is ln 2 and their deviations are -ln 2, 0 and ln 2; the squares over n - 1 = 2
  // give (ln 2)^2, so this spread also divides by n - 1.
  EXPECT_NEAR(s.logStd, std::log(2.0), 1e-12);  // logs 0, ln 2, 2 ln 2
  // With an even count the median is the mean of the two middle values, (1 + 3) / 2.
  EXPECT_EQ(statisticsOf({1, 3}).median, 2);
  EXPECT_EQ(statisticsOf({}).count, 0);
  // Measured twice the prediction every time: perfectly correlated logs;
  // in reverse order, perfectly against.
  EXPECT_NEAR(logCorrelation({1, 2, 4}, {2, 4, 8}), 1, 1e-12);
  EXPECT_NEAR(logCorrelation({1, 2, 4}, {8, 4, 2}), -1, 1e-12);
  // Logs 0, a, 2a against 0, 2a, a, with a = ln 2: deviations -a, 0, a and -a, a, 0 give a
  // covariance sum of a^2 over 2a^2, hence 0.5.
  EXPECT_NEAR(logCorrelation({1, 2, 4}, {1, 4, 2}), 0.5, 1e-12);
}

// The first two rectangular tests of the file and the first spiral test:
// a validation of three, each through every model that takes it, judged
// against bands that take it and bands that do not.
TEST(ValidationTest, ThreeTestsThroughTheModels) {
  std::string rect, spiral, error;
  // Both CSV files sit in the validation folder beside the test data directory.
  std::ifstream columns(std::string(MPHI_TEST_DATA) + "/../validation/columns.csv");
  std::ifstream spirals(std::string(MPHI_TEST_DATA) + "/../validation/spiral-columns.csv");
  std::string line;
  // The header and the first two rectangular specimens.
  for (int i = 0; i < 3 && std::getline(columns, line); ++i) rect += line + "\n";
  std::string header, first;
  std::getline(spirals, header);
  std::getline(spirals, first);
  std::vector<TestSet> sets(2);
  // The set is named from the file name without its folder and .csv, as the next line checks.
  ASSERT_TRUE(parseTestSet("dir/columns.csv", rect, sets[0], error)) << error;
  ASSERT_TRUE(parseTestSet("spiral-columns.csv", header + "\n" + first + "\n", sets[1], error))
      << error;
  EXPECT_EQ(sets[0].name, "columns");
  ASSERT_EQ(sets[0].specimens.size(), 2u);
  // The results must not change with the second argument: 2 here, 1 further down.
  const ValidationRun run = validate(sets, 2);
  // Two models of each rectangle, the assessment model of the spiral.
  EXPECT_EQ(std::count(run.results.begin(), run.results.end(), '\n'), 1 + 2 * 2 + 1);
  EXPECT_EQ(run.results.find("columns,T001,spec,Flexure,"), run.results.find('\n') + 1);
  // One summary for each set and model: spec and assessment on columns, assessment on
  // spiral-columns.
  ASSERT_EQ(run.summaries.size(), 3u);
  EXPECT_EQ(run.summaries[2].tests, "spiral-columns");
  EXPECT_NE(run.summary.find("## 2 laboratory tests of rectangular tied columns (columns)"),
            std::string::npos);
  EXPECT_EQ(validate(sets, 1).results, run.results);
  std::string outside;
  // Bands from 0 to 9 for every pair leave nothing outside.
  const std::string wide =
      "tests,model,strength_low,strength_high,drift_low,drift_high\n"
      "columns,spec,0,9,0,9\ncolumns,assessment,0,9,0,9\nspiral-columns,assessment,0,9,0,9\n";
  ASSERT_TRUE(outsideBands("bands.csv", wide, run.summaries, outside, error)) << error;
  EXPECT_EQ(outside, "");
  std::string narrow = wide;
  // The 16 characters replaced are exactly "columns,spec,0,9"; raising that low strength bound to
  // 5 puts the spec model's strength mean outside.
  narrow.replace(narrow.find("columns,spec,0,9"), 16, "columns,spec,5,9");
  ASSERT_TRUE(outsideBands("bands.csv", narrow, run.summaries, outside, error)) << error;
  EXPECT_EQ(outside.rfind("specified model on columns: strength mean ", 0), 0u) << outside;
  // Without the spiral-columns line one summary has no band, and the check fails instead of
  // passing it.
  EXPECT_FALSE(outsideBands("bands.csv", wide.substr(0, wide.rfind("spiral")), run.summaries,
                            outside, error));
  EXPECT_EQ(error, "bands.csv: no band for the assessment model on spiral-columns");
}

// A file of tests with a header alone is a set of none: said so, and not
// judged.
TEST(ValidationTest, AFileWithoutTests) {
  std::vector<TestSet> sets(1);
  std::string error, outside;
  ASSERT_TRUE(parseTestSet("columns.csv", "id,source\n", sets[0], error)) << error;
  EXPECT_TRUE(sets[0].specimens.empty());
  const ValidationRun run = validate(sets, 1);
  // The heading is still written, with a count of 0, but no summary is made for the bands to
  // judge.
  EXPECT_EQ(run.summary, "## 0 laboratory tests of rectangular tied columns (columns)\n\n");
  EXPECT_TRUE(run.summaries.empty());
  EXPECT_TRUE(outsideBands("bands.csv", "tests,model\n", run.summaries, outside, error));
  // Text with no line at all lacks even the header, unlike the header-only text above.
  EXPECT_FALSE(parseTestSet("columns.csv", "", sets[0], error));
  EXPECT_EQ(error, "columns.csv: no header row");
}

}  // namespace
}  // namespace mphi

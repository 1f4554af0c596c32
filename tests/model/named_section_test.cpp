/*
 * Reads a section written as lines of "name = value", each with an optional unit and a "#"
 * comment, through readNamedSection. It fills a TypedSection with value texts, units and request
 * keys such as bars and shape, and fills NamedLines with each name's line. Its result is an empty
 * optional on success, or a NamedFault giving a line and a message. isNamedSection tells this
 * layout from the plain numeric one. The tests check what is read, and the fault reported for each
 * kind of bad line.
 */
#include "model/named_section.h"

#include <gtest/gtest.h>

#include <string>

namespace mphi {
namespace {

// Every value of a rectangle but the ones a case changes.
const std::string kSection =
    "b = 50 cm\nh = 50\ndcm = D25\nclearb1cm = 4.5\ndbcm = #4\nsccm = 25\n"
    "fc = 210 kgf/cm2   # the drawing's\nfy = 4200 ksc\nfsy = 2800 ksc\nEs = 2.04e6 kgf/cm2\n"
    "P0 = 1177.2 kN\nr = 0.02\n";

TEST(NamedSectionTest, ReadsNamesValuesUnitsAndComments) {
  TypedSection typed;
  NamedLines lines;
  // An empty optional means no fault, so ASSERT_FALSE asserts that the read succeeded.
  ASSERT_FALSE(
      readNamedSection("# a column\n" + kSection + "bars = 12\nshape = circular\n", typed, lines));
  EXPECT_EQ(typed.texts.at("dcm"), "D25");
  EXPECT_EQ(typed.texts.at("dbcm"), "#4");  // a '#' before a digit is a bar
  // The text after the spaced "#" is a comment and is dropped. The unit is kept apart in units,
  // not in the value text.
  EXPECT_EQ(typed.texts.at("fc"), "210");
  EXPECT_EQ(typed.units.at("fc").unit, "kgf/cm2");
  EXPECT_EQ(typed.units.at("P0").unit, "kN");
  EXPECT_EQ(typed.units.count("h"), 0u);  // no unit: mphi's own
  EXPECT_EQ(typed.request.circleBars, "12");
  EXPECT_EQ(typed.request.shape, "circular");
  EXPECT_EQ(lines.at("fc"), 8);
  EXPECT_TRUE(isNamedSection(kSection));
  // Lines of bare numbers are not named lines, and "# not = this" is a comment, so its "=" does
  // not count.
  EXPECT_FALSE(isNamedSection("40 35\n5. 10. 15. 20.\n# not = this\n"));
}

TEST(NamedSectionTest, SaysWhatIsWrongAndWhere) {
  const struct {
    std::string text;
    int line;
    const char* message;
  } cases[] = {
      {kSection + "fcc = 0.3\n", 13, "fcc is not a value of a section (did you mean fc?)"},
      {kSection + "L = 300\n", 13, "L is the tool's --length, not a value of the section"},
      {kSection + "fc = 0.21\n", 13, "fc is given twice (lines 7 and 13)"},
      {kSection + "bars = 12 pcs\n", 13, "n_bars takes no unit (pcs)"},
      {"b = 50 yd\n", 1, "yd is not a unit of b (mm, cm, m, in, ft)"},
      {"r = 2 %\n", 1, "r is a ratio: it takes no unit (%)"},
      {"b 50\nh = 50\n", 1, "\"b 50\" is not name = value"},
      {"b =\n", 1, "b has no value"},
      {"b = 40\nh = 35\nfc = 0.21\n", 0,
       "missing dcm, clearb1cm, dbcm, sccm, fy, fsy, Es, P0, r (each a line name = value)"},
      // A circle's D stands for b and h, and its bars for r.
      {"shape = circular\nD = 60\n", 0,
       "missing dcm, clearb1cm, dbcm, sccm, fc, fy, fsy, Es, P0 (each a line name = value)"},
      {"bars_face = 4\nb = 40\nh = 35\n", 0,
       "missing dcm, clearb1cm, dbcm, sccm, fc, fy, fsy, Es, P0 (each a line name = value)"},
  };
  for (const auto& c : cases) {
    TypedSection typed;
    NamedLines lines;
    const std::optional<NamedFault> f = readNamedSection(c.text, typed, lines);
    ASSERT_TRUE(f) << c.message;
    EXPECT_EQ(f->line, c.line) << c.message;
    EXPECT_EQ(f->message, c.message);
  }
}

}  // namespace
}  // namespace mphi

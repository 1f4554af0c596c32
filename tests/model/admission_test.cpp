// The admission reads typed values one way for every front end: units of
// their own, decimal commas, a circle's D for its b and h, and the
// length's range in the unit it was typed in.
#include "model/admission.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/admitted.h"
#include "tests/support/worked_section.h"

namespace mphi {
namespace {

// Builds the worked section as typed text, with no units map entry, so every value is read in
// mphi's own units; each test starts from a fresh copy and changes only what it tests.
TypedSection workedTyped() {
  TypedSection t;
  t.texts = {{"b", "40"},     {"h", "35"},    {"dcm", "1.9"}, {"clearb1cm", "5"},
             {"dbcm", "1.3"}, {"sccm", "10"}, {"fc", "0.21"}, {"fy", "4.2"},
             {"fsy", "2.8"},  {"Es", "2100"}, {"P0", "100"},  {"r", "0.02"}};
  return t;
}

TEST(AdmissionTest, ReadsTypedValuesAsTheToolsDo) {
  TypedSection units = workedTyped();
  // The two unit columns are chosen to land back on the worked figures: 350 mm at 0.1 gives h =
  // 35, and 981 kN at 1000 / 9810 gives P0 = 100, so both variants must admit to the plain
  // section.
  units.texts["h"] = "350";
  units.units["h"] = {"h_mm", "mm", 0.1};
  units.texts["P0"] = "981";
  units.units["P0"] = {"P0_kN", "kN", 1000 / 9810.0};
  TypedSection comma = workedTyped();
  // Every point becomes a comma, so "1.9" is typed "1,9"; this reads only because decimalComma is
  // set on the next line.
  for (auto& [name, text] : comma.texts) std::replace(text.begin(), text.end(), '.', ',');
  comma.format.decimalComma = true;
  TypedSection circle = workedTyped();
  // The circle blanks b, h and r. D carries spaces that admission must trim. Both b and h are then
  // taken from D = 60, and r is 0 because circleBars supplies the steel.
  circle.texts["b"] = circle.texts["h"] = circle.texts["r"] = "";
  circle.texts["D"] = " 60 ";
  circle.request.shape = "circular";
  circle.request.circleBars = "12";
  circle.request.model = "assessment";
  // The units and comma variants must admit to identical h, P0 and fc. P0 goes through a scaled
  // product, so it is compared within float ulps rather than exactly.
  for (const TypedSection& t : {units, comma}) {
    const Admission a = admit(t);
    ASSERT_TRUE(admitted(a)) << refusal(a)->message;
    EXPECT_EQ(admitted(a)->section().h, 35.0f);
    EXPECT_FLOAT_EQ(admitted(a)->section().P0, 100);
    EXPECT_EQ(admitted(a)->section().fc, 0.21f);
  }
  const Admission inMm = admit(units);
  // given() keeps the column name the value was typed under, not the internal name.
  EXPECT_EQ(admitted(inMm)->given().at("h").name, "h_mm");
  const Admission round = admit(circle);
  ASSERT_TRUE(admitted(round)) << refusal(round)->message;
  EXPECT_EQ(admitted(round)->section().b, 60);
  EXPECT_EQ(admitted(round)->section().h, 60);
  EXPECT_EQ(admitted(round)->section().r, 0);
}

// Each case applies one change to the worked text and names the stage, the field and the start of
// the message the refusal must carry.
TEST(AdmissionTest, RefusesWhatItCannotRead) {
  const struct {
    const char* what;
    void (*change)(TypedSection&);
    RefusalStage stage;
    const char* field;
    const char* message;
  } cases[] = {
      {"a word", [](TypedSection& t) { t.texts["fc"] = "x"; }, RefusalStage::Value, "fc",
       "\"x\" is not a number"},
      {"nothing", [](TypedSection& t) { t.texts.erase("r"); }, RefusalStage::Value, "r",
       "\"\" is not a number"},
      {"past a float", [](TypedSection& t) { t.texts["b"] = "1e39"; }, RefusalStage::Value, "b",
       "\"1e39\" is beyond the range of the analysis's numbers (about 3.4e38 at most)"},
      {"a point among commas",
       [](TypedSection& t) {
         // The whole table is retyped with decimal commas, and only fy has a point. The refusal
         // lands on fy, so "4.200" is neither read as 4.2 nor as 4200.
         t.format.decimalComma = true;
         t.texts = {{"b", "40"},     {"h", "35"},    {"dcm", "1,9"}, {"clearb1cm", "5"},
                    {"dbcm", "1,3"}, {"sccm", "10"}, {"fc", "0,21"}, {"fy", "4.200"},
                    {"fsy", "2,8"},  {"Es", "2100"}, {"P0", "100"},  {"r", "0,02"}};
       },
       RefusalStage::Value, "fy", "\"4.200\" has a point in a table of decimal commas"},
      {"D of a rectangle", [](TypedSection& t) { t.texts["D"] = "60"; }, RefusalStage::Value, "D",
       "D is a circle's diameter: give shape circular, or b and h"},
      {"two diameters",
       [](TypedSection& t) {
         // A circle whose D = 40 disagrees with the typed h = 35, and the fault is put on h, the
         // second diameter.
         t.request.shape = "circular";
         t.texts["D"] = "40";
       },
       RefusalStage::Value, "h", "\"35\" is not D = 40: a circular section has one diameter"},
      {"no such model", [](TypedSection& t) { t.request.model = "both"; },
       RefusalStage::RequestText, "model", "\"both\" is neither spec nor assessment"},
      {"one tie leg", [](TypedSection& t) { t.request.legsH = "1"; }, RefusalStage::Request,
       "legs_h", "invalid section data: legs_h = 1: a tie has at least 2 legs"},
      {"a ratio in per cent", [](TypedSection& t) { t.texts["r"] = "2"; }, RefusalStage::Data, "r",
       "invalid section data: r = 2: main steel area exceeds the tie-confined core; r is a ratio"},
      // Said in the unit the length was typed in.
      {"a length in mm",
       [](TypedSection& t) {
         // L = 300 mm against h = 35 cm = 350 mm gives 300 / 350 = 0.857, below the least ratio of
         // 1. It is refused at the Length stage and stated in mm.
         t.request.length = "300";
         t.format.lengthFactor = 0.1;
         t.format.lengthUnit = "mm";
       },
       RefusalStage::Length, "L",
       "L = 300 mm is 0.857 times the section depth h = 350 mm (a column is 1 to 30 times as "
       "long)"},
  };
  // Each case starts again from workedTyped, so one case's change cannot carry into the next.
  for (const auto& c : cases) {
    TypedSection t = workedTyped();
    c.change(t);
    const Admission a = admit(t);
    const Refusal* r = refusal(a);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->stage, c.stage) << c.what;
    EXPECT_EQ(r->fault.field, c.field) << c.what;
    // rfind(c.message, 0) returns 0 only when the message begins with c.message, so the expected
    // text is a prefix and the refusal may say more after it.
    EXPECT_EQ(r->message.rfind(c.message, 0), 0u) << c.what << ": " << r->message;
  }
}

// Bars by their designations, each its standard's nominal diameter in cm
// whatever unit the value's column names; r not needed beside the
// section's own bars.
TEST(AdmissionTest, ReadsBarDesignations) {
  // Each designation gives the diameter in cm that admission must store, and the bar label that
  // given() must record for it.
  const struct {
    const char* text;
    float cm;
    const char* bar;
  } cases[] = {
      {"#3", 0.95f, "#3 (ASTM A615)"},
      {"#8", 2.54f, "#8 (ASTM A615)"},
      {"#18", 5.73f, "#18 (ASTM A615)"},
      {"D10", 0.953f, "D10 (CNS 560)"},
      {" d32 ", 3.22f, "d32 (CNS 560)"},
      {"D57", 5.73f, "D57 (CNS 560)"},
      {"T25", 2.5f, "T25 (metric)"},
      {"H12", 1.2f, "H12 (metric)"},
      {"\xC3\x98"
       "20",
       2.0f,
       "\xC3\x98"
       "20 (metric)"},
  };
  for (const auto& c : cases) {
    // Each designation is read once with dcm in cm and once with a mm column. It must give the
    // same cm diameter both ways, since a designation is not scaled by the column's unit.
    for (const bool inMm : {false, true}) {
      TypedSection t = workedTyped();
      t.texts["dcm"] = c.text;
      if (inMm) t.units["dcm"] = {"dcm_mm", "mm", 0.1};
      const Admission a = admit(t);
      ASSERT_TRUE(admitted(a)) << c.text << ": " << refusal(a)->message;
      EXPECT_EQ(admitted(a)->section().dcm, c.cm) << c.text;
      EXPECT_EQ(admitted(a)->given().at("dcm").bar, c.bar);
    }
  }
  // Unknown numbers, a zero size, a trailing unit and a bare sign are all refused, with the fault
  // on the field that held them.
  for (const char* wrong : {"#12", "D26", "T0", "T25mm", "#"}) {
    TypedSection t = workedTyped();
    t.texts["dbcm"] = wrong;
    const Admission a = admit(t);
    ASSERT_TRUE(refusal(a)) << wrong;
    EXPECT_EQ(refusal(a)->fault.field, "dbcm");
  }
  TypedSection bars = workedTyped();
  bars.texts.erase("r");
  // With r erased, an assessment request carrying "3" and "1" after the model still admits, and
  // the section's r comes out 0.
  bars.request = {"assessment", "3", "1", "", "", "", "", "", "", ""};
  const Admission own = admit(bars);
  ASSERT_TRUE(admitted(own)) << refusal(own)->message;
  EXPECT_EQ(admitted(own)->section().r, 0);
}

// A sweep's or a batch's load passes the data check as P0 does.
TEST(AdmissionTest, AnotherLoadIsCheckedToo) {
  // atLoad re-checks an admitted section at another load. The load of 250 is taken and num1 is
  // left as it was, while 3e38 is refused with the fault on P0.
  const Admitted worked = admittedSection(workedSection());
  const Admission heavier = atLoad(worked, 250);
  ASSERT_TRUE(admitted(heavier));
  EXPECT_EQ(admitted(heavier)->section().P0, 250);
  EXPECT_EQ(admitted(heavier)->section().num1, worked.section().num1);
  const Admission far = atLoad(worked, 3e38f);
  const Refusal* beyond = refusal(far);
  ASSERT_TRUE(beyond);
  EXPECT_EQ(beyond->fault.field, "P0");
}

}  // namespace
}  // namespace mphi

/*
 * Checks two things about the OpenSees script writer. scriptLanguage must choose Python or Tcl
 * only from an exact lower-case ".py" or ".tcl" ending with a name before it. The hinge backbone
 * written by openSeesScript is then read back from the script text in either language. Each
 * expected rotation is the hinge point's rotation plus its moment over the rigid stiffness, with
 * the least step added where the law must rise.
 */
#include "report/opensees_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace mphi {
namespace {

TEST(OpenSeesScriptTest, LanguageByTheNamesEnding) {
  const struct {
    const char* name;
    std::optional<ScriptLanguage> language;
  } cases[] = {
      {"column.py", ScriptLanguage::Python},
      {"dir/column.tcl", ScriptLanguage::Tcl},
      {".py", std::nullopt},
      {"column.PY", std::nullopt},
      {"column.py.txt", std::nullopt},
      {"column", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(scriptLanguage(c.name), c.language) << c.name;
}

// The numbers after "-posEnv" in the hinge's law: moment, rotation, ...
std::vector<double> backbone(const std::string& script) {
  // The +8 skips the seven characters of "-posEnv" and the separator after them.
  std::istringstream in(script.substr(script.find("-posEnv") + 8));
  std::vector<double> numbers;
  std::string word;
  while (in >> word) {
    // A lone backslash is a Tcl line continuation inside the law, not a number.
    if (word == "\\") continue;
    std::size_t used = 0;
    try {
      const double x = std::stod(word, &used);
      // A word with trailing characters after its number ends the list, just as a non-number does.
      if (used != word.size()) break;
      numbers.push_back(x);
    } catch (const std::logic_error&) {
      break;  // the law's numbers end at its next word
    }
  }
  return numbers;
}

OpenSeesColumn column(const std::vector<HingePoint>& hinge) {
  OpenSeesColumn c;
  // Every figure but the hinge is fixed, so the cases differ only in their backbone.
  c.b = c.h = 400, c.cover = 40, c.inset = 60, c.area = 160000;
  c.fc1 = 20, c.fcc = 30, c.ecc = 0.005, c.ecu = 0.02, c.Ec = 25000;
  c.fy = 400, c.ey = 0.002, c.esh = 0.02, c.fu = 500, c.esu = 0.08;
  c.L = c.Ls = 2000, c.Lsp = 170, c.Lp = 340, c.My = 2e8, c.phiY = 1e-5, c.targetDrift = 0.05;
  c.hinge = hinge;
  return c;
}

// OpenSees' law takes rotations that rise and a second segment that rises:
// a hinge that drops at C, or falls at once past B, gets the least step.
TEST(OpenSeesScriptTest, HingeBackboneRisesAsOpenSeesNeeds) {
  // rigid = 1000 × (2e8 / 1e-5) / 2000 = 1e13. Each expected rotation is the point's rotation plus
  // M / rigid.
  const double My = 2e8, rigid = 1000 * (My / 1e-5) / 2000;  // KR = 1000 EI / Ls
  const struct {
    const char* what;
    std::vector<HingePoint> hinge;
    std::vector<double> expected;  // moment, rotation pairs
  } cases[] = {
      {"a peak past B, then C, D and E",
       {{"B", 0, My},
        {"peak", 0.002, 1.1 * My},
        {"C", 0.03, 0.9 * My},
        {"D", 0.03, 0.2 * My},
        {"E", 0.04, 0.2 * My}},
       {My, My / rigid, 1.1 * My, 0.002 + 1.1 * My / rigid, 0.9 * My, 0.03 + 0.9 * My / rigid,
        0.2 * My, 0.03 + 0.9 * My / rigid + 1e-6, 0.2 * My, 0.04 + 0.2 * My / rigid}},
      {"falling at once past B",
       {{"B", 0, My}, {"C", 0.01, 0.9 * My}},
       {My, My / rigid, My * (1 + 1e-6), My / rigid + 1e-6, 0.9 * My, 0.01 + 0.9 * My / rigid}},
  };
  for (const auto& c : cases) {
    for (ScriptLanguage language : {ScriptLanguage::Python, ScriptLanguage::Tcl}) {
      std::string script = openSeesScript(column(c.hinge), language, {});
      if (language == ScriptLanguage::Python) {
        // Python's commas and closing parentheses become spaces, so one reader takes both
        // languages.
        for (char& ch : script) ch = ch == ',' || ch == ')' ? ' ' : ch;
      }
      const std::vector<double> got = backbone(script);
      ASSERT_EQ(got.size(), c.expected.size()) << c.what;
      for (std::size_t i = 0; i < got.size(); ++i) {
        // The relative tolerance is paired with 1e-15 so that values near zero are still compared.
        EXPECT_NEAR(got[i], c.expected[i], 1e-12 * std::abs(c.expected[i]) + 1e-15)
            << c.what << ", number " << i;
      }
    }
  }
}

}  // namespace
}  // namespace mphi

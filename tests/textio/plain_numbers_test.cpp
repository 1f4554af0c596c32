/*
 * Checks that plainNumbers writes numbers in exponent form as plain decimals when the plain form
 * takes at most seven characters. Longer results, exponents run into letters before or after, and
 * numbers already plain are left alone.
 */
#include "textio/plain_numbers.h"

#include <gtest/gtest.h>

namespace mphi {
namespace {

TEST(PlainNumbersTest, WritesOutWhatFitsInSevenCharacters) {
  // 1e+06 gives 1000000, the seven-character limit; 2.5e+00 loses its exponent and 0e+00 becomes
  // 0.
  const struct {
    const char* text;
    const char* plain;
  } cases[] = {
      {"Po = 6.203e+04 kN", "Po = 62030 kN"},
      {"P0 = -8112 kN to 5.582e+04 kN", "P0 = -8112 kN to 55820 kN"},
      {"5e-05 1/cm", "0.00005 1/cm"},
      {"1.25e-03", "0.00125"},
      {"2.5e+00", "2.5"},
      {"0e+00", "0"},
      {"1e+06", "1000000"},
      {"1e+07", "1e+07"},      // 10000000 is eight characters
      {"1.5e-05", "1.5e-05"},  // 0.000015 is eight
      {"1.234e+09 kN", "1.234e+09 kN"},
      {"x2e+04, P1e+03, 3.e+02", "x2e+04, P1e+03, 3.e+02"},  // no number of its own
      {"6.203e+04kN", "6.203e+04kN"},                        // runs into a word
      {"phi 1.175e-04 1/cm, M 1693", "phi 1.175e-04 1/cm, M 1693"},
  };
  for (const auto& c : cases) EXPECT_EQ(plainNumbers(c.text), c.plain) << c.text;
}

}  // namespace
}  // namespace mphi

// How far apart two words are, for a "did you mean" after a mistyped name.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mphi {

// The Levenshtein distance: the fewest single-byte insertions, deletions
// and substitutions that turn `a` into `b`.
std::size_t editDistance(const std::string& a, const std::string& b);

// The name of `names` nearest `word` within two edits, ignoring case, or
// empty; `word` itself never.
std::string nearestName(const std::string& word, const std::vector<std::string>& names);

}  // namespace mphi

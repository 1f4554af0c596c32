/*
 * Counts the single-character edits between two words, using one row of the distance table.
 * nearestName uses that count to suggest the closest known name for a misspelt word, ignoring
 * case.
 */
#include "textio/edit_distance.h"

#include <algorithm>

#include "textio/blanks.h"

namespace mphi {

std::size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // diagonal keeps the previous row's value at j - 1 before row[j - 1] is overwritten.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      // Deletion, insertion or substitution, the last free when the letters match; fc against fy
      // ends at 1.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string nearestName(const std::string& word, const std::vector<std::string>& names) {
  std::string best;
  // Only names within two edits qualify; on a tie the earlier name stays, as < is strict.
  std::size_t bestDistance = 3;  // at most two edits
  for (const std::string& name : names) {
    // Only an exact match is skipped, so a name differing only in case scores 0 and is returned;
    // with no near name the result is empty.
    if (name == word) continue;
    const std::size_t d = editDistance(lowerCase(word), lowerCase(name));
    if (d < bestDistance) best = name, bestDistance = d;
  }
  return best;
}

}  // namespace mphi

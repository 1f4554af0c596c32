/*
 * Parses a test file's CSV bytes: the first record is the header, and each later record becomes a
 * Specimen through specimenOf, checked against that header. The set is named after the path's file
 * name.
 */
#include "validation/test_set.h"

#include "textio/csv_reader.h"

namespace mphi {

bool parseTestSet(const std::string& path, const std::string& bytes, TestSet& set,
                  std::string& error) {
  std::vector<std::vector<std::string>> records;
  std::string reason;
  if (!readCsv(bytes, false, records, reason) || records.empty()) {
    error = path + ": " + (reason.empty() ? "no header row" : reason);
    return false;
  }
  // Without a slash, rfind gives npos and the +1 wraps to 0. A dot absent or inside a folder name
  // keeps the rest: "validation/columns.csv" gives slash 11, dot 18, name "columns".
  const std::size_t slash = path.rfind('/') + 1, dot = path.rfind('.');
  set.name =
      path.substr(slash, dot == std::string::npos || dot < slash ? std::string::npos : dot - slash);
  set.specimens.clear();
  for (std::size_t i = 1; i < records.size(); ++i) {
    Specimen s;
    if (!specimenOf(records[0], records[i], s, error)) {
      // Data rows are counted from 1, not counting the header.
      error = path + ": data row " + std::to_string(i) + ": " + error;
      return false;
    }
    set.specimens.push_back(s);
  }
  return true;
}

bool spiralSet(const TestSet& set) {
  // Only the first specimen is checked.
  return !set.specimens.empty() && set.specimens.front().circleBars > 0;
}

}  // namespace mphi

// A file of laboratory column tests (validation/columns.csv,
// validation/spiral-columns.csv) as specimens, named by the file.
#pragma once

#include <string>
#include <vector>

#include "validation/specimen.h"

namespace mphi {

struct TestSet {
  std::string name;  // the file's name without its folder and ".csv": "columns"
  std::vector<Specimen> specimens;
};

// The tests of a file's bytes; false with the reason naming the file and
// its data row. A file with a header alone is a set of no tests.
bool parseTestSet(const std::string& path, const std::string& bytes, TestSet& set,
                  std::string& error);

// Whether a set holds spiral columns; false for an empty one.
bool spiralSet(const TestSet& set);

}  // namespace mphi

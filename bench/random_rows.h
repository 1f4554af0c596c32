// A building's worth of columns for the benchmarks: random but realistic
// rows, the same on every machine, as mphi-batch reads a table of them.
#pragma once

#include <string>
#include <vector>

#include "batch/section_table.h"
#include "tests/support/random_section.h"
#include "textio/number_text.h"

namespace mphi {

inline SectionTable randomRows(int count) {
  std::vector<std::vector<std::string>> rows;
  Uniform u{1000};
  for (int i = 0; i < count; ++i) {
    const SectionData s = randomSection(u);
    std::vector<std::string> row;
    for (float v :
         {s.b, s.h, s.dcm, s.clearb1cm, s.dbcm, s.sccm, s.fc, s.fy, s.fsy, s.Es, s.P0, s.r})
      row.push_back(floatText(v));
    rows.push_back(row);
  }
  return sectionTableOf(requiredColumns(), rows, false);
}

}  // namespace mphi

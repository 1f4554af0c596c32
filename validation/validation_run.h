// The laboratory tests through every model that takes them, in process:
// the results file, the summary's Markdown and the two pictures that
// make validate writes, and each model's summary on each file of tests for
// the bands.
#pragma once

#include <string>
#include <vector>

#include "validation/summary.h"
#include "validation/test_set.h"

namespace mphi {

struct ValidationRun {
  std::string results;      // results.csv: one row per test and model
  std::string summary;      // summary.md
  std::string strengthSvg;  // strength.svg
  std::string driftSvg;     // drift.svg
  std::vector<ModelSummary> summaries;
};

// On `jobs` threads; the outputs do not depend on them.
ValidationRun validate(const std::vector<TestSet>& sets, int jobs);

}  // namespace mphi

// The bands each model's strength mean and drift median must stay in, for
// each file of tests (validation/bands.csv): a check that the models still
// work, never a fit.
#pragma once

#include <string>
#include <vector>

#include "validation/summary.h"

namespace mphi {

// The lines of the statistics outside their bands ("assessment model on
// columns: drift median 1.300 is outside its band 0.55 to 1.25"), or
// empty. False with the reason where the bands cannot be read or a summary
// has none; a summary of no tests is not judged.
bool outsideBands(const std::string& path, const std::string& bytes,
                  const std::vector<ModelSummary>& summaries, std::string& outside,
                  std::string& error);

}  // namespace mphi

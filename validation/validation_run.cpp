/*
 * Pools the specimens of every set into one predict call. For each set, in the given order, it
 * summarises each model that takes at least one of its specimens, in table order. Result rows
 * follow the single header line, and the Markdown builds up set by set. The two pictures are drawn
 * from the same predictions.
 */
#include "validation/validation_run.h"

#include <algorithm>

#include "validation/pictures.h"
#include "validation/prediction.h"

namespace mphi {

ValidationRun validate(const std::vector<TestSet>& sets, int jobs) {
  std::vector<Specimen> specimens;
  for (const TestSet& set : sets) {
    specimens.insert(specimens.end(), set.specimens.begin(), set.specimens.end());
  }
  // One parallel run covers every set; predictions are then found by specimen id.
  const Predictions predictions = predict(specimens, jobs);
  ValidationRun run;
  run.results = kResultsHeader;
  for (const TestSet& set : sets) {
    std::vector<ModelSummary> own;
    for (const ModelEntry& m : modelTable()) {
      // A model that takes none of the set's specimens gets no summary, rows or heading section
      // for it.
      const bool any = std::any_of(set.specimens.begin(), set.specimens.end(),
                                   [&m](const Specimen& s) { return takes(m, s); });
      if (any) own.push_back(summarise(m, set, predictions, run.results));
    }
    run.summary += setMarkdown(set, own);
    run.summaries.insert(run.summaries.end(), own.begin(), own.end());
  }
  run.strengthSvg = strengthPicture(sets, predictions);
  run.driftSvg = driftPicture(sets, predictions);
  return run;
}

}  // namespace mphi

// How close each model comes to the laboratory tests of one file: the
// measured over predicted strength by failure type, and the measured over
// predicted drift capacity of the tests that lost 20 % of their strength
// both ways, over all, by the mode that governs the prediction and by the
// failure type; as Markdown tables and as rows of the results file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/model_table.h"
#include "validation/prediction.h"
#include "validation/test_set.h"

namespace mphi {

// Measured over predicted drift capacity with the drifts behind them.
struct DriftRatios {
  std::vector<double> ratio, measured, predicted;
  void add(double measuredDrift, double predictedDrift);
};

struct ModelSummary {
  const ModelEntry* model = nullptr;
  std::string tests;                                    // the set's name
  std::map<std::string, std::vector<double>> strength;  // measured over predicted, by failure
  DriftRatios drift;
  std::map<std::string, DriftRatios> byMode, byFailure;
  // ASCE 41-17's theta_y + a on the same tests, over all and by failure.
  DriftRatios standard;
  std::map<std::string, DriftRatios> standardByFailure;
  std::map<std::string, int> governing;            // every test with a capacity, by mode
  std::map<std::string, int> noStrength, noDrift;  // specimens without, by reason
};

// The results file's header line.
extern const char* const kResultsHeader;

// The model's summary on the set; its rows of the results file are added
// to `results`.
ModelSummary summarise(const ModelEntry& model, const TestSet& set, const Predictions& predictions,
                       std::string& results);

// "### Assessment model" and its tables.
std::string summaryMarkdown(const ModelSummary& summary);

// The set's heading and every model's summary that takes its tests:
// "## 117 laboratory tests of rectangular tied columns (columns)".
std::string setMarkdown(const TestSet& set, const std::vector<ModelSummary>& summaries);

}  // namespace mphi

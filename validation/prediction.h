// What each model predicts of a laboratory test: its strength Mu/L and
// its drift capacity as a cantilever of the test's length, worked out in
// process through the one way into the models, as mphi-batch would for a
// row of the test's section data in kN and m.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/model_table.h"
#include "validation/specimen.h"

namespace mphi {

struct Prediction {
  const ModelEntry* model = nullptr;
  std::string status;   // "ok", or why the figures are fewer or none
  std::string end;      // how the curve ended
  double strength = 0;  // Mu / L, kN; 0 for none
  double driftPct = 0;  // drift capacity, per cent; 0 for none
  std::string mode;     // what governs it
  // ASCE 41-17's drift at significant strength loss, theta_y + a, per
  // cent; 0 for none (a circle, or no parameters).
  double asceDriftPct = 0;
};
// By specimen, each model that takes the specimen's shape in the table's
// order.
using Predictions = std::map<std::string, std::vector<Prediction>>;

// Every specimen through every model that takes it, on `jobs` threads.
Predictions predict(const std::vector<Specimen>& specimens, int jobs);

// A specimen's predictions; none where no model took it.
const std::vector<Prediction>& predictionsOf(const Predictions& all, const std::string& id);

// Whether the model takes the specimen's shape.
bool takes(const ModelEntry& model, const Specimen& specimen);

}  // namespace mphi

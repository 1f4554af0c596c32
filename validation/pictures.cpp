/*
 * Draws the two validation pictures, each plotting measured against predicted values for every
 * laboratory specimen. One panel builder serves both the strength and the drift picture, and a
 * flag selects which specimen and prediction fields it reads. The panel gets markers grouped by
 * test file and model, a legend line per group that has markers, and a dashed 1:1 line.
 * Predictions beyond the axis end are pulled in to the edge and drawn as crosses. The two public
 * functions only add a title and hand the panel to svgPicture.
 */
#include "validation/pictures.h"

#include <algorithm>

#include "charts/svg_chart.h"
#include "model/model_table.h"
#include "textio/formatted.h"

namespace mphi {
namespace {

// Builds one panel. `drift` picks driftCapPct and driftPct; otherwise feffMaxKn and strength are
// used.
Panel scatter(const char* what, const char* unit, const std::vector<TestSet>& sets,
              const Predictions& predictions, bool drift) {
  Panel p;
  p.xName = std::string("Predicted ") + what;
  p.xUnit = unit;
  p.yName = std::string("Measured ") + what;
  p.yUnit = unit;
  // Predictions far beyond every measurement would squeeze the rest into a
  // corner: they are drawn at the edge, and said so.
  double largest = 0, largestPrediction = 0;
  // The largest measured value is taken over every specimen, including drift specimens that are
  // later left out of the plot.
  for (const TestSet& set : sets) {
    for (const Specimen& s : set.specimens) {
      largest = std::max(largest, drift ? s.driftCapPct : s.feffMaxKn);
      for (const Prediction& pr : predictionsOf(predictions, s.id)) {
        largestPrediction = std::max(largestPrediction, drift ? pr.driftPct : pr.strength);
      }
    }
  }
  // The axis end is the largest of all values, but never beyond twice the largest measured one.
  // For example, with measurements up to 400 kN, a largest prediction of 1000 gives 800 and one of
  // 500 gives 500. The end is never below the largest measurement, so measured values always fit
  // on the axis.
  largest = std::min(std::max(largest, largestPrediction), 2 * largest);
  // A shape for each model on rectangles, another on spirals.
  const Shape shapes[] = {Shape::Circle, Shape::Square, Shape::Diamond, Shape::Triangle};
  for (std::size_t k = 0; k < sets.size(); ++k) {
    for (std::size_t index = 0; index < modelTable().size(); ++index) {
      const ModelEntry& m = modelTable()[index];
      // The shape comes from (2k + index) mod 4. For example, file 0 draws models 0 and 1 as
      // Circle and Square, and file 1 draws them as Diamond and Triangle. Further models or files
      // wrap around and reuse these shapes.
      const Shape shape = shapes[(2 * k + index) % 4];
      int count = 0, beyond = 0;
      for (const Specimen& s : sets[k].specimens) {
        // Only specimens flagged "both" count toward drift; other specimens have no drift capacity
        // for the picture.
        if (drift && s.driftFlag != "both") continue;
        for (const Prediction& pr : predictionsOf(predictions, s.id)) {
          const double predicted = drift ? pr.driftPct : pr.strength;
          const double measured = drift ? s.driftCapPct : s.feffMaxKn;
          // Predictions of other models are skipped here, as are values that are zero, negative or
          // NaN, since the negated comparisons also reject NaN.
          if (pr.model != &m || !(predicted > 0) || !(measured > 0)) continue;
          beyond += predicted > largest;
          // The predicted value is capped at the axis end and drawn as a Cross, and `beyond`
          // counts these capped points for the legend.
          p.markers.push_back({std::min(predicted, largest), measured,
                               predicted > largest ? Shape::Cross : shape, m.colour, ""});
          ++count;
        }
      }
      // A model with no markers for this file gets no legend line.
      if (count == 0) continue;
      p.legend.push_back(
          {formatted("%s, %s (%d specimens", m.words, sets[k].name.c_str(), count) +
               (beyond > 0 ? formatted("; %d predicted beyond %.3g %s, drawn at the edge", beyond,
                                       largest, unit)
                           : "") +
               ")",
           m.colour, false, "", shape});
    }
  }
  // The 1:1 line runs from the origin to the same capped end, so it spans the whole plot.
  Series oneToOne;
  oneToOne.x = {0, largest};
  oneToOne.y = {0, largest};
  oneToOne.colour = "#111111";
  oneToOne.dash = "4 4";
  oneToOne.width = 1.2;
  oneToOne.className = "one-to-one";
  p.series.push_back(oneToOne);
  p.legend.push_back({"1:1", "#111111", true, "4 4", Shape::None});
  return p;
}

}  // namespace

// Strength picture: measured Feff,max against the predicted strength.
std::string strengthPicture(const std::vector<TestSet>& sets, const Predictions& predictions) {
  return svgPicture("Strength: measured Feff,max against predicted Mu/L",
                    {scatter("force", "kN", sets, predictions, false)});
}

// Drift picture: only specimens flagged "both" are plotted.
std::string driftPicture(const std::vector<TestSet>& sets, const Predictions& predictions) {
  return svgPicture(
      "Drift capacity: measured against predicted (tests that lost 20 % of their strength both "
      "ways)",
      {scatter("drift", "%", sets, predictions, true)});
}

}  // namespace mphi

/*
 * For one model on one test set, summarise walks each specimen's predictions by that model and
 * appends one CSV row per pair to the results text. It also files measured-over-predicted ratios
 * into groups by failure type, by governing mode and for the ASCE 41 drift, and counts the reasons
 * a prediction is missing. summaryMarkdown turns a ModelSummary into strength and drift tables
 * with those counts, and setMarkdown puts the set's heading above every summary. A ratio of 0
 * means none and leaves its CSV cells empty.
 */
#include "validation/summary.h"

#include <algorithm>
#include <cctype>

#include "textio/formatted.h"
#include "textio/number_text.h"
#include "textio/text_table.h"
#include "validation/statistics.h"

namespace mphi {

// The columns must stay in the order of the fields csvLine receives in summarise.
const char* const kResultsHeader =
    "tests,id,model,failure,drift_flag,status,end,Feff_max_kN,V_pred_kN,strength_ratio,"
    "drift_cap_pct,drift_pred_pct,drift_ratio\n";

// The three vectors stay parallel by index for the log correlation; callers only add a positive
// predicted drift.
void DriftRatios::add(double m, double p) {
  ratio.push_back(m / p);
  measured.push_back(m);
  predicted.push_back(p);
}

namespace {

// Why a specimen has no prediction of one kind, for the summary.
std::string missingReason(const Prediction& p, bool drift) {
  // Any status other than ok or one starting "too few" is given as it is, cut to 60 characters;
  // for strength, a "too few" status falls through to no peak moment.
  if (p.status != "ok" && p.status.rfind("too few", 0) != 0) return p.status.substr(0, 60);
  if (!drift) return "no peak moment";
  if (p.status.rfind("too few", 0) == 0) return "too few rows to idealise";
  // What remains is an ok status with no drift capacity.
  return "no flexural drift: no yield curvature (first yield not reached)";
}

std::string statisticsRow(const char* what, const RatioStatistics& s) {
  // An empty group still prints its label and a count of 0, keeping the table's seven columns.
  if (s.count == 0) return formatted("| %s | 0 | | | | | |\n", what);
  return formatted("| %s | %d | %.3f | %.3f | %.2f | %.2f | %.2f |\n", what, s.count, s.mean, s.cov,
                   s.median, s.min, s.max);
}

std::string driftRow(const std::string& what, const DriftRatios& d) {
  const RatioStatistics s = statisticsOf(d.ratio);
  // Ratios under 0.5 are predictions over twice the measurement: measured 2 %, predicted 5 % gives
  // 0.4, counted.
  const long over = std::count_if(d.ratio.begin(), d.ratio.end(), [](double r) { return r < 0.5; });
  if (s.count == 0) return "| " + what + " | 0 | | | | |\n";
  return formatted("| %s | %d | %.2f | %.2f | %.2f | %ld (%.0f %%) |\n", what.c_str(), s.count,
                   s.median, s.logStd, logCorrelation(d.measured, d.predicted), over,
                   100.0 * over / s.count);
}

}  // namespace

// The model's rows of the results file, and its summary.
ModelSummary summarise(const ModelEntry& m, const TestSet& set, const Predictions& predictions,
                       std::string& results) {
  ModelSummary sum;
  sum.model = &m;
  sum.tests = set.name;
  for (const Specimen& s : set.specimens) {
    for (const Prediction& p : predictionsOf(predictions, s.id)) {
      if (p.model != &m) continue;
      // Feff,max of 120 kN against a predicted 100 kN gives 1.2.
      const double sr = p.strength > 0 ? s.feffMaxKn / p.strength : 0;
      // Drift is compared only for tests that lost 20 % both ways and have a positive measured
      // capacity.
      const bool driftKnown = s.driftFlag == "both" && s.driftCapPct > 0;
      const double dr = driftKnown && p.driftPct > 0 ? s.driftCapPct / p.driftPct : 0;
      results +=
          csvLine({set.name, s.id, m.name, s.failure, s.driftFlag, p.status, p.end,
                   doubleText(s.feffMaxKn), sr > 0 ? doubleText(p.strength) : "",
                   sr > 0 ? doubleText(sr) : "", doubleText(s.driftCapPct),
                   p.driftPct > 0 ? doubleText(p.driftPct) : "", dr > 0 ? doubleText(dr) : ""}) +
          "\n";
      // Counts every prediction with a mode, including tests whose measured drift cannot be
      // compared.
      if (!p.mode.empty()) ++sum.governing[p.mode];
      if (sr > 0) {
        sum.strength[s.failure].push_back(sr);
        sum.strength["All"].push_back(sr);
      } else {
        ++sum.noStrength[missingReason(p, false)];
      }
      // A test without a usable measured drift adds nothing to the drift groups or to noDrift.
      if (!driftKnown) continue;
      // The ASCE ratio is filed whether or not the model's own drift exists.
      if (p.asceDriftPct > 0) {
        for (DriftRatios* d : {&sum.standard, &sum.standardByFailure[s.failure]}) {
          d->add(s.driftCapPct, p.asceDriftPct);
        }
      }
      if (dr > 0) {
        // dr > 0 implies a drift capacity and so a non-empty mode for byMode.
        for (DriftRatios* d : {&sum.drift, &sum.byMode[p.mode], &sum.byFailure[s.failure]}) {
          d->add(s.driftCapPct, p.driftPct);
        }
      } else {
        ++sum.noDrift[missingReason(p, true)];
      }
    }
  }
  return sum;
}

std::string summaryMarkdown(const ModelSummary& sum) {
  std::string heading = sum.model->words;
  // Only the first byte is raised; the cast to unsigned char keeps toupper defined for bytes above
  // 127.
  heading[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(heading[0])));
  std::string t = "### " + heading + "\n\n";
  t += "| Feff,max / (Mu/L) | n | mean | CoV | median | min | max |\n";
  t += "|---|---|---|---|---|---|---|\n";
  for (const char* group : {"Flexure", "Flexure-Shear", "All"}) {
    // A failure type with no ratios passes an empty vector and gets the count-0 row.
    t += statisticsRow(group, statisticsOf(sum.strength.count(group) ? sum.strength.at(group)
                                                                     : std::vector<double>{}));
  }
  t += "\n| measured / predicted drift capacity, tests that lost 20 % both ways | n | median | "
       "log-standard deviation | log correlation | over-predicted > 2x "
       "|\n|---|---|---|---|---|---|\n";
  t += driftRow("all", sum.drift);
  for (const auto& [mode, d] : sum.byMode) t += driftRow("governed by " + mode, d);
  for (const auto& [failure, d] : sum.byFailure) t += driftRow("tests failing in " + failure, d);
  // ASCE rows appear only when some test received a standard drift.
  if (!sum.standard.ratio.empty()) {
    t += driftRow("ASCE 41-17 theta_y + a, all", sum.standard);
    for (const auto& [failure, d] : sum.standardByFailure) {
      t += driftRow("ASCE 41-17 theta_y + a, tests failing in " + failure, d);
    }
  }
  t += "\nWhat governs the capacity, over every test that has one:";
  for (const auto& [mode, count] : sum.governing) t += formatted(" %s %d;", mode.c_str(), count);
  t += "\n\n";
  // The sentence appears only when nothing lacks strength; drift reasons are still listed below.
  if (sum.noStrength.empty()) t += "Every test has a strength prediction.\n";
  // Strength reasons come first, then drift reasons, each map in key order.
  for (const auto* missing : {&sum.noStrength, &sum.noDrift}) {
    for (const auto& [why, count] : *missing) {
      t += formatted("No %s prediction: %d (%s).\n",
                     missing == &sum.noStrength ? "strength" : "drift", count, why.c_str());
    }
  }
  return t + "\n";
}

std::string setMarkdown(const TestSet& set, const std::vector<ModelSummary>& summaries) {
  // The heading's kind follows spiralSet, which looks at the first specimen only.
  std::string t =
      formatted("## %zu laboratory tests of %s (%s)\n\n", set.specimens.size(),
                spiralSet(set) ? "circular columns with spirals" : "rectangular tied columns",
                set.name.c_str());
  for (const ModelSummary& s : summaries) t += summaryMarkdown(s);
  return t;
}

}  // namespace mphi

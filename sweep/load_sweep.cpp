/*
 * Runs one admitted section at many axial loads and reports the results. defaultLoads spreads
 * evenly spaced loads from a tension end to a compression end. sweepLoads analyses every load on
 * worker threads, and each job writes only its own slot of a vector sized beforehand. sweepTable
 * and sweepCsv print one row per load from that vector. sweepWarnings merges the loads' warnings
 * so that one raised by every load appears once, without a load prefix.
 */
#include "sweep/load_sweep.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "figures/curve_figures.h"
#include "frontend/parallel.h"
#include "model/results.h"
#include "textio/number_text.h"

namespace mphi {
namespace {

// Nearer pure tension the specified model's curves have a handful of rows.
constexpr float kTensionShare = 0.8f;      // of the steel's tensile capacity As fy
// A share below 1 keeps the highest default load under Po itself.
constexpr float kCompressionShare = 0.9f;  // of the squash load Po

}  // namespace

std::vector<float> defaultLoads(const SectionData& s, int count, const Units& units,
                                const Analysis& analysis) {
  // The step below divides by count - 1, so a single load would divide by zero; the assert is
  // checked only in builds without NDEBUG.
  assert(count >= 2 && "a sweep runs from the tension end to the compression end");
  const double As = requestedSteelArea(s, analysis);
  const double Po = squashLoad(s, grossArea(s, analysis.shape), As);
  // Tension is negative, so the sweep runs upward from low to high; with count 3, low -100 and
  // high 400 it gives -100, 150 and 400, before rounding.
  const double low = -static_cast<double>(kTensionShare) * As * s.fy;
  const double high = kCompressionShare * Po;
  std::vector<float> loads;
  for (int i = 0; i < count; ++i) {
    // To the hundredth of a ton (or kN), so that each prints as the number
    // it is.
    const double load = units.in(Quantity::Force, low + (high - low) * i / (count - 1));
    // Rounds to two decimals in the display unit: 123.456 becomes 12345.6, rounds to 12346, and
    // ends as 123.46; std::round takes halves away from zero.
    const double rounded = std::round(load * 100) / 100;
    // In base units the rounded value passes through its decimal text and strtof, so the stored
    // float is the one that text would parse to; otherwise loadOf works from the rounded figure in
    // the chosen units.
    loads.push_back(units.base() ? std::strtof(doubleText(rounded).c_str(), nullptr)
                                 : loadOf(rounded, units));
  }
  return loads;
}

std::vector<LoadResult> sweepLoads(const Admitted& section, const std::vector<float>& loads,
                                   int jobs, const std::function<void(std::size_t)>& done) {
  // Sized before the jobs start, so each job writes only results[i] and no job grows the vector
  // while another runs.
  std::vector<LoadResult> results(loads.size());
  runInParallel(
      loads.size(), jobs,
      [&](std::size_t i) {
        LoadResult& l = results[i];
        // Set before admission so that a refused load still shows its P0 in the table and
        // warnings.
        l.P0 = loads[i];
        // The section is checked again at this load, and here the load may be refused.
        const Admission at = atLoad(section, loads[i]);
        if (const Admitted* a = admitted(at)) {
          l.result = analyse(*a);
          return;
        }
        // For a refused load nothing is analysed: the result keeps only the model, the section
        // with this P0 and the analysis, so it has no curve.
        l.refusal = *refusal(at);
        l.result.model = &section.model();
        l.result.section = section.section();
        l.result.section.P0 = loads[i];
        l.result.analysis = section.analysis();
      },
      done);
  return results;
}

TextTable sweepTable(const std::vector<LoadResult>& loads, const ModelEntry& model,
                     const Units& units) {
  TextTable table;
  // Three fixed columns come first, and the model's own result columns follow them.
  table.header = {"load", "P0_" + units.key(Quantity::Force), "status"};
  const std::vector<std::string> columns = resultHeader(model, units);
  table.header.insert(table.header.end(), columns.begin(), columns.end());
  for (std::size_t i = 0; i < loads.size(); ++i) {
    const LoadResult& l = loads[i];
    // Load numbers count from 1; the status cell holds the refusal message in place of the
    // result's status.
    std::vector<std::string> cells = {
        std::to_string(i + 1), loadText(l.P0, units),
        l.refusal ? l.refusal->message : resultStatus(l.result, units)};
    const std::vector<std::string> result =
        l.refusal ? std::vector<std::string>(columns.size()) : resultCells(l.result, model, units);
    cells.insert(cells.end(), result.begin(), result.end());
    table.rows.push_back(std::move(cells));
  }
  return table;
}

std::string sweepCsv(const std::vector<LoadResult>& loads, const ModelEntry& model,
                     const Units& units) {
  return csvOf(sweepTable(loads, model, units));
}

std::vector<Warning> sweepWarnings(const std::vector<LoadResult>& loads, const Units& units) {
  std::vector<Warning> out;
  // A warning counts as shared only when every load carries one with the same text, whatever its
  // field; with no loads the loop below never runs.
  auto everywhere = [&loads](const Warning& w) {
    return std::all_of(loads.begin(), loads.end(), [&w](const LoadResult& l) {
      return std::any_of(l.result.warnings.begin(), l.result.warnings.end(),
                         [&w](const Warning& o) { return o.text == w.text; });
    });
  };
  // The first pass keeps, in the first load's order, the shared warnings; warnings on P0 are left
  // out because the loads are the sweep's own.
  for (const Warning& w : loads.empty() ? std::vector<Warning>{} : loads.front().result.warnings) {
    if (w.field != "P0" && everywhere(w)) out.push_back(w);
  }
  for (std::size_t i = 0; i < loads.size(); ++i) {
    for (const Warning& w : loads[i].result.warnings) {
      // The second pass skips what the first kept and any P0 warning, and tags each remaining
      // warning with its load's number and P0.
      if (w.field == "P0" || everywhere(w)) continue;
      out.push_back({w.field, "load " + std::to_string(i + 1) +
                                  " (P0 = " + loadText(loads[i].P0, units) + " " +
                                  units.text(Quantity::Force) + "): " + w.text});
    }
  }
  return out;
}

}  // namespace mphi

/*
 * Checks each model summary against the bands file. The file is read as CSV, and its first record
 * is the header that names the columns. For every summary, the row whose tests and model columns
 * match is looked up. The summary's strength mean over its "All" list and its drift median are
 * then compared with that row's low and high columns. A line is added to `outside` for each
 * statistic that falls outside its band. Reading or lookup failures return false, while values
 * outside their bands still return true, so the caller must inspect `outside`.
 */
#include "validation/bands.h"

#include <cstdlib>

#include "textio/csv_reader.h"
#include "textio/formatted.h"
#include "validation/statistics.h"

namespace mphi {
namespace {

// The cell under column `name`, or empty when the header has no such column or the row is too
// short to reach it.
std::string cellOf(const std::vector<std::string>& header, const std::vector<std::string>& row,
                   const std::string& name) {
  for (std::size_t i = 0; i < header.size() && i < row.size(); ++i) {
    if (header[i] == name) return row[i];
  }
  return {};
}

// An empty cell reads as 0, and so does text that strtod cannot parse, so a missing band edge
// becomes 0.
double numberOf(const std::string& text) {
  return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}

}  // namespace

bool outsideBands(const std::string& path, const std::string& bytes,
                  const std::vector<ModelSummary>& summaries, std::string& outside,
                  std::string& error) {
  std::vector<std::vector<std::string>> records;
  std::string reason;
  // An unreadable file and a file with no records are both refused, because without records[0]
  // there is no header to look columns up by.
  if (!readCsv(bytes, false, records, reason) || records.empty()) {
    error = path + ": " + (reason.empty() ? "no header row" : reason);
    return false;
  }
  const std::vector<std::string>& h = records[0];
  outside.clear();
  for (const ModelSummary& sum : summaries) {
    const std::vector<std::string>* band = nullptr;
    // The loop does not stop at the first match, so when the file has duplicate rows for the same
    // tests and model, the last one is used.
    for (std::size_t i = 1; i < records.size(); ++i) {
      if (cellOf(h, records[i], "tests") == sum.tests &&
          cellOf(h, records[i], "model") == sum.model->name) {
        band = &records[i];
      }
    }
    if (band == nullptr) {
      error = path + ": no band for the " + sum.model->words + " on " + sum.tests;
      return false;
    }
    const auto all = sum.strength.find("All");
    // A summary with neither an "All" strength list nor any drift ratios had no tests, so it is
    // skipped rather than judged against its band.
    if (all == sum.strength.end() && sum.drift.ratio.empty()) continue;  // no tests
    const struct {
      const char* what;
      double value;
      const char *low, *high;
    } checks[] = {
        {"strength mean",
         statisticsOf(all == sum.strength.end() ? std::vector<double>{} : all->second).mean,
         "strength_low", "strength_high"},
        {"drift median", statisticsOf(sum.drift.ratio).median, "drift_low", "drift_high"}};
    // Both edges are inclusive. For example, a drift median of 1.300 against drift_low 0.55 and
    // drift_high 1.25 adds a line, while a median of exactly 1.25 does not.
    for (const auto& c : checks) {
      const double low = numberOf(cellOf(h, *band, c.low)),
                   high = numberOf(cellOf(h, *band, c.high));
      // Written as a negation so that a NaN statistic fails both comparisons and is reported as
      // outside its band.
      if (!(c.value >= low && c.value <= high)) {
        outside += formatted("%s on %s: %s %.3f is outside its band %g to %g\n", sum.model->words,
                             sum.tests.c_str(), c.what, c.value, low, high);
      }
    }
  }
  // This returns true even when `outside` has lines: only unreadable bands or a missing band give
  // false.
  return true;
}

}  // namespace mphi

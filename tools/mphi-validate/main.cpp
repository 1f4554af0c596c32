// mphi-validate (make validate): every laboratory column test of each
// TESTS.csv through every model that takes its shape, the cantilever's
// length as the drift length; how close each model comes to the measured
// strength and drift capacity as a table, a results file and two
// pictures. It fails when a model's strength mean or drift median on a
// file of tests leaves its band in BANDS.csv.
#include <iostream>
#include <string>
#include <vector>

#include "frontend/command_line.h"
#include "frontend/input_file.h"
#include "frontend/output_file.h"
#include "frontend/parallel.h"
#include "frontend/tool_status.h"
#include "validation/bands.h"
#include "validation/validation_run.h"

namespace {

constexpr char kTool[] = "mphi-validate";

int fail(const std::string& message, int status) {
  return mphi::failWith(kTool, message, status);
}

struct Wanted {
  std::string bands, out;
  std::vector<std::string> tests;
  int jobs = mphi::defaultJobs();
};

// A file's bytes, or false with the line that says why not.
bool readInput(const std::string& path, std::string& bytes, std::string& error) {
  std::string reason;
  if (mphi::readWholeFile(path, bytes, reason)) return true;
  error = "cannot open " + path + ": " + reason;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Runs every laboratory column test of each TESTS.csv through every model that takes it,\n"
      "writes OUTDIR/results.csv, summary.md, strength.svg and drift.svg, and prints the\n"
      "summary.\n"
      "Exit status: 0 every model within its bands; 1 a model left its band, or a file could\n"
      "not be written; 2 bad arguments or a file that cannot be read.",
      kTool};
  Wanted w;
  app.add_option("BANDS.csv", w.bands, "the bands of each model on each file of tests")->required();
  app.add_option("OUTDIR", w.out, "where the results go")->required();
  app.add_option("TESTS.csv", w.tests, "files of laboratory tests")->required();
  app.add_option("--jobs", w.jobs, "threads (default: the machine's cores)")
      ->check(CLI::Range(1, 1024));
  mphi::addVersion(app, kTool);
  if (int status = mphi::parseCommandLine(app, argc, argv, kTool); status >= 0) return status;

  std::vector<mphi::TestSet> sets(w.tests.size());
  std::string bytes, bands, error;
  for (std::size_t k = 0; k < sets.size(); ++k) {
    if (!readInput(w.tests[k], bytes, error) ||
        !mphi::parseTestSet(w.tests[k], bytes, sets[k], error)) {
      return fail(error, mphi::kExitUsage);
    }
  }
  if (!readInput(w.bands, bands, error)) return fail(error, mphi::kExitUsage);
  const mphi::ValidationRun run = mphi::validate(sets, w.jobs);
  mphi::Outputs outputs{kTool};
  if (const std::string why = mphi::makeDirectories(w.out); !why.empty()) {
    return fail("cannot make " + w.out + ": " + why, mphi::kExitWriteFailed);
  }
  mphi::writeOutput(outputs, w.out + "/results.csv", run.results);
  mphi::writeOutput(outputs, w.out + "/summary.md", run.summary);
  mphi::writeOutput(outputs, w.out + "/strength.svg", run.strengthSvg);
  mphi::writeOutput(outputs, w.out + "/drift.svg", run.driftSvg);
  std::cout << run.summary;
  std::string outside;
  if (!mphi::outsideBands(w.bands, bands, run.summaries, outside, error)) {
    return fail(error, mphi::kExitUsage);
  }
  if (!outside.empty()) {
    std::cerr << outside;
    return fail("a model left its band (" + w.bands + ")", mphi::kExitOutsideBands);
  }
  return outputs.status;
}

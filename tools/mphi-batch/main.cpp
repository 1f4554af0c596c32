// mphi-batch: a table of sections in, a table of results out; each row
// analysed as mphi analyses it, in process and in parallel.
#include <iostream>
#include <string>

#include "batch/batch_run.h"
#include "frontend/command_line.h"
#include "frontend/input_file.h"
#include "frontend/output_file.h"
#include "frontend/parallel.h"
#include "frontend/progress.h"
#include "frontend/tool_status.h"

namespace {

// The name placed before every message and handed to Outputs, parseCommandLine and addVersion.
constexpr char kTool[] = "mphi-batch";

// Prints the message under the tool's name and returns `status`, so main can return the call
// directly.
int fail(const std::string& message, int status) {
  return mphi::failWith(kTool, message, status);
}

// An empty string means the option was not given, and the code relies on that. No --csv sends the
// results to standard output, no --out writes no SECTION files, and no --csv-dialect follows the
// table's own dialect.
struct Wanted {
  std::string table, csv, outDir, loads, dialect;
  int jobs = mphi::defaultJobs();
  mphi::AnalysisOptions analysis;
};

void addOptions(CLI::App& app, Wanted& w) {
  app.add_option("TABLE.csv", w.table, "the table of sections")->required();
  app.add_option("--csv", w.csv, "write the results here instead of standard output")
      ->type_name("RESULTS.csv");
  app.add_option("--out", w.outDir, "write DIR/<id>/SECTION for every row of mphi's own model")
      ->type_name("DIR");
  app.add_option("--loads", w.loads,
                 "run every row at each load (tons; kN with --units si) in place of its P0")
      ->type_name("P1,P2,...");
  // IsMember lets only "comma" or "semicolon" through, so in main any dialect that is not
  // "semicolon" means commas.
  app.add_option("--csv-dialect", w.dialect,
                 "write the results comma-separated with decimal points, or semicolon-separated "
                 "with decimal commas (default: as the table is written)")
      ->check(CLI::IsMember({"comma", "semicolon"}))
      ->type_name("comma|semicolon");
  // The thread count is checked to lie between 1 and 1024 before it reaches the request.
  app.add_option("--jobs", w.jobs, "threads (default: the machine's cores)")
      ->check(CLI::Range(1, 1024));
  mphi::addAnalysisOptions(app, w.analysis);
  mphi::addVersion(app, kTool);
}

// "2 of 7 rows refused: data rows 2, 5; see the status column in out.csv".
std::string refusedLine(const Wanted& w, const mphi::BatchResult& result) {
  // At most the first 20 refused row numbers are listed. The total comes from `refused` and the
  // row count from `tableRows`, and each picks singular or plural on its own.
  std::string rows;
  for (std::size_t i = 0; i < result.refusedRows.size() && i < 20; ++i) {
    rows += (i == 0 ? "" : ", ") + std::to_string(result.refusedRows[i]);
  }
  // Any rows past the twentieth are replaced by ", ...".
  if (result.refusedRows.size() > 20) rows += ", ...";
  const std::size_t all = result.tableRows;
  return std::to_string(result.refused) + " of " + std::to_string(all) +
         (all == 1 ? " row" : " rows") + " refused: data " +
         (result.refused == 1 ? "row " : "rows ") + rows + "; see the status column in " +
         (w.csv.empty() ? "the results" : w.csv);
}

// The SECTION files, then the results in `separator`'s dialect.
int writeResults(const Wanted& w, const mphi::BatchResult& result, char separator) {
  // Outputs keeps a status across every write below, so one failed write does not stop the later
  // writes.
  mphi::Outputs out{kTool};
  for (const mphi::SectionFileOut& s : result.sections) {
    // The SECTION files stop at the first one that cannot be written, but the results table is
    // still written.
    if (!mphi::writeInFolder(out, w.outDir + "/" + s.folder, "SECTION", s.bytes)) break;
  }
  const std::string csv = mphi::csvOf(result.table, separator);
  if (w.csv.empty()) {
    mphi::printOutput(out, "the results", csv);
  } else {
    mphi::writeOutput(out, w.csv, csv);
  }
  // A failed write takes precedence over refused rows: its status is returned and the refusal line
  // is not printed.
  if (out.status != 0) return out.status;
  if (result.refused == 0) return 0;
  std::cerr << kTool << ": " << refusedLine(w, result) << "\n";
  // Every write succeeded but some rows were refused, so the count goes to standard error and the
  // status is 3.
  return mphi::kExitRowsRefused;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Analyses every row of TABLE.csv as mphi analyses the 22 values made of it, and writes\n"
      "the table's columns, a status and the result columns of mphi-sweep for each row.\n"
      "Required columns, in any order, in mphi's units: b, h, dcm, clearb1cm, dbcm, sccm, fc,\n"
      "fy, fsy, Es, P0, r; an optional id names each row's folder under --out. Optional\n"
      "model, bars_face, bars_side and L columns set a row's model, explicit bars and column\n"
      "length in place of the options; L is in the length of --units (cm; m with t-m or si)\n"
      "or in the unit its name gives (L_mm).\n"
      "The results are written as the table is (commas, or semicolons with decimal commas)\n"
      "unless --csv-dialect says otherwise.\n"
      "Exit status: 0 every row ran; 3 some row was refused (its status says why, and a line\n"
      "on standard error counts them); 2 the table cannot be read or bad arguments; 1 a file\n"
      "could not be written.",
      kTool};
  Wanted w;
  addOptions(app, w);
  // A non-negative status ends the run, for example after help, version or a bad option. A
  // negative value carries on.
  if (int status = mphi::parseCommandLine(app, argc, argv, kTool); status >= 0) return status;

  mphi::BatchRequest request;
  std::string error;
  // The analysis options become the request that each row is run with. Options that cannot be
  // combined give status 2.
  if (!mphi::requestOf(w.analysis, request.request, error)) return fail(error, mphi::kExitUsage);
  request.units = mphi::unitsOf(w.analysis);
  // Loads are converted with the units of --units. They are only read when --loads was given, and
  // otherwise each row keeps its own P0.
  if (!w.loads.empty() && !mphi::loadsOption(w.loads, request.units, request.loads, error)) {
    return fail(error, mphi::kExitUsage);
  }
  std::string bytes, reason;
  if (!mphi::readWholeFile(w.table, bytes, reason)) {
    return fail("cannot open " + w.table + ": " + reason, mphi::kExitUsage);
  }
  // A table that parses but reports an error, such as a missing required column, is refused with
  // status 2 before any row runs.
  const mphi::SectionTable table = mphi::parseSectionTable(bytes);
  if (!table.error.empty()) return fail(w.table + ": " + table.error, mphi::kExitUsage);

  // With no --csv-dialect the table's own decimal comma is kept; with the option, "semicolon"
  // alone selects decimal commas.
  request.decimalComma = w.dialect.empty() ? table.decimalComma : w.dialect == "semicolon";
  request.sectionFiles = !w.outDir.empty();
  request.jobs = w.jobs;
  // The progress total comes from analysesOf for this table and request, and the callback below
  // counts toward it.
  const mphi::Progress progress = mphi::startProgress("sections", mphi::analysesOf(table, request));
  // Captures `progress` by reference; this is valid because progress outlives runBatch, which the
  // call below waits for.
  request.done = [&progress](std::size_t done) { mphi::showProgress(progress, done); };
  const mphi::BatchResult result = mphi::runBatch(table, request);
  // Progress is closed before any results or the refusal line are written.
  mphi::endProgress(progress);
  // Semicolons go with decimal commas and commas with decimal points, so a number's comma never
  // clashes with the separator.
  return writeResults(w, result, request.decimalComma ? ';' : ',');
}

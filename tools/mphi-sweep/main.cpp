// mphi-sweep: one section at many axial loads, in process and in parallel;
// a table of capacities and ductilities per load, the P-M interaction
// diagram and the curves.
#include <iostream>
#include <string>

#include "frontend/command_line.h"
#include "frontend/output_file.h"
#include "frontend/parallel.h"
#include "frontend/progress.h"
#include "frontend/section_source.h"
#include "frontend/tool_status.h"
#include "model/model_table.h"
#include "section_file/section_writer.h"
#include "sweep/interaction_svg.h"
#include "sweep/load_sweep.h"

namespace {

// The name placed before every message and handed to Outputs, parseCommandLine and addVersion.
constexpr char kTool[] = "mphi-sweep";

// Prints the message under the tool's name and returns `status` so main can return it.
int fail(const std::string& message, int status) {
  return mphi::failWith(kTool, message, status);
}

// `input` defaults to "-", standard input. `count` sets how many loads are generated when --loads
// is absent.
struct Wanted {
  std::string input = "-", loads, outDir, csv, svg, curves;
  std::vector<std::string> design;
  int count = 21;
  int jobs = mphi::defaultJobs();
  mphi::AnalysisOptions analysis;
};

void addOptions(CLI::App& app, Wanted& w) {
  // The positional and --input fill the same field and exclude each other, so only one of them can
  // set it.
  auto* positional = app.add_option("INPUT", w.input, "the 22 input values, as for mphi");
  // As mphi-report takes them: the same option for the same thing.
  app.add_option("--input", w.input, "the same, as mphi-report takes it (- for standard input)")
      ->type_name("FILE")
      ->excludes(positional);
  auto* loads =
      app.add_option("--loads", w.loads, "the loads, comma-separated (tons; kN with --units si)")
          ->type_name("P1,P2,...");
  // --count excludes --loads, and a sweep needs at least two loads.
  app.add_option("--count", w.count, "evenly spaced loads from -0.8 As fy to 0.9 Po (default 21)")
      ->check(CLI::Range(2, 100000))
      ->excludes(loads);
  app.add_option("--out", w.outDir, "write DIR/load-NN/SECTION for every load")->type_name("DIR");
  app.add_option("--csv", w.csv, "write the table here instead of standard output")
      ->type_name("FILE");
  app.add_option("--svg", w.svg, "draw the P-M interaction diagram")->type_name("FILE");
  // The option may be repeated, and each occurrence adds one "P,M" item.
  app.add_option("--design", w.design,
                 "lay a design point (axial load, moment) over the diagram; may be repeated")
      ->type_name("P,M");
  app.add_option("--curves-svg", w.curves, "draw the M-phi curves of every load")
      ->type_name("FILE");
  app.add_option("--jobs", w.jobs, "threads (default: the machine's cores)")
      ->check(CLI::Range(1, 1024));
  mphi::addAnalysisOptions(app, w.analysis);
  mphi::addVersion(app, kTool);
}

// The design points of --design in tons and centimetres; false with the
// item that is not a pair of numbers.
bool designOf(const Wanted& w, const mphi::Units& units, std::vector<mphi::DesignPoint>& design,
              std::string& bad) {
  // Each item is parsed with empty units, so its numbers are taken as given and then converted
  // once through `units`. An item with anything but two numbers, such as "5" or "1,2,3", is
  // rejected whole.
  for (const std::string& item : w.design) {
    std::vector<float> pair;
    if (!mphi::parseLoads(item, {}, pair, bad) || pair.size() != 2) {
      bad = item;
      return false;
    }
    design.push_back(
        {units.from(mphi::Quantity::Force, pair[0]), units.from(mphi::Quantity::Moment, pair[1])});
  }
  return true;
}

// SECTION of every load, the table and the pictures.
int writeResults(const Wanted& w, const mphi::SectionData& section,
                 const std::vector<mphi::LoadResult>& results, const mphi::ModelEntry& model,
                 const mphi::Units& units, const std::vector<mphi::DesignPoint>& design) {
  mphi::Outputs out{kTool};
  for (std::size_t i = 0; !w.outDir.empty() && i < results.size(); ++i) {
    // Folders are numbered from 1, and the name is built from the number and the total number of
    // loads.
    const std::string folder = w.outDir + "/" + mphi::loadFolder(i + 1, results.size());
    const mphi::SectionResult& r = results[i].result;
    // A refused load still has a row in the table and a point in the pictures, but it gets no
    // SECTION folder.
    if (results[i].refusal) continue;  // no curve, no SECTION
    // SECTION files stop at the first one that cannot be written; the table and pictures are still
    // written.
    if (!mphi::writeInFolder(out, folder, "SECTION", mphi::sectionText(r.section, r.curve))) break;
  }
  const std::string csv = mphi::sweepCsv(results, model, units);
  if (w.csv.empty()) {
    mphi::printOutput(out, "the table", csv);
  } else {
    mphi::writeOutput(out, w.csv, csv);
  }
  if (!w.svg.empty()) {
    mphi::writeOutput(out, w.svg, mphi::interactionSvg(section, results, units, design));
  }
  if (!w.curves.empty()) {
    mphi::writeOutput(out, w.curves, mphi::curvesSvg(section, results, units));
  }
  // A failed write is recorded in `out`; the status it left is returned.
  return out.status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Runs the section of INPUT (the 22 values mphi reads; standard input when absent or -)\n"
      "at many axial loads, in place of its P0, and writes one line per load: a status, how\n"
      "the curve ended, first yield, the peak and ultimate points and mphi-report's figures\n"
      "(units T, cm, or as --units says).\n"
      "Exit status: 0 done; 1 a file could not be written; 2 bad arguments; for bad input\n"
      "mphi's own status (24, 59, 64, 39, or 65 for section data the analysis refuses).",
      kTool};
  Wanted w;
  addOptions(app, w);
  if (int status = mphi::parseCommandLine(app, argc, argv, kTool); status >= 0) return status;

  mphi::Request request;
  std::string error;
  // The request carries the chosen model that the checks below read; options that cannot be
  // combined give status 2.
  if (!mphi::requestOf(w.analysis, request, error)) return fail(error, mphi::kExitUsage);
  const mphi::Units units = mphi::unitsOf(w.analysis);
  std::vector<float> loads;
  // Loads are converted with the units of --units and are only read when --loads was given.
  if (!w.loads.empty() && !mphi::loadsOption(w.loads, units, loads, error)) {
    return fail(error, mphi::kExitUsage);
  }
  std::vector<mphi::DesignPoint> design;
  std::string bad;
  // All argument checks come before the input is read, so a bad --design or --out needs no
  // analysis.
  if (!designOf(w, units, design, bad)) {
    return fail("--design: \"" + bad + "\" is not P,M (an axial load and a moment)",
                mphi::kExitUsage);
  }
  const mphi::ModelEntry& model = *request.model;
  if (!model.writesSection && !w.outDir.empty()) {
    return fail(std::string("--out: the ") + model.words + " writes no SECTION", mphi::kExitUsage);
  }
  // Reading and admitting the input can fail with mphi's own statuses, which are passed on
  // unchanged.
  const mphi::SectionSource source = mphi::readSectionSource(w.input);
  if (source.status != 0) return fail(source.error, source.status);
  const std::string name = w.input == "-" ? "standard input" : w.input;
  const mphi::ToolAdmission in = mphi::admitInput(source, request, w.analysis, name);
  if (!in.admitted) return fail(in.error, in.status);
  const mphi::Admitted& section = *in.admitted;
  // Without --loads, `count` loads are derived from the admitted section, for example the default
  // 21, so the range depends on the section and the analysis.
  if (loads.empty()) {
    loads = mphi::defaultLoads(section.section(), w.count, units, section.analysis());
  }

  // The progress total is the number of loads, and the callback reports each one as it finishes.
  const mphi::Progress progress = mphi::startProgress("loads", loads.size());
  // Runs the loads on `jobs` threads; the callback captures `progress` by reference, which stays
  // valid because the call returns before it ends.
  const std::vector<mphi::LoadResult> results = mphi::sweepLoads(
      section, loads, w.jobs, [&](std::size_t done) { mphi::showProgress(progress, done); });
  mphi::endProgress(progress);
  // Warnings from every load go out once, before any result is written.
  mphi::warnAll(kTool, mphi::sweepWarnings(results, units));
  return writeResults(w, section.section(), results, model, units, design);
}

// mphi-report: the figures of a moment-curvature curve, read from a SECTION
// file written by mphi or worked out in process from mphi's 22 values with
// any model: key points, idealisations with the curvature ductility and,
// for a column length, the drift; as text or JSON, with an SVG plot and a
// CSV table on request.
#include <iostream>
#include <string>

#include "frontend/command_line.h"
#include "frontend/input_file.h"
#include "frontend/output_file.h"
#include "frontend/section_source.h"
#include "frontend/tool_status.h"
#include "model/model_table.h"
#include "model/results.h"
#include "report/csv_export.h"
#include "section_file/section_reader.h"
#include "section_file/section_writer.h"

namespace {

// The name placed before every message and handed to Outputs, parseCommandLine and addVersion.
constexpr char kTool[] = "mphi-report";

// Prints the message under the tool's name and returns `status` so main can return it.
int fail(const std::string& message, int status) {
  return mphi::failWith(kTool, message, status);
}

// `file` defaults to "SECTION", and an empty `input` means that file is read. For the output
// paths, empty means nothing is written.
struct Wanted {
  std::string file = "SECTION", input;
  bool json = false;
  std::string svg, csv, out, hinge, opensees;
  mphi::AnalysisOptions analysis;
};

void addOptions(CLI::App& app, Wanted& w) {
  // FILE is an optional positional. Because --input excludes it, the parser refuses a command that
  // names both.
  auto* fileOption = app.add_option("FILE", w.file, "SECTION file written by mphi");
  app.add_option("--input", w.input, "the 22 input values, as for mphi (- for standard input)")
      ->type_name("IN")
      ->excludes(fileOption);
  mphi::addAnalysisOptions(app, w.analysis);
  app.add_option("--svg", w.svg, "also draw the curve as an SVG picture")->type_name("OUT.svg");
  app.add_option("--csv", w.csv, "also write the computed rows as CSV")->type_name("OUT.csv");
  // The requirement for --length is checked in main, once the options are parsed.
  app.add_option("--hinge", w.hinge,
                 "with --length: also write the plastic hinges (from the curve and from ASCE "
                 "41-17) as CSV")
      ->type_name("FILE.csv");
  app.add_option("--opensees", w.opensees,
                 "with --input, --model assessment and --length: also write the column as an "
                 "OpenSees model (fibre and lumped) with a pushover of each, in Python or Tcl by "
                 "the name's ending")
      ->type_name("FILE.py|FILE.tcl");
  // --out applies only with --input; main refuses it when a file is read.
  app.add_option("--out", w.out, "with --input and mphi's own model: write DIR/SECTION")
      ->type_name("DIR");
  app.add_flag("--json", w.json, "print one JSON object instead of the text");
  mphi::addVersion(app, kTool);
}

// The result of SECTION file `file`, or the status to exit with.
int readFile(const Wanted& w, const mphi::Request& request, mphi::SectionResult& r) {
  std::string text, reason;
  if (!mphi::readWholeFile(w.file, text, reason)) {
    return fail("cannot open " + w.file + ": " + reason, mphi::kExitUsage);
  }
  const mphi::ParsedSection parsed = mphi::parseSectionFile(text);
  if (!parsed.ok) {
    // Parse errors name the file and line, as in "SECTION:12: reason", and give status 2.
    return fail(w.file + ":" + std::to_string(parsed.errorLine) + ": " + parsed.error,
                mphi::kExitUsage);
  }
  // An empty `admitted` means the file was refused, and `in` then carries the message and the
  // status to exit with.
  std::optional<mphi::AdmittedFile> admitted;
  const mphi::ToolAdmission in = mphi::admitFileInput(parsed.file, request, w.analysis, admitted);
  if (!admitted) return fail(in.error, in.status);
  r = mphi::resultOfFile(*admitted);
  return -1;
}

// The result of the 22 values of --input, with DIR/SECTION written for
// --out, or the status to exit with.
int analyseInput(const Wanted& w, const mphi::Request& request, mphi::SectionResult& r,
                 mphi::Outputs& out) {
  // A failure to read the 22 values exits with the status the source reports, not always 2.
  const mphi::SectionSource source = mphi::readSectionSource(w.input);
  if (source.status != 0) return fail(source.error, source.status);
  // Names "-" as standard input in the messages that admission prints.
  const std::string name = w.input == "-" ? "standard input" : w.input;
  const mphi::ToolAdmission in = mphi::admitInput(source, request, w.analysis, name);
  if (!in.admitted) return fail(in.error, in.status);
  // This is checked only after the input is admitted, so bad input is reported before a misused
  // --out.
  if (!request.model->writesSection && !w.out.empty()) {
    return fail(std::string("--out: the ") + request.model->words + " writes no SECTION",
                mphi::kExitUsage);
  }
  r = mphi::analyse(*in.admitted);
  // A failed SECTION write is only recorded in `out`: the summary is still printed and main
  // returns that status at the end.
  if (!w.out.empty()) {
    mphi::writeInFolder(out, w.out, "SECTION", mphi::sectionText(r.section, r.curve));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Reads FILE (default SECTION), a results file written by mphi, or with --input works the\n"
      "curve out in process from the 22 values mphi reads, with the model --model names\n"
      "(default: mphi's own). Prints the section, first yield, peak, the ultimate point, how\n"
      "the curve ended, the idealisations with the curvature ductility, and with --length the\n"
      "drift, capacity, ASCE 41-17 parameters and plastic hinges of the column (a cantilever,\n"
      "or fixed at both ends with --bending double; units T, cm).\n"
      "Exit status: 0 done; 1 an output file could not be written; 2 bad arguments or file;\n"
      "for --input, mphi's own status for bad input (24, 59, 64, 39, or 65).",
      kTool};
  Wanted w;
  addOptions(app, w);
  if (int status = mphi::parseCommandLine(app, argc, argv, kTool); status >= 0) return status;

  // The request carries the chosen model, and the checks below read it.
  mphi::Request request;
  std::string error;
  if (!mphi::requestOf(w.analysis, request, error)) return fail(error, mphi::kExitUsage);
  // All these option checks run before any input is read, so a misused option costs no analysis.
  if (!w.hinge.empty() && w.analysis.length.empty()) {
    return fail("--hinge needs --length: a hinge is the column's", mphi::kExitUsage);
  }
  // The script language is chosen by the file name's ending, so a name that is neither .py nor
  // .tcl is refused.
  if (!w.opensees.empty() && !mphi::scriptLanguage(w.opensees)) {
    return fail("--opensees " + w.opensees + ": name a .py or a .tcl file", mphi::kExitUsage);
  }
  if (!w.opensees.empty() && w.analysis.length.empty()) {
    return fail("--opensees needs --length: the model is the column's", mphi::kExitUsage);
  }
  const mphi::ModelEntry& model = *request.model;
  // A model that cannot produce an OpenSees model is refused with its own explanation.
  if (!w.opensees.empty() && !model.openSees) {
    return fail(std::string("--opensees: ") + model.noOpenSees, mphi::kExitUsage);
  }
  const mphi::Units units = mphi::unitsOf(w.analysis);
  mphi::Outputs out{kTool};
  mphi::SectionResult r;
  // Without --input the curve comes from the SECTION file. That file only holds the curve of
  // mphi's own model, so another model, or --out, is refused.
  if (w.input.empty()) {
    if (!model.writesSection) {
      return fail(std::string("--model ") + model.name + " needs --input: SECTION holds the " +
                      mphi::sectionModel().words + "'s curve",
                  mphi::kExitUsage);
    }
    if (!w.out.empty()) return fail("--out needs --input", mphi::kExitUsage);
    if (int status = readFile(w, request, r); status >= 0) return status;
  } else if (int status = analyseInput(w, request, r, out); status >= 0) {
    return status;
  }
  // The heading is the file or input name; it opens the text summary and is passed to the OpenSees
  // script.
  const std::string heading = w.input.empty() ? w.file : w.input;
  std::optional<std::string> script;
  if (!w.opensees.empty()) {
    std::string why;
    // The script is built before anything is printed, so a failure exits with status 2 and leaves
    // no partial output.
    script = mphi::resultOpenSees(r, w.opensees, heading, kTool, why);
    if (!script) return fail("--opensees: " + why, mphi::kExitUsage);
  }
  // Warnings go out before the summary.
  mphi::warnAll(kTool, r.warnings);
  mphi::printOutput(out, "the summary",
                    w.json
                        ? mphi::resultJson(r, units)
                        : std::string(kTool) + ": " + heading + "\n" + mphi::resultText(r, units));
  // Each optional file is written even if an earlier write failed. Any failure is kept in `out`,
  // whose status main returns.
  if (!w.svg.empty()) mphi::writeOutput(out, w.svg, mphi::resultPlot(r, units));
  if (!w.csv.empty()) mphi::writeOutput(out, w.csv, mphi::csvText(r.reported.curve, units));
  if (!w.hinge.empty()) mphi::writeOutput(out, w.hinge, mphi::resultHingeCsv(r, units));
  if (script) mphi::writeOutput(out, w.opensees, *script);
  return out.status;
}

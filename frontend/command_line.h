// The tools' command lines: CLI11 with one-line errors and exit status 2.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "frontend/section_source.h"
#include "model/admission.h"
#include "section/units.h"
#include "textio/version.h"

namespace mphi {

// --model, --bars-face, --bars-side, --legs-b, --legs-h, --length,
// --bending, --shape, --bars, --transverse and --units: the same words for
// the same things in every tool, read by the one request parser.
struct AnalysisOptions {
  // As typed; empty when not given.
  std::string model, face, side, legsB, legsH, length, shape, circleBars, transverse, bending;
  std::string units = "t-cm";
};
void addAnalysisOptions(CLI::App& app, AnalysisOptions& options);
// What they ask for, admitted before any section is seen (the length in
// cm); false with the message, naming the option, when they cannot be read
// or the model cannot take them.
bool requestOf(const AnalysisOptions& options, Request& request, std::string& error);
Units unitsOf(const AnalysisOptions& options);
RequestFormat formatOf(const AnalysisOptions& options);

// The section read from a tool's input (`name` as messages call it)
// through the admission; on refusal, the status to exit with (65 for data
// the analysis refuses, 2 for a length that does not suit it) and the
// line: "IN: invalid section data: ...", "--length: L = 300 m is 857 times
// the section depth h = 0.35 m (...); --length is in m with --units si".
struct ToolAdmission {
  std::optional<Admitted> admitted;
  int status = 0;
  std::string error;
};
// A section written by name gives its own bars and ties; an option that
// gives one of them too is refused ("col.txt, line 4: shape is given here
// and by --shape: give it once").
ToolAdmission admitInput(const SectionSource& source, const Request& request,
                         const AnalysisOptions& options, const std::string& name);
// The same for a SECTION file read back.
ToolAdmission admitFileInput(const SectionCurve& file, const Request& request,
                             const AnalysisOptions& options, std::optional<AdmittedFile>& admitted);
// "--length: <why>; --length is in m with --units si".
std::string lengthLine(const Refusal& refusal, const AnalysisOptions& options);

// "P1,P2,..." in the units' force, each stored in tons as an input value
// would be; false with the first item that is not a finite number in `bad`.
bool parseLoads(const std::string& text, const Units& units, std::vector<float>& loads,
                std::string& bad);
// --loads: the same, false with its message: "--loads: \"x\" is not a finite
// load in T".
bool loadsOption(const std::string& text, const Units& units, std::vector<float>& loads,
                 std::string& error);

// Adds --version to `app`.
void addVersion(CLI::App& app, const std::string& tool);
// Parses; returns -1 to go on, or the status to exit with (0 after --help
// or --version, 2 after an error, named on one line of standard error).
int parseCommandLine(CLI::App& app, int argc, char** argv, const std::string& tool);

}  // namespace mphi

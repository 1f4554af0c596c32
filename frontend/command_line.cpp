/*
 * Defines the tools' shared command-line options and turns them into a checked request, units and
 * loads. Its error texts name the option, or the file and line, that caused the fault.
 * addAnalysisOptions registers the options on a CLI11 app. requestOf, admitInput and
 * admitFileInput pass the option texts on to the request parser and map each refusal to an exit
 * status and a message. parseCommandLine runs the parse and answers help, version and unknown
 * options; kExitUsage marks misused options, and kExitInvalidData marks refused section data.
 */
#include "frontend/command_line.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "frontend/tool_status.h"
#include "model/model_table.h"
#include "model/request_texts.h"
#include "textio/edit_distance.h"

namespace mphi {

void addAnalysisOptions(CLI::App& app, AnalysisOptions& o) {
  std::string models;
  // The --model help lists every model, and marks the first in the table as the default.
  for (const ModelEntry& m : modelTable()) {
    models += std::string(models.empty() ? "" : "; ") + m.name +
              (&m == &modelTable().front() ? " (default)" : "") + ": " + m.help;
  }
  app.add_option("--model", o.model, models)->check(CLI::IsMember(modelNames()));
  const std::string bars = barModelWords();
  auto* face = app.add_option("--bars-face", o.face,
                              bars +
                                  ": bars on each face across the bending direction, corners "
                                  "included (at least 2)")
                   ->type_name("N");
  app.add_option("--bars-side", o.side, bars + ": bars on each side face between the corners")
      ->type_name("M")
      ->needs(face);
  app.add_option("--legs-b", o.legsB,
                 "tie legs running parallel to b (default 2, one perimeter hoop; the mean where "
                 "crossties alternate)")
      ->type_name("N");
  app.add_option("--legs-h", o.legsH,
                 "tie legs running parallel to h, the bending direction, which carry the shear "
                 "(default 2)")
      ->type_name("N");
  app.add_option("--length", o.length,
                 "the column's clear length L for the drift (cm; m with --units t-m or si)")
      ->type_name("L");
  app.add_option("--bending", o.bending,
                 "single (default: a cantilever fixed at one end) or double (fixed at both ends: "
                 "two cantilevers of L/2)")
      ->type_name("single|double");
  app.add_option("--shape", o.shape,
                 "rectangular (default: b by h) or circular (a diameter D, given as both b and h "
                 "of the 22 values; the assessment model)")
      ->type_name("SHAPE");
  app.add_option("--bars", o.circleBars,
                 "a circular section's main bars, evenly round their circle (at least 4)")
      ->type_name("N");
  app.add_option("--transverse", o.transverse,
                 "what holds a circular core: spiral (default) or hoops, of dbcm at sccm")
      ->type_name("KIND");
  app.add_option("--units", o.units,
                 "units of what the tool prints and takes: t-cm (default: T, cm, T.cm, T/cm2), "
                 "t-m (T, m, T.m, T/m2) or si (kN, m, kN.m, MPa)")
      ->check(CLI::IsMember({"t-cm", "t-m", "si"}));
}

Units unitsOf(const AnalysisOptions& o) {
  Units u;
  // The units named by --units; the flag unitsNamed returns is not read here.
  unitsNamed(o.units, u);
  return u;
}

RequestFormat formatOf(const AnalysisOptions& o) {
  RequestFormat format;
  format.units = unitsOf(o);
  return format;
}

std::string lengthLine(const Refusal& refusal, const AnalysisOptions& o) {
  return "--length: " + refusal.message + "; --length is in " + unitsOf(o).text(Quantity::Length) +
         " with --units " + o.units;
}

namespace {

// The option that gives a part of the request.
std::string optionOf(const std::string& field) {
  // Only these two fields have options whose names differ from the field. Every other field maps
  // underscores to hyphens, so "legs_b" becomes "--legs-b".
  if (field == "L") return "--length";
  if (field == "n_bars") return "--bars";
  std::string option = "--" + field;
  std::replace(option.begin(), option.end(), '_', '-');
  return option;
}

// The options' texts as the request parser takes them.
RequestTexts textsOf(const AnalysisOptions& o) {
  // The braces fill RequestTexts in the order its members are declared, so this list must follow
  // that order.
  return {o.model, o.face,  o.side,       o.length,     o.legsB,
          o.legsH, o.shape, o.circleBars, o.transverse, o.bending};
}

// "col.txt, line 3" where a named section gave the field, else the name.
std::string placeOf(const SectionSource& source, const std::string& name,
                    const std::string& field) {
  // Falls back to the bare name when the section is not named, or when its file gave no line for
  // the field.
  if (!source.named) return name;
  const auto at = source.named->lines.find(field);
  return at == source.named->lines.end() ? name : name + ", line " + std::to_string(at->second);
}

// The request's texts a named section gave that an option gave too.
std::string givenTwice(const SectionSource& source, const AnalysisOptions& o,
                       const std::string& name) {
  // Requires a named section. Returns at the first field, in requestTextFields order, that both
  // the file and an option gave; an empty string means there is no clash.
  const RequestTexts& mine = source.named->typed.request;
  const RequestTexts options = textsOf(o);
  for (const RequestTextField& f : requestTextFields()) {
    if (!(mine.*f.text).empty() && !(options.*f.text).empty()) {
      const std::string field = f.name;
      return placeOf(source, name, field) + ": " + (field == "n_bars" ? "bars" : field) +
             " is given here and by " + optionOf(field) + ": give it once";
    }
  }
  return {};
}

}  // namespace

ToolAdmission admitInput(const SectionSource& source, const Request& request,
                         const AnalysisOptions& o, const std::string& name) {
  ToolAdmission out;
  // A double-given field is refused before admission, as a usage error.
  if (source.named) {
    out.error = givenTwice(source, o, name);
    if (!out.error.empty()) {
      out.status = kExitUsage;
      return out;
    }
  }
  const Admission a = [&] {
    // A raw section passes on whether --length was given; a named one takes the command line's
    // request and format over its own.
    if (!source.named) {
      return admit(ReadSection{source.section, request, formatOf(o), !o.length.empty(), {}});
    }
    TypedSection typed = source.named->typed;
    typed.base = request;
    typed.format = formatOf(o);
    return admit(typed);
  }();
  if (const Admitted* admitted = std::get_if<Admitted>(&a)) {
    out.admitted = *admitted;
    return out;
  }
  const Refusal& r = std::get<Refusal>(a);
  const bool length = r.stage == RefusalStage::Length;
  // A length refusal belongs to the --length option, so it is a usage error; any other refusal is
  // bad data.
  out.status = length ? kExitUsage : kExitInvalidData;
  // A value typed in the wrong unit is named where it was given, whatever
  // it made fail.
  const std::string& field = r.slip ? r.slip->field : r.fault.field;
  out.error = length ? lengthLine(r, o) : placeOf(source, name, field) + ": " + r.message;
  return out;
}

ToolAdmission admitFileInput(const SectionCurve& file, const Request& request,
                             const AnalysisOptions& o, std::optional<AdmittedFile>& admitted) {
  ToolAdmission out;
  const std::variant<AdmittedFile, Refusal> a =
      admitFile(file, request, formatOf(o), !o.length.empty());
  if (const Refusal* r = std::get_if<Refusal>(&a)) {
    out.status = kExitUsage;
    out.error = lengthLine(*r, o);
  } else {
    admitted = std::get<AdmittedFile>(a);
  }
  return out;
}

bool parseLoads(const std::string& text, const Units& units, std::vector<float>& loads,
                std::string& bad) {
  // Splits on commas with std::getline, so a trailing comma adds no empty item, but ",," between
  // values does. Values are appended to `loads`, which is not cleared first, so items before a bad
  // one stay in it.
  std::stringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    char* end = nullptr;
    const double value = std::strtod(item.c_str(), &end);
    // In tons straight to the nearest float, as an input value; in another
    // unit the double converted.
    const float load = units.base() ? std::strtof(item.c_str(), nullptr) : loadOf(value, units);
    // `*end` checks that strtod took the whole item: "5t" fails here with bad "5t". An empty text
    // adds nothing, and the call returns false with `bad` empty.
    if (item.empty() || *end != '\0' || !std::isfinite(load)) {
      bad = item;
      return false;
    }
    loads.push_back(load);
  }
  return !loads.empty();
}

bool loadsOption(const std::string& text, const Units& units, std::vector<float>& loads,
                 std::string& error) {
  std::string bad;
  if (parseLoads(text, units, loads, bad)) return true;
  error = "--loads: \"" + bad + "\" is not a finite load in " + units.text(Quantity::Force);
  return false;
}

bool requestOf(const AnalysisOptions& o, Request& request, std::string& error) {
  const std::variant<Request, Refusal> a = admitRequest(textsOf(o), formatOf(o));
  if (const Request* r = std::get_if<Request>(&a)) {
    request = *r;
    return true;
  }
  const Refusal& r = std::get<Refusal>(a);
  // A refusal of the option text itself carries a full message; later stages give the offending
  // value and a reason.
  if (r.stage == RefusalStage::RequestText) {
    error = optionOf(r.fault.field) + ": " + r.message;
  } else {
    const std::string value = r.fault.value.empty() ? "" : " " + r.fault.value;
    error = optionOf(r.fault.field) + value + ": " + r.fault.reason;
  }
  return false;
}

void addVersion(CLI::App& app, const std::string& tool) {
  app.set_version_flag("--version", tool + " " + kVersion);
}

namespace {

// " (did you mean --length?)" for an option name not far from one of the
// tool's, or empty.
std::string suggestion(CLI::App& app, int argc, char** argv) {
  // Compares every "--" argument, with any "=value" cut off, against each long option name,
  // skipping exact matches. Starting at 3 admits only distances of 1 or 2, so "--lengt" suggests
  // "--length". The strict comparison keeps the first of equal distances.
  std::string best;
  std::size_t bestDistance = 3;  // at most two edits
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    if (word.rfind("--", 0) != 0) continue;
    word = word.substr(0, word.find('='));
    for (const CLI::Option* option : app.get_options()) {
      for (const std::string& name : option->get_lnames()) {
        const std::string known = "--" + name;
        if (known == word) continue;
        const std::size_t d = editDistance(word, known);
        if (d < bestDistance) best = known, bestDistance = d;
      }
    }
  }
  return best.empty() ? "" : " (did you mean " + best + "?)";
}

}  // namespace

int parseCommandLine(CLI::App& app, int argc, char** argv, const std::string& tool) {
  // -1 tells the caller to carry on. Help and version print and return 0, and parse errors return
  // kExitUsage. In CLI11, ExtrasError, CallForHelp and CallForVersion derive from ParseError, so
  // they must be caught before it.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::CallForVersion& version) {
    std::cout << version.what() << "\n";
    return 0;
  } catch (const CLI::ExtrasError& error) {
    const std::string guess = suggestion(app, argc, argv);
    std::cerr << tool << ": " << error.what() << (guess.empty() ? " (see --help)" : guess) << "\n";
    return kExitUsage;
  } catch (const CLI::ParseError& error) {
    std::cerr << tool << ": " << error.what() << " (see --help)\n";
    return kExitUsage;
  }
  return -1;
}

}  // namespace mphi

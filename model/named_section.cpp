/*
 * Reads a section written as one "name = value [unit]" a line into the typed texts and units that
 * the admission takes. The text is first split into lines and stripped of comments. Each line is
 * then checked in turn, and the first line at fault stops the reading with its line number. The
 * known names come from the section's given values, D, bars and the request fields that belong to
 * the section. Request fields go into the request's texts, and the rest go into the typed texts
 * with their units. After the last line, a single pass names every value still missing.
 */
#include "model/named_section.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>
#include <vector>

#include "section/section_values.h"
#include "textio/blanks.h"
#include "textio/edit_distance.h"

namespace mphi {
namespace {

// The line without its comment: a '#' before anything but a digit ("#8" is
// a bar).
std::string withoutComment(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A '#' followed by a digit stays, so "dcm = #8" keeps its bar. Any other '#', including one
    // at the line's end, starts a comment: "fc = 210 # x" becomes "fc = 210 ".
    if (line[i] == '#' &&
        (i + 1 == line.size() || !std::isdigit(static_cast<unsigned char>(line[i + 1])))) {
      return line.substr(0, i);
    }
  }
  return line;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Dropping a trailing carriage return keeps "\r" out of the last value on lines that end in
    // CRLF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Because comments are removed here, isNamedSection never counts an '=' that sits inside a
    // comment.
    lines.push_back(withoutComment(line));
  }
  return lines;
}

// The options of the tools that a section file does not give.
const char* optionOf(const std::string& name) {
  // Callers lower the name before asking, so "L" and "Model" are caught as well.
  if (name == "l") return "--length";
  if (name == "model") return "--model";
  if (name == "bending") return "--bending";
  return nullptr;
}

std::vector<std::string> knownNames() {
  std::vector<std::string> names;
  for (const SectionValue* v : givenValues()) names.push_back(v->name);
  // "D" is a circle's diameter, and "bars" is the written form of n_bars.
  names.push_back("D");
  names.push_back("bars");
  for (const RequestTextField& f : requestTextFields()) {
    if (f.ofSection) names.push_back(f.name);
  }
  return names;
}

}  // namespace

bool isNamedSection(const std::string& text) {
  for (const std::string& line : linesOf(text)) {
    // One '=' outside a comment is enough; blank and comment-only lines never count.
    if (line.find('=') != std::string::npos) return true;
  }
  return false;
}

std::optional<NamedFault> readNamedSection(const std::string& text, TypedSection& typed,
                                           NamedLines& lines) {
  const std::vector<std::string> names = knownNames();
  // Blank lines are counted too, so the numbers in messages match the file's own lines.
  int number = 0;
  for (const std::string& raw : linesOf(text)) {
    ++number;
    const std::string line = trimmed(raw);
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      return NamedFault{number, "\"" + line + "\" is not name = value"};
    }
    std::string name = trimmed(line.substr(0, equals));
    const std::string rest = trimmed(line.substr(equals + 1));
    // This check comes before the known-name check, so a tool option gets its own message rather
    // than a near-name guess.
    if (const char* option = optionOf(lowerCase(name))) {
      return NamedFault{number, name + " is the tool's " + option + ", not a value of the section"};
    }
    // The rename happens before the known and duplicate checks, so giving both "bars" and "n_bars"
    // is reported as n_bars given twice.
    if (name == "bars") name = "n_bars";
    const bool known = std::find(names.begin(), names.end(), name) != names.end();
    if (!known) {
      const std::string near = nearestName(name, names);
      return NamedFault{number, name + " is not a value of a section" +
                                    (near.empty() ? "" : " (did you mean " + near + "?)")};
    }
    // Any name already in `lines`, including one the caller put there, counts as given twice.
    if (const auto earlier = lines.find(name); earlier != lines.end()) {
      return NamedFault{number, name + " is given twice (lines " + std::to_string(earlier->second) +
                                    " and " + std::to_string(number) + ")"};
    }
    lines[name] = number;
    if (rest.empty()) return NamedFault{number, name + " has no value"};
    // The value runs to the first blank or tab, and the trimmed rest is the unit: "210 kgf/cm2"
    // gives "210" and "kgf/cm2".
    const std::size_t blank = rest.find_first_of(" \t");
    const std::string value = rest.substr(0, blank);
    const std::string unit = blank == std::string::npos ? "" : trimmed(rest.substr(blank));
    const auto& fields = requestTextFields();
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const RequestTextField& f) {
      return f.ofSection && name == f.name;
    });
    if (field != fields.end()) {
      // Request fields are words and counts, so a unit is refused. The value is stored through the
      // field's member pointer.
      if (!unit.empty()) return NamedFault{number, name + " takes no unit (" + unit + ")"};
      typed.request.*field->text = value;
      continue;
    }
    typed.texts[name] = value;
    if (unit.empty()) continue;
    GivenUnit given;
    // typedUnit returns a reason when the unit does not suit the name; otherwise it fills `given`.
    if (const std::optional<std::string> why = typedUnit(name, unit, given)) {
      return NamedFault{number, *why};
    }
    typed.units[name] = given;
  }
  // What the admission reads as blank is missing here: r beside the
  // section's own bars, b and h beside a circle's D.
  const bool circle = lowerCase(trimmed(typed.request.shape)) == "circular";
  // A section has its own bars when it is a circle or gives a non-blank bars_face.
  const bool ownBars = circle || !trimmed(typed.request.barsFace).empty();
  std::string missing;
  for (const SectionValue* v : givenValues()) {
    const std::string name = v->name;
    if (lines.count(name) != 0) continue;
    // For example, a circle that gives D skips r, b and h, and the rest are listed if absent.
    if ((name == "r" && ownBars) || ((name == "b" || name == "h") && lines.count("D") != 0)) {
      continue;
    }
    missing += (missing.empty() ? "" : ", ") + name;
  }
  if (!missing.empty()) return NamedFault{0, "missing " + missing + " (each a line name = value)"};
  return std::nullopt;
}

}  // namespace mphi

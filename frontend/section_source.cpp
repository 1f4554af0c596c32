/*
 * Reads a section's text from a file, or from standard input when the path is "-", and sorts it by
 * its content. A section written by name goes to the named reader; any other text is read as the
 * 22 values. The result holds either the values or a status with a one-line error naming the
 * input, for the admission to check next.
 */
#include "frontend/section_source.h"

#include <utility>

#include "frontend/input_file.h"
#include "frontend/tool_status.h"
#include "section/section_input.h"
#include "textio/number_reader.h"

namespace mphi {

SectionSource readSectionSource(const std::string& path) {
  SectionSource in;
  const bool standardInput = path == "-";
  const std::string name = standardInput ? "standard input" : path;
  std::string text, reason;
  if (!readWholeFile(path, text, reason)) {
    // A failing standard input is an error during reading, while a path that will not open is a
    // usage error.
    in.status = standardInput ? kErrorDuringRead : kExitUsage;
    in.error = (standardInput ? "cannot read " : "cannot open ") + name + ": " + reason;
    return in;
  }
  if (isNamedSection(text)) {
    NamedSource named;
    if (const std::optional<NamedFault> f = readNamedSection(text, named.typed, named.lines)) {
      in.status = kExitInvalidData;
      in.error =
          name + (f->line > 0 ? ", line " + std::to_string(f->line) : "") + ": " + f->message;
    } else {
      in.named = std::move(named);
    }
    return in;
  }
  const ReadResult read = readSectionValues(text, in.section);
  // The value reader's diagnostic is passed on unchanged as the exit status, so its own codes
  // reach the tool's caller.
  if (read.diagnostic != 0) {
    in.status = read.diagnostic;
    in.error = name + ": " + readFailureText(read);
  }
  return in;
}

}  // namespace mphi

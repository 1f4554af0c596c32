// A section as the tools take it in, from a file or standard input: the 22
// values mphi reads, or a section written by name (model/named_section.h),
// told apart by their content; as read, for the admission
// (model/admission.h) to check. A failure is said in the tool's own words
// with mphi's exit status.
#pragma once

#include <optional>
#include <string>

#include "model/named_section.h"
#include "section/section_data.h"

namespace mphi {

// A section written by name: its values' texts and units, its request's
// texts, and the line of each name.
struct NamedSource {
  TypedSection typed;
  NamedLines lines;
};

struct SectionSource {
  SectionData section;               // the 22 values as read, when status is 0
  std::optional<NamedSource> named;  // or the named values
  int status = 0;     // 0; 2 an unreadable file; 24, 39, 59, 64 as mphi's reader; 65 a named one
  std::string error;  // "short.in: the input ends before value 8 (num1): 22 values are needed",
                      // "col.txt, line 3: fcc is not a value of a section (did you mean fc?)"
};

// `path` "-" is standard input.
SectionSource readSectionSource(const std::string& path);

}  // namespace mphi

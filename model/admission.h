// The one way into the models. What a user gave for a section (its values
// as typed, the shape, bars, tie legs, length, units and model) is checked
// here, once and in one order, into an admitted request, or refused with
// the first fault: the request's texts, the values' texts with the
// circle's rule, the bar layout and the section data check, what the model
// cannot take of the request and of the section, and the column's length.
// Every front end comes in here (the tools, the batch's rows, the page and
// Python), so the same input gets the same answer everywhere; a model
// analyses only what was admitted (model/results.h).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "model/request_texts.h"
#include "section/fault.h"
#include "section/section_data.h"
#include "section/units.h"

namespace mphi {

// Where a refusal arose, so that each front end names the place in its own
// words (an option, a table's column, a form field, a keyword).
enum class RefusalStage {
  RequestText,  // a part of the request that cannot be read
  Request,      // a request the model cannot take: too few tie legs, bars it takes none of
  Value,        // a value's text that is no number; D without a circle, or beside another b or h
  Data,         // section data the analysis cannot take
  Length,       // a column shorter than its section is deep, or over 30 times as long
};

struct Refusal {
  RefusalStage stage;
  Fault fault;  // the field by mphi's name, the value as given, why
  // What the user reads; the front end says where. RequestText: "\"x\" is
  // not a number"; Value: "\"0,21\" is not a number"; Request and Data:
  // "invalid section data: r = 2: ...; r is a ratio (0.02, not 2)"
  // (values named as typed, with the hint of a value typed in the wrong
  // unit); Length: "L = 300 m is 857 times the section depth h = 0.35 m
  // (a column is 1 to 30 times as long)", in the unit the length was read
  // in.
  std::string message;
  // A given value that looks typed in the wrong unit, which may be the
  // cause of a fault in what is derived from it; for Request and Data.
  std::optional<Fault> slip;
};

// A section's values as a user types them one by one (a batch row, the
// page's form, Python's keywords), by mphi's names: b, h, dcm, clearb1cm,
// dbcm, sccm, fc, fy, fsy, Es, P0, r, and D for a circle's diameter.
struct TypedSection {
  std::map<std::string, std::string> texts;  // a blank or missing text is not given
  // The values typed in a unit of their own: read with its factor to
  // mphi's unit, and named as typed in messages and warnings.
  GivenUnits units;
  // How values are named beyond `units`, where a front end converted them
  // itself (Python's loads in kN).
  GivenUnits named;
  Request base;  // what the request's texts leave blank
  RequestTexts request;
  RequestFormat format;
};

struct AdmissionDesk;

// A section and request that passed every check: the only thing the
// models analyse, so nothing can skip the checks.
class Admitted {
 public:
  const SectionData& section() const { return section_; }  // after the bar layout
  const Request& request() const { return request_; }
  const ModelEntry& model() const { return *request_.model; }
  const Analysis& analysis() const { return request_.analysis; }
  const GivenUnits& given() const { return given_; }  // how the values were typed

 private:
  friend struct AdmissionDesk;
  Admitted() = default;
  SectionData section_;
  Request request_;
  GivenUnits given_;
};

using Admission = std::variant<Admitted, Refusal>;

// The request alone, before a section is seen: its texts read onto
// `base`, then what the model cannot take of it. A tool checks its options
// with it before it reads its input.
std::variant<Request, Refusal> admitRequest(const RequestTexts& texts, const RequestFormat& format,
                                            Request base = {});

// A section as read, before any check: its values (mphi's 22-value
// statement, or typed ones read), its request, the unit its length was
// given in (`format`, and `lengthTyped`: the request gave one of its own)
// and how its values were typed.
struct ReadSection {
  SectionData values;
  Request request;
  RequestFormat format;
  bool lengthTyped = false;
  GivenUnits given;
};

// Typed values and the request's texts, read: the request's texts, D and
// the circle's rule, each value's text. Nothing is checked yet.
std::variant<ReadSection, Refusal> readTyped(const TypedSection& typed);

// The checks, in order: the bar layout and the section data check, what
// the model cannot take of the request and of the section, the length.
Admission admit(const ReadSection& read);

// Values as typed, with the request's texts: read, then admitted.
Admission admit(const TypedSection& typed);

// The same section at another axial load (T), as the sweep and the batch's
// loads take it: the load passes the section data check too.
Admission atLoad(const Admitted& admitted, float P0);

// A SECTION file read back (mphi's own, unchecked beyond its reading)
// under an admitted request: only the length is left to check.
struct AdmittedFile {
  SectionCurve file;
  Request request;
};
std::variant<AdmittedFile, Refusal> admitFile(const SectionCurve& file, const Request& request,
                                              const RequestFormat& format, bool lengthTyped);

// The admission's answer, or nullptr where it refused; of an admission
// kept, never of a temporary.
inline const Admitted* admitted(const Admission& a) {
  return std::get_if<Admitted>(&a);
}
inline const Refusal* refusal(const Admission& a) {
  return std::get_if<Refusal>(&a);
}
const Admitted* admitted(const Admission&& a) = delete;
const Refusal* refusal(const Admission&& a) = delete;

}  // namespace mphi

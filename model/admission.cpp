#include "model/admission.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "analysis/section_check.h"
#include "section/bar_sizes.h"
#include "section/section_values.h"
#include "textio/blanks.h"
#include "textio/formatted.h"
#include "textio/number_reader.h"

namespace mphi {

// The one maker of admitted requests.
struct AdmissionDesk {
  static Admitted admitted(const SectionData& section, const Request& request,
                           const GivenUnits& given) {
    Admitted a;
    a.section_ = section;
    a.request_ = request;
    a.given_ = given;
    return a;
  }
};

namespace {

constexpr double kMostLegs = 1000;  // far beyond any column
// Shorter than its depth a member is no column; past 30 times it, no
// column stands.
constexpr double kShortestColumn = 1, kLongestColumn = 30;

Refusal dataRefusal(RefusalStage stage, const Fault& fault, const SectionData& s,
                    const GivenUnits& given) {
  return {stage, fault, invalidDataText(fault, s, given), unitSlip(s, given)};
}

// What no model takes (too few or too many tie legs), then what this
// model does not.
std::optional<Fault> requestFault(const Request& r) {
  const Analysis& a = r.analysis;
  for (const auto& [field, legs] :
       {std::pair<const char*, double>{"legs_b", a.legs.b}, {"legs_h", a.legs.h}}) {
    if (!(legs >= 2)) return faultOf(field, legs, "a tie has at least 2 legs in each direction");
    if (legs > kMostLegs) return faultOf(field, legs, "at most 1000 tie legs in a direction");
  }
  return r.model->requestFault(a);
}

// The length's unit as it was given: a column's own ("L_mm") where the
// request typed it so, else the units' length.
std::pair<std::string, double> lengthUnit(const RequestFormat& format, bool lengthTyped) {
  if (lengthTyped && format.lengthFactor > 0) return {format.lengthUnit, format.lengthFactor};
  return {format.units.text(Quantity::Length), format.units.from(Quantity::Length, 1)};
}

// A length outside 1 to 30 times the section's depth h (a circle's
// diameter D), most likely typed in another unit: said in the unit it was
// read in.
std::optional<Refusal> lengthRefusal(const SectionData& s, const Analysis& a,
                                     const RequestFormat& format, bool lengthTyped) {
  const double ratio = a.length / s.h;
  if (!(a.length > 0) || (ratio >= kShortestColumn && ratio <= kLongestColumn)) return {};
  const auto [unit, cmPerUnit] = lengthUnit(format, lengthTyped);
  const bool circle = a.shape == SectionShape::Circular;
  const std::string why = formatted(
      "L = %g %s is %.3g times the section %s = %g %s (a column is 1 to 30 times as long)",
      a.length / cmPerUnit, unit.c_str(), ratio, circle ? "diameter D" : "depth h", s.h / cmPerUnit,
      unit.c_str());
  return Refusal{RefusalStage::Length, {"L", formatted("%g", a.length / cmPerUnit), why}, why, {}};
}

Refusal valueRefusal(const std::string& field, const std::string& text, const std::string& reason) {
  return {RefusalStage::Value, {field, text, reason}, "\"" + text + "\" " + reason, {}};
}

// A value's text as mphi reads its input, in mphi's unit: straight to the
// nearest float in mphi's own unit; in another, the double converted, then
// stored. Empty, or why not: no number, a point among decimal commas
// ("3.500": 3.5 or 3500?), or past a float's range (said as typed, never
// as Infinity).
std::string readValue(const std::string& cell, double factor, bool decimalComma, float& value) {
  if (decimalComma && cell.find('.') != std::string::npos) {
    return "has a point in a table of decimal commas: is it a decimal point or a thousands "
           "separator? Write it without the point, or with a comma for the decimals";
  }
  std::string text = cell;
  if (decimalComma) std::replace(text.begin(), text.end(), ',', '.');
  double number = 0;
  if (!readNumberToken(text, number)) return "is not a number";
  if (factor == 1) {
    readNumberToken(text, value);
  } else {
    value = static_cast<float>(number * factor);
  }
  if (std::isfinite(value)) return {};
  return "is beyond the range of the analysis's numbers (about 3.4e38 at most)";
}

std::string textOf(const TypedSection& t, const std::string& name) {
  const auto at = t.texts.find(name);
  return at == t.texts.end() ? std::string() : at->second;
}

double factorOf(const TypedSection& t, const std::string& name) {
  const auto at = t.units.find(name);
  return at == t.units.end() ? 1 : at->second.factor;
}

}  // namespace

std::variant<Request, Refusal> admitRequest(const RequestTexts& texts, const RequestFormat& format,
                                            Request request) {
  if (const std::optional<RequestFault> f = readRequest(texts, format, request)) {
    return Refusal{
        RefusalStage::RequestText, {f->field, f->text, f->reason}, requestFaultText(*f), {}};
  }
  if (const std::optional<Fault> f = requestFault(request)) {
    return Refusal{RefusalStage::Request, *f, invalidDataText(*f), {}};
  }
  return request;
}

std::variant<ReadSection, Refusal> readTyped(const TypedSection& t) {
  ReadSection read;
  read.request = t.base;
  read.format = t.format;
  read.lengthTyped = !isBlank(t.request.length);
  if (const std::optional<RequestFault> f = readRequest(t.request, t.format, read.request)) {
    return Refusal{
        RefusalStage::RequestText, {f->field, f->text, f->reason}, requestFaultText(*f), {}};
  }
  // A circle's diameter D stands for its b and h, which may be left blank
  // or must agree with it, and its steel is its bars', so r may be blank.
  const bool circle = read.request.analysis.shape == SectionShape::Circular;
  const std::string D = textOf(t, "D");
  if (!circle && !isBlank(D)) {
    const std::string why = "D is a circle's diameter: give shape circular, or b and h";
    return Refusal{RefusalStage::Value, {"D", trimmed(D), why}, why, {}};
  }
  float diameter = 0;
  const bool hasD = circle && !isBlank(D);
  if (hasD) {
    const std::string why = readValue(D, factorOf(t, "D"), t.format.decimalComma, diameter);
    if (!why.empty()) return valueRefusal("D", D, why);
  }
  // Explicit bars are their own steel too.
  const bool ownBars = circle || read.request.analysis.bars.has_value();
  SectionData& s = read.values;
  for (const SectionValue* v : givenValues()) {
    const std::string name = v->name, text = textOf(t, name);
    const bool side = name == "b" || name == "h";
    if (isBlank(text) && ((circle && side && hasD) || (ownBars && name == "r"))) continue;
    if ((name == "dcm" || name == "dbcm") && looksLikeBar(text)) {
      const std::optional<BarSize> bar = barSize(text);
      if (!bar) return valueRefusal(name, text, "is not a bar designation: " + barSizeWords());
      // The diameter in cm, whatever unit the value's column names.
      s.*v->member = static_cast<float>(bar->mm / kMmPerCm);
      GivenUnit given = givenUnit(t.units, name, "cm");
      given.bar = trimmed(text) + " (" + bar->standard + ")";
      read.given[name] = given;
      continue;
    }
    const std::string why = readValue(text, factorOf(t, name), t.format.decimalComma, s.*v->member);
    if (!why.empty()) return valueRefusal(name, text, why);
    if (side && hasD && s.*v->member != diameter) {
      return valueRefusal(name, text,
                          "is not D = " + trimmed(D) + ": a circular section has one diameter");
    }
  }
  if (hasD) s.b = s.h = diameter;
  for (const auto& [name, unit] : t.units) {
    if (findSectionValue(name) != nullptr) read.given.emplace(name, unit);
  }
  for (const auto& [name, unit] : t.named) read.given[name] = unit;
  return read;
}

Admission admit(const ReadSection& read) {
  SectionData s = read.values;
  const Request& r = read.request;
  if (const std::optional<Fault> f = layOutAndCheck(s)) {
    return dataRefusal(RefusalStage::Data, *f, s, read.given);
  }
  if (const std::optional<Fault> f = requestFault(r)) {
    return dataRefusal(RefusalStage::Request, *f, s, read.given);
  }
  if (const std::optional<Fault> f = r.model->fitFault(s, r.analysis)) {
    return dataRefusal(RefusalStage::Data, *f, s, read.given);
  }
  if (std::optional<Refusal> length = lengthRefusal(s, r.analysis, read.format, read.lengthTyped)) {
    return *length;
  }
  return AdmissionDesk::admitted(s, r, read.given);
}

Admission admit(const TypedSection& typed) {
  std::variant<ReadSection, Refusal> read = readTyped(typed);
  if (const Refusal* r = std::get_if<Refusal>(&read)) return *r;
  return admit(std::get<ReadSection>(read));
}

Admission atLoad(const Admitted& a, float P0) {
  SectionData s = a.section();
  s.P0 = P0;
  // The layout does not depend on the load: the section data check alone
  // can refuse it.
  if (const std::optional<Fault> f = sectionDataFault(s)) {
    return dataRefusal(RefusalStage::Data, *f, s, a.given());
  }
  return AdmissionDesk::admitted(s, a.request(), a.given());
}

std::variant<AdmittedFile, Refusal> admitFile(const SectionCurve& file, const Request& request,
                                              const RequestFormat& format, bool lengthTyped) {
  assert(request.model != nullptr);
  if (std::optional<Refusal> length =
          lengthRefusal(file.section, request.analysis, format, lengthTyped)) {
    return *length;
  }
  return AdmittedFile{file, request};
}

}  // namespace mphi

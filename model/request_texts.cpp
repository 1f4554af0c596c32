/*
 * Turns the request's texts into a Request: the model by its name, the shape, ties and bending by
 * their words, and the counts and length as numbers. readRequest goes through the fields in a
 * fixed order and stops at the first fault, so any part read before that fault has already been
 * written onto the request. A blank text leaves its part as it was. requestTextFields lists the
 * same texts under the names that batch columns and named sections use.
 */
#include "model/request_texts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "model/model_table.h"
#include "textio/blanks.h"
#include "textio/number_reader.h"

namespace mphi {
namespace {

// A number as mphi reads its input, to the nearest double.
bool readNumber(std::string text, bool decimalComma, double& value) {
  // A point where commas mark the decimals is 3.5 or 3500: refused.
  if (decimalComma && text.find('.') != std::string::npos) return false;
  // With decimal commas, "2,5" becomes "2.5" before it is read.
  if (decimalComma) std::replace(text.begin(), text.end(), ',', '.');
  // A token that reads but is not finite is refused.
  return readNumberToken(text, value) && std::isfinite(value);
}

}  // namespace

std::string requestFaultText(const RequestFault& fault) {
  return "\"" + fault.text + "\" " + fault.reason;
}

namespace {

// Names are read whatever their case and blanks around them.
std::string lowered(const std::string& text) {
  return lowerCase(trimmed(text));
}

// `text` as one of `values` by its name, into `chosen`.
template <typename Value>
std::optional<RequestFault> readName(const char* field, const std::string& text,
                                     std::initializer_list<Value> values,
                                     const char* (*nameOf)(Value), Value& chosen) {
  if (isBlank(text)) return std::nullopt;
  std::string choices;
  for (Value v : values) {
    // The text is trimmed and lowered before the comparison, so surrounding blanks and case do not
    // matter.
    if (lowered(text) == nameOf(v)) {
      chosen = v;
      return std::nullopt;
    }
    // The reason lists every choice: values A and B give "is neither A nor B".
    choices += std::string(choices.empty() ? "" : " nor ") + nameOf(v);
  }
  return RequestFault{field, text, "is neither " + choices};
}

// Counts and lengths: numbers as mphi reads its input.
std::optional<RequestFault> readCounts(const RequestTexts& t, const RequestFormat& format,
                                       Analysis& a) {
  // Bar counts are set only when either text is given. bars_face must then read as a number, while
  // bars_side may stay blank and keep its default.
  if (!isBlank(t.barsFace) || !isBlank(t.barsSide)) {
    BarCounts bars;
    if (!readNumber(t.barsFace, format.decimalComma, bars.face)) {
      return RequestFault{"bars_face", t.barsFace, "is not a number"};
    }
    if (!isBlank(t.barsSide) && !readNumber(t.barsSide, format.decimalComma, bars.side)) {
      return RequestFault{"bars_side", t.barsSide, "is not a number"};
    }
    a.bars = bars;
  }
  // References tie each text to its place in the analysis, so one loop reads all three counts.
  const struct {
    const char* field;
    const std::string& text;
    double& value;
  } counts[] = {{"legs_b", t.legsB, a.legs.b},
                {"legs_h", t.legsH, a.legs.h},
                {"n_bars", t.circleBars, a.circleBars}};
  for (const auto& c : counts) {
    if (!isBlank(c.text) && !readNumber(c.text, format.decimalComma, c.value)) {
      return RequestFault{c.field, c.text, "is not a number"};
    }
  }
  if (!isBlank(t.length)) {
    double L = 0;
    // Zero and negative lengths are refused along with non-numbers.
    if (!readNumber(t.length, format.decimalComma, L) || !(L > 0)) {
      return RequestFault{"L", t.length, "is not a positive length"};
    }
    a.length =
        format.lengthFactor > 0 ? L * format.lengthFactor : format.units.from(Quantity::Length, L);
  }
  return std::nullopt;
}

}  // namespace

const std::vector<RequestTextField>& requestTextFields() {
  // ofSection marks the parts a section file may give; model, L and bending stay the tools'
  // options.
  static const std::vector<RequestTextField> fields = {
      {"model", &RequestTexts::model, false},          {"bars_face", &RequestTexts::barsFace, true},
      {"bars_side", &RequestTexts::barsSide, true},    {"L", &RequestTexts::length, false},
      {"legs_b", &RequestTexts::legsB, true},          {"legs_h", &RequestTexts::legsH, true},
      {"shape", &RequestTexts::shape, true},           {"n_bars", &RequestTexts::circleBars, true},
      {"transverse", &RequestTexts::transverse, true}, {"bending", &RequestTexts::bending, false},
  };
  return fields;
}

std::optional<RequestFault> readRequest(const RequestTexts& t, const RequestFormat& format,
                                        Request& request) {
  if (!isBlank(t.model)) {
    // Lowering lets "Spec" find "spec". An unknown name gets "is neither spec nor assessment".
    const ModelEntry* m = findModel(lowered(t.model));
    if (m == nullptr) return RequestFault{"model", t.model, "is neither " + modelNameList(" nor ")};
    request.model = m;
  }
  Analysis& a = request.analysis;
  // Shape, transverse and bending are read in that order, and the counts and length come last.
  if (auto fault = readName("shape", t.shape, {SectionShape::Rectangular, SectionShape::Circular},
                            shapeName, a.shape)) {
    return fault;
  }
  if (auto fault = readName("transverse", t.transverse, {Transverse::Spiral, Transverse::Hoops},
                            transverseName, a.transverse)) {
    return fault;
  }
  if (auto fault = readName("bending", t.bending, {Bending::Single, Bending::Double}, bendingName,
                            a.bending)) {
    return fault;
  }
  return readCounts(t, format, a);
}

}  // namespace mphi

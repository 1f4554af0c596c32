// The request as a user types it: the model, explicit bar counts, tie legs,
// the column length and the shape, as the command line, a batch row, the
// page's form or Python gives them, read the same way everywhere, so that
// the same request gives the same figures to the last bit in every tool.
// What the texts ask for is checked by the admission (model/admission.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "curve/analysis.h"
#include "model/model_table.h"
#include "section/units.h"

namespace mphi {

// What to work out: the model, and what every model reads of a request.
struct Request {
  const ModelEntry* model = &defaultModel();
  Analysis analysis;
};

// The request as texts; a blank text leaves that part as it was.
struct RequestTexts {
  std::string model;       // a model's name: "spec", "assessment"
  std::string barsFace;    // bars on each face, a whole number
  std::string barsSide;    // bars on each side face between the corners
  std::string length;      // the column length
  std::string legsB;       // tie legs parallel to b
  std::string legsH;       // tie legs parallel to h, the bending direction
  std::string shape;       // "rectangular" or "circular", in any case
  std::string circleBars;  // a circular section's bars, a whole number
  std::string transverse;  // "spiral" or "hoops", in any case
  std::string bending;     // "single" or "double", in any case
};

// How the texts are written: with a decimal comma ("2,5") where a table
// is, and the length in the units' length, or in a column's own unit
// (`lengthUnit`, `lengthFactor` to cm, from "L_mm").
struct RequestFormat {
  Units units;
  bool decimalComma = false;
  double lengthFactor = 0;  // 0: in the units' length
  std::string lengthUnit;   // "mm", with lengthFactor
};

// Each text by the name a batch's column, the page and a section written
// by name give it. `ofSection`: a part of the section itself (its shape,
// bars and ties), which a section file may give; else how it is analysed
// (the model, the length, the bending), which stays the tools' options.
struct RequestTextField {
  const char* name;  // "bars_face"
  std::string RequestTexts::*text;
  bool ofSection;
};
const std::vector<RequestTextField>& requestTextFields();

// A request that cannot be read: the field ("model", "bars_face",
// "bars_side", "L", "legs_b", "legs_h", "shape", "n_bars", "transverse",
// "bending"),
// the text as given and why.
struct RequestFault {
  std::string field;
  std::string text;
  std::string reason;  // "is not a number"
};
// "\"x\" is not a number": the text quoted, then the reason.
std::string requestFaultText(const RequestFault& fault);

// Reads the texts onto `request`; the parts they leave blank keep their
// values. A text that is not what its part needs is a RequestFault.
std::optional<RequestFault> readRequest(const RequestTexts& texts, const RequestFormat& format,
                                        Request& request);

}  // namespace mphi

// One section through a model, in memory: the curve as the model traced
// it, the section and curve its figures are read from (for mphi's own
// model, as SECTION holds them), and the model's own figures. A plain
// value, so the front ends make many at once; model/results.h makes one
// and says what the tools show of it.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "curve/analysis.h"
#include "curve/curve.h"
#include "section/plausibility.h"
#include "section/section_data.h"

namespace mphi {

struct ModelEntry;

struct SectionResult {
  const ModelEntry* model = nullptr;  // the model that traced it
  SectionData section;                // as analysed
  Analysis analysis;
  Curve curve;            // as the model traced it
  SectionCurve reported;  // what the figures are read from
  // The model's figures, of a type of its own: only its entry makes and
  // reads them.
  std::any figures;
  // What is valid but suspect: data far from real columns, limit states
  // past the P-delta stability drift.
  std::vector<Warning> warnings;
  // Bars given by their designation, by the value's name: "D25 (CNS 560)".
  std::map<std::string, std::string> barNames;
};

}  // namespace mphi

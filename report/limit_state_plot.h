// The picture of a curve with limit states: the curve, its idealisation
// and its limit states, and with a column length the force-displacement
// panel with each mode's drift. Units T and cm, drawn in the units asked
// for; `words` ("assessment model") says which model traced it.
#pragma once

#include <string>

#include "curve/curve.h"
#include "figures/limit_states.h"
#include "section/section_data.h"
#include "section/units.h"

namespace mphi {

std::string limitStatePlot(const SectionData& section, const Curve& curve,
                           const LimitStateFigures& figures, const char* words,
                           const Units& units = {});

}  // namespace mphi

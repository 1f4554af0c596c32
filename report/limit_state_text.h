// The report of a curve with limit states as plain text lines: the
// section and its confinement, the key points with what set each, the
// idealisations, the drift at each limit state and the capacity. Units T
// and cm, shown in the units asked for; `words` ("assessment model") says
// which model traced it.
#pragma once

#include <string>
#include <vector>

#include "curve/curve.h"
#include "figures/limit_states.h"
#include "report/capacity_report.h"
#include "section/section_data.h"
#include "section/units.h"

namespace mphi {

std::string limitStateText(const SectionData& section, const Curve& curve,
                           const LimitStateFigures& figures, const char* words,
                           const Units& units = {});

// The limit states' drifts, as the P-delta check names them.
std::vector<StateDrift> stateDrifts(const LimitStateFigures& figures);

}  // namespace mphi

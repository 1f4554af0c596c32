// The report of a curve with limit states as one JSON object, units T and
// cm shown in the units asked for; `name` ("assessment") says which model
// traced it. Key names are an interface for scripts: absent parts are
// null, numbers round-trip a double.
#pragma once

#include <nlohmann/json.hpp>

#include "curve/curve.h"
#include "figures/limit_states.h"
#include "section/section_data.h"
#include "section/units.h"

namespace mphi {

nlohmann::ordered_json limitStateJson(const SectionData& section, const Curve& curve,
                                      const LimitStateFigures& figures, const char* name,
                                      const Units& units = {});

}  // namespace mphi

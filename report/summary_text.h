// The report as plain text lines, units T and cm.
#pragma once

#include <string>

#include "curve/curve.h"
#include "figures/curve_figures.h"
#include "section/section_data.h"
#include "section/units.h"

namespace mphi {

// `section` and `curve` as SECTION holds them; `figures` of those.
std::string summaryText(const SectionData& section, const Curve& curve, const CurveFigures& figures,
                        const Units& units = {});

}  // namespace mphi

// The panels every picture of a curve is made of, drawn one way for the
// report, the sweep and the page: moment against curvature, and a
// cantilever's lateral force against its top displacement. Values in T
// and cm, drawn in the units asked for.
#pragma once

#include <string>
#include <vector>

#include "charts/svg_chart.h"
#include "curve/curve.h"
#include "figures/drift.h"
#include "section/units.h"

namespace mphi {

// One curve on a moment-curvature panel, with its line in the legend
// (none where `legend` is empty).
struct CurveLine {
  const Curve* curve = nullptr;
  std::string colour = "#1f4e9a";
  double width = 2;
  std::string className = "curve";
  std::string legend;
};

// The axes and the curves' points, each a series in the order given.
Panel momentCurvaturePanel(const std::vector<CurveLine>& curves, const Units& units);

// The force-displacement curve of a column of length `L` (cm) bent as
// `bending` under `P0` (T), P-delta included, with its line in the legend.
Panel forceDisplacementPanel(const std::vector<DriftPoint>& curve, double L, Bending bending,
                             double P0, const Units& units);

}  // namespace mphi

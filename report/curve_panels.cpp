/*
 * Builds the chart panels for curves: moment against curvature, one series per CurveLine in the
 * given order, and lateral force against top displacement for one drift curve. Each point is
 * converted with Units::in, and axis units come from Units::picture. A moment-curvature legend
 * entry is added only for a CurveLine with legend text, while the force-displacement panel always
 * gets one naming the member and P0.
 */
#include "report/curve_panels.h"

#include "report/curve_words.h"
#include "textio/formatted.h"

namespace mphi {

Panel momentCurvaturePanel(const std::vector<CurveLine>& curves, const Units& u) {
  Panel p;
  p.xName = "Curvature " MPHI_PHI;
  p.xUnit = u.picture(Quantity::Curvature);
  p.yName = "Moment M";
  p.yUnit = u.picture(Quantity::Moment);
  for (const CurveLine& c : curves) {
    Series line;
    line.colour = c.colour;
    line.width = c.width;
    line.className = c.className;
    // c.curve is dereferenced, so each CurveLine needs a curve set.
    for (const CurvePoint& q : c.curve->points) {
      line.x.push_back(u.in(Quantity::Curvature, q.phi));
      line.y.push_back(u.in(Quantity::Moment, q.M));
    }
    p.series.push_back(line);
    if (!c.legend.empty()) p.legend.push_back({c.legend, c.colour, true, "", Shape::None});
  }
  return p;
}

Panel forceDisplacementPanel(const std::vector<DriftPoint>& curve, double L, Bending bending,
                             double P0, const Units& u) {
  const std::string length = u.picture(Quantity::Length), force = u.picture(Quantity::Force);
  Panel p;
  p.xName = "Top displacement " MPHI_DELTA;
  p.xUnit = length;
  p.yName = "Lateral force V";
  p.yUnit = force;
  Series line;
  line.colour = "#1f4e9a";
  line.className = "force-displacement";
  for (const DriftPoint& q : curve) {
    line.x.push_back(u.in(Quantity::Length, q.delta));
    line.y.push_back(u.in(Quantity::Force, q.V));
  }
  p.series.push_back(line);
  // The legend reuses memberWords, so it reads like the report's own member description.
  p.legend.push_back({memberWords(L, bending, u) +
                          formatted(", P0 = %g ", u.in(Quantity::Force, P0)) + force +
                          " (P-" MPHI_DELTA " included)",
                      line.colour, true, "", Shape::None});
  return p;
}

}  // namespace mphi

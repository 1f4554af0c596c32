/*
 * Draws the SVG picture of a curve with limit states as a row of panels. The moment-curvature
 * panel is always drawn, the force-displacement panel only when the figures have a drift, and the
 * frame's backbone panel only when either hinge exists. Each panel comes from a shared panel
 * builder, then gets series, markers and legend entries added. The figures are converted into the
 * units once, and both the converted and the original copies are passed along, because some
 * builders take values in T and cm together with the units. Key-point looks come from one table in
 * keyPointNames' order, so a limit state's marker matches its key point's.
 */
#include "report/limit_state_plot.h"

#include <algorithm>

#include "charts/svg_chart.h"
#include "figures/curve_figures.h"
#include "report/capacity_report.h"
#include "report/curve_panels.h"
#include "report/curve_words.h"
#include "report/frame_report.h"
#include "textio/formatted.h"

namespace mphi {
namespace {

using Q = Quantity;

const char* const kCurveColour = "#1f4e9a";
const char* const kIdealColour = "#1e8449";

struct MarkerStyle {
  Shape shape;
  const char* colour;
};
// One look per key point, in keyPointNames' order.
const MarkerStyle kStyles[] = {{Shape::Circle, "#111111"},   {Shape::Diamond, "#7f7f7f"},
                               {Shape::Cross, "#8e44ad"},    {Shape::Square, "#1f4e9a"},
                               {Shape::Triangle, "#c0392b"}, {Shape::Triangle, "#111111"},
                               {Shape::Diamond, "#e67e22"}};

// Whole T.cm, four digits in the larger units.
const char* momentDigits(const Units& u) {
  // In base units moments print whole, otherwise to four significant figures: 1234.56 becomes
  // "1235 " and 12.3456 becomes "12.35 ". The trailing space comes before the unit.
  return u.base() ? "%.0f " : "%.4g ";
}

// The curve, its idealisation and its key points; `c` and `f` in the
// units.
Panel momentCurvature(const SectionData& section, const Curve& curve, const Curve& c,
                      const LimitStateFigures& f, const char* words, const Units& u) {
  const std::string moment = u.picture(Q::Moment), curvature = u.picture(Q::Curvature);
  // An uncomputed curve still yields a panel, with no series, whose `empty` text gives the end's
  // explanation.
  if (!computed(curve)) {
    Panel p = momentCurvaturePanel({}, u);
    p.empty = endExplanation(section, curve, u) + "; no curve";
    return p;
  }
  // The curve series takes the original curve plus the units; the converted `c` supplies the key
  // points and the idealisation's far end.
  Panel p = momentCurvaturePanel(
      {{&curve, kCurveColour, 2.2, "curve", std::string("computed curve (") + words + ")"}}, u);
  const Idealisation& i = f.idealisation;
  if (i.available) {
    Series ideal;
    // The bilinear line runs from the origin up to (phi_y, Mn), then flat at Mn to the ultimate
    // key point's curvature. For example, phi_y 0.0002, Mn 50 and an ultimate phi of 0.002 give x
    // {0, 0.0002, 0.002} and y {0, 50, 50}.
    ideal.x = {0, i.phiY, c.keys.ultimate.phi};
    ideal.y = {0, i.Mn, i.Mn};
    ideal.colour = kIdealColour;
    ideal.dash = "3 3";
    ideal.className = "idealisation";
    p.series.push_back(ideal);
    p.legend.push_back({"bilinear: Mn = " + formatted(momentDigits(u), i.Mn) + moment +
                            formatted(", " MPHI_PHI "y = %.4g ", i.phiY) + curvature +
                            formatted(", " MPHI_MU MPHI_PHI " = %.3g", i.muPhiU),
                        kIdealColour, true, "3 3", Shape::None});
  }
  const std::vector<KeyPointName>& keys = keyPointNames();
  // kStyles[n] pairs with keys[n] by index, so the style table must follow keyPointNames' order
  // entry for entry.
  for (std::size_t n = 0; n < keys.size(); ++n) {
    const KeyPoint& k = c.keys.*keys[n].point;
    if (!k.exists) continue;
    p.markers.push_back({k.phi, k.M, kStyles[n].shape, kStyles[n].colour, ""});
    p.legend.push_back(
        {formatted("%s: " MPHI_PHI " = %.4g ", keys[n].words, k.phi) + curvature +
             ", M = " + formatted(momentDigits(u), k.M) + moment +
             (k.governed.empty() ? "" : std::string(", by ") + governedWords(k.governed)),
         kStyles[n].colour, false, "", kStyles[n].shape});
  }
  return p;
}

// The look of a limit state's key point.
const MarkerStyle& styleOf(const LimitStateDriftName& state) {
  // Finds the key point whose member pointer matches the limit state's. The search has no bound,
  // so every limit state's point must be one of keyPointNames' points.
  const std::vector<KeyPointName>& keys = keyPointNames();
  std::size_t n = 0;
  while (keys[n].point != state.point) ++n;
  return kStyles[n];
}

// The cantilever's lateral force against its top displacement, with the
// limit states; `figures` in T and cm, `f` in the units.
Panel forceDisplacement(const SectionData& section, const LimitStateFigures& figures,
                        const LimitStateFigures& f, const Units& u) {
  const std::string length = u.picture(Q::Length);
  // The panel's curve is built from the figures as computed (curve, length, section.P0), with the
  // units passed in.
  Panel d = forceDisplacementPanel(figures.curve, figures.length, figures.capacity.bending,
                                   section.P0, u);
  for (const LimitStateDriftName& n : limitStateDriftNames()) {
    const LimitStateDrift& at = f.*n.drift;
    const MarkerStyle& style = styleOf(n);
    d.markers.push_back({at.delta, at.V, style.shape, style.colour, ""});
    // Drift is printed as a percentage: a drift of 0.0123 shows as "1.23 %".
    d.legend.push_back({formatted("%s: " MPHI_DELTA " = %.3g ", n.words, at.delta) + length +
                            formatted(", drift %.2f %%, " MPHI_MU MPHI_DELTA " = %.3g",
                                      100 * at.drift, at.muDelta),
                        style.colour, false, "", style.shape});
  }
  // The first series is the panel's own curve; the capacity is placed along its converted points
  // using the converted length.
  const Series& line = d.series.front();
  markCapacity(d, figures.capacity, line.x, line.y, f.length);
  // The shear strength across the panel: where the curve's force comes
  // near it, shear may govern.
  if (const std::optional<ShearStrength>& v = figures.capacity.strength) {
    const double Vn0 = u.in(Q::Force, v->Vn0);
    // The shear line runs flat at Vn0 from zero to the largest displacement on the curve.
    const double widest = *std::max_element(line.x.begin(), line.x.end());
    d.series.push_back({{0, widest}, {Vn0, Vn0}, "#c0392b", 1.5, "6 3", "shear-strength"});
    d.legend.push_back({formatted("Vn0 = %.4g ", Vn0) + u.picture(Q::Force) +
                            ", the shear strength (ASCE 41-17); Vp/Vn0 = " +
                            formatted("%.3f, ", v->ratio) + shearClassName(v->shearClass),
                        "#c0392b", true, "6 3", Shape::None});
  }
  // ASCE 41's hinge as the frame program sees the column: V = M/Ls at a
  // drift of its theta_y and the plastic rotation, without P-delta.
  const Hinge& hinge = figures.frame.standard;
  // Only with a positive Ls can M be turned into a force V = M / Ls.
  if (hinge.exists && figures.frame.Ls > 0) {
    Series backbone{{}, {}, "#8e44ad", 1.5, "2 3", "hinge-asce41-v"};
    for (const HingePoint& p : hinge.points) {
      // The origin stays at zero displacement. Every other point sits at (hinge.drift + thetaP) ×
      // length: with a drift of 0.005, thetaP 0.02 and a length of 300 cm, that is 7.5 cm.
      const bool origin = p.M == 0 && p.thetaP == 0;
      backbone.x.push_back(u.in(Q::Length, origin ? 0 : (hinge.drift + p.thetaP) * figures.length));
      backbone.y.push_back(u.in(Q::Force, p.M / figures.frame.Ls));
    }
    d.series.push_back(backbone);
    d.legend.push_back({"ASCE 41-17 hinge: V = M/Ls at the drift " MPHI_THETA "y + " MPHI_THETA
                        "p (no P-" MPHI_DELTA ")",
                        "#8e44ad", true, "2 3", Shape::None});
  }
  return d;
}

}  // namespace

std::string limitStatePlot(const SectionData& section, const Curve& curve,
                           const LimitStateFigures& figures, const char* words, const Units& u) {
  // `s` only feeds the title; the panel builders take the original section.
  const SectionData s = inUnits(section, u);
  const LimitStateFigures f = inUnits(figures, u);
  std::vector<Panel> panels = {momentCurvature(section, curve, inUnits(curve, u), f, words, u)};
  if (f.hasDrift) panels.push_back(forceDisplacement(section, figures, f, u));
  // The backbone panel depends on the hinges alone, not on hasDrift.
  if (figures.frame.curve.exists || figures.frame.standard.exists) {
    panels.push_back(backbonePanel(figures.frame, figures.capacity, u));
  }
  return svgPicture(formatted("M-" MPHI_PHI " curve, %s: ", words) + sizeWords(s, curve.shape) +
                        " " + u.picture(Q::Length) + formatted(", P0 = %g ", s.P0) +
                        u.picture(Q::Force),
                    panels);
}

}  // namespace mphi

/*
 * Draws a sweep of axial loads as SVG. interactionSvg builds one Panel of the P-M interaction and
 * curvesSvg one of moment-curvature curves, and each is handed to svgPicture with a title. Values
 * stay in tons and centimetres until each point is drawn through Units. In interactionSvg the
 * order matters: the Mu line and the model's capacity lines come first, then the dotted closure,
 * crosses at loads without a curve, design points, and last the own-load line, whose length is the
 * widest moment already drawn. momentCapacityAt interpolates Mu between adjacent loads for the
 * design points and the own load.
 */
#include "sweep/interaction_svg.h"

#include <algorithm>
#include <cstdio>

#include "charts/svg_chart.h"
#include "figures/curve_figures.h"
#include "model/model_table.h"
#include "report/curve_panels.h"
#include "report/curve_words.h"
#include "textio/formatted.h"

namespace mphi {
namespace {

using Q = Quantity;

bool hasCurve(const LoadResult& l) {
  return computed(l.result.reported.curve);
}

// The first load's model, like its shape below, stands for the sweep; an empty sweep takes the
// default model and a rectangular shape.
const ModelEntry& modelOf(const std::vector<LoadResult>& loads) {
  return loads.empty() ? defaultModel() : *loads.front().result.model;
}

SectionShape shapeOf(const std::vector<LoadResult>& loads) {
  return loads.empty() ? SectionShape::Rectangular : loads.front().result.analysis.shape;
}

// The section's size with its steel: "b × h = 40 × 35 cm, r = 0.02" or "D =
// 60 cm, 12 bars".
std::string sizeAndSteel(const SectionData& s, const std::vector<LoadResult>& loads,
                         const Units& u) {
  // The circular branch reads loads.front(), which exists there because an empty sweep counts as
  // rectangular.
  const std::string size = sizeWords(inUnits(s, u), shapeOf(loads)) + " " + u.picture(Q::Length);
  if (shapeOf(loads) == SectionShape::Circular) {
    return size + formatted(", %g bars", loads.front().result.analysis.circleBars);
  }
  // r is a ratio and is printed without conversion.
  return size + formatted(", r = %g", s.r);
}

// The section's data, for a caption under the diagram.
std::string sectionCaption(const SectionData& s, const std::vector<LoadResult>& loads,
                           const Units& u) {
  // The cover is clearb1cm and the bar size dcm, then the transverse steel is given as diameter
  // dbcm at spacing sccm. A circle names its transverse kind, a rectangle says ties.
  const std::string length = u.picture(Q::Length), stress = u.picture(Q::Stress);
  const bool circle = shapeOf(loads) == SectionShape::Circular;
  return sizeAndSteel(s, loads, u) +
         formatted(", fc = %g, fy = %g ", u.in(Q::Stress, s.fc), u.in(Q::Stress, s.fy)) + stress +
         formatted(", cover %g, bars %g, %s %g at %g ", u.in(Q::Length, s.clearb1cm),
                   u.in(Q::Length, s.dcm),
                   circle ? transverseName(loads.front().result.analysis.transverse) : "ties",
                   u.in(Q::Length, s.dbcm), u.in(Q::Length, s.sccm)) +
         length;
}

std::string amount(const Units& u, Q q, double v) {
  // Four significant digits and the unit: 981.04 kN prints as "981 kN".
  return formatted("%.4g ", u.in(q, v)) + u.picture(q);
}

// One quantity against the load, broken where it does not exist.
void addCapacity(Panel& p, const std::vector<LoadResult>& loads, const Units& u,
                 const CapacityLine& line) {
  // Walks the loads in vector order and ends the current series at each load without a curve or
  // value, so a gap splits the line. With the third of five loads missing, loads 1–2 and 4–5
  // become two series.
  Series part;
  part.colour = line.colour;
  part.dash = line.dash;
  part.className = line.className;
  bool any = false;
  for (const LoadResult& l : loads) {
    double m = 0;
    if (hasCurve(l) && line.moment(l.result, m)) {
      part.x.push_back(u.in(Q::Moment, m));
      part.y.push_back(u.in(Q::Force, l.P0));
      any = true;
      continue;
    }
    if (!part.x.empty()) p.series.push_back(part);
    part.x.clear();
    part.y.clear();
  }
  if (!part.x.empty()) p.series.push_back(part);
  // The legend entry appears only when some point was drawn.
  if (any) p.legend.push_back({line.name, line.colour, true, line.dash, Shape::None});
}

bool peakOf(const SectionResult& r, double& m) {
  // m is set even when the peak does not exist; the return value says whether to use it.
  m = r.reported.curve.keys.peak.M;
  return r.reported.curve.keys.peak.exists;
}

}  // namespace

// Interpolates in the first adjacent pair, in vector order, whose P0 values bracket P (ends
// included) and where both loads have a curve and a peak. With a at P0 = 100, Ma = 20 and b at
// 200, Mb = 30, P = 150 gives Mu = 25. Pairs with equal P0 are skipped so the division never sees
// zero. Descending loads work because lo and hi are sorted. Mu is untouched when the result is
// false.
bool momentCapacityAt(const std::vector<LoadResult>& loads, double P, double& Mu) {
  for (std::size_t i = 1; i < loads.size(); ++i) {
    const LoadResult &a = loads[i - 1], &b = loads[i];
    double Ma = 0, Mb = 0;
    if (!hasCurve(a) || !hasCurve(b) || !peakOf(a.result, Ma) || !peakOf(b.result, Mb)) continue;
    const double lo = std::min(a.P0, b.P0), hi = std::max(a.P0, b.P0);
    if (P < lo || P > hi || a.P0 == b.P0) continue;
    Mu = Ma + (Mb - Ma) * (P - a.P0) / (b.P0 - a.P0);
    return true;
  }
  return false;
}

namespace {

// Where the curves stop, the diagram closes to the hand values of pure
// axial load, drawn dotted: the models give no curve there. The balanced
// point is the largest Mu. False when no load has a curve.
bool addClosure(Panel& p, const SectionData& section, const std::vector<LoadResult>& loads,
                const Units& u) {
  const LoadResult* lowest = nullptr;
  const LoadResult* highest = nullptr;
  const LoadResult* balanced = nullptr;
  double balancedM = 0;
  // Only loads with a curve and a peak count: lowest and highest go by P0, balanced by the largest
  // peak moment, and ties keep the first found.
  for (const LoadResult& l : loads) {
    double m = 0;
    if (!hasCurve(l) || !peakOf(l.result, m)) continue;
    if (lowest == nullptr || l.P0 < lowest->P0) lowest = &l;
    if (highest == nullptr || l.P0 > highest->P0) highest = &l;
    if (balanced == nullptr || m > balancedM) balanced = &l, balancedM = m;
  }
  if (lowest == nullptr) return false;
  const Curve& curve = lowest->result.reported.curve;
  // Both hand values come from the lowest load's curve. The tension capacity is negated so it
  // plots below zero load.
  const double compression = squashLoad(section, curve);
  const double tension = -tensionCapacity(section, curve);
  double low = 0, high = 0;
  // The return values are ignored, since both loads were chosen only where their peak exists.
  peakOf(lowest->result, low);
  peakOf(highest->result, high);
  Series closing;
  closing.colour = "#1f4e9a";
  closing.dash = "1 4";
  closing.className = "closing";
  // The first dotted segment runs from pure tension on the load axis to the lowest load's peak;
  // the second runs from the highest load's peak to pure compression.
  closing.x = {0, u.in(Q::Moment, low)};
  closing.y = {u.in(Q::Force, tension), u.in(Q::Force, lowest->P0)};
  p.series.push_back(closing);
  closing.x = {u.in(Q::Moment, high), 0};
  closing.y = {u.in(Q::Force, highest->P0), u.in(Q::Force, compression)};
  p.series.push_back(closing);
  p.markers.push_back({0, u.in(Q::Force, compression), Shape::Triangle, "#111111", ""});
  p.markers.push_back({0, u.in(Q::Force, tension), Shape::Triangle, "#111111", ""});
  p.legend.push_back({"curves from P0 = " + amount(u, Q::Force, lowest->P0) + " to " +
                          amount(u, Q::Force, highest->P0) +
                          "; dotted beyond them to the hand values",
                      "#1f4e9a", true, "1 4", Shape::None});
  p.legend.push_back({"hand values: pure compression Po = " + amount(u, Q::Force, compression) +
                          ", pure tension As fu = " + amount(u, Q::Force, -tension),
                      "#111111", false, "", Shape::Triangle});
  p.markers.push_back(
      {u.in(Q::Moment, balancedM), u.in(Q::Force, balanced->P0), Shape::Diamond, "#e67e22", ""});
  p.legend.push_back({"balanced point (largest Mu): P0 = " + amount(u, Q::Force, balanced->P0) +
                          ", Mu = " + amount(u, Q::Moment, balancedM),
                      "#e67e22", false, "", Shape::Diamond});
  return true;
}

// Each design action, judged against Mu between the loads swept.
void addDesignPoints(Panel& p, const std::vector<LoadResult>& loads, const Units& u,
                     const std::vector<DesignPoint>& design) {
  // Design points are named D1, D2 and so on in the given order. M ≤ Mu counts as inside, so M =
  // 20 against Mu = 25 shows "inside (M/Mu = 0.80)". A P that no pair brackets is reported as
  // outside the loads swept.
  for (std::size_t i = 0; i < design.size(); ++i) {
    const DesignPoint& d = design[i];
    double Mu = 0;
    const bool known = momentCapacityAt(loads, d.P, Mu);
    const std::string name = "D" + std::to_string(i + 1);
    p.markers.push_back(
        {u.in(Q::Moment, d.M), u.in(Q::Force, d.P), Shape::Square, "#8e44ad", name});
    p.legend.push_back({name + ": design P = " + amount(u, Q::Force, d.P) +
                            ", M = " + amount(u, Q::Moment, d.M) +
                            (!known      ? ": outside the loads swept"
                             : d.M <= Mu ? formatted(": inside (M/Mu = %.2f)", d.M / Mu)
                                         : formatted(": OUTSIDE (M/Mu = %.2f)", d.M / Mu)),
                        "#8e44ad", false, "", Shape::Square});
  }
}

// The column's own load across the diagram, so that its place among the
// capacities is read at a glance.
void addOwnLoad(Panel& p, const std::vector<LoadResult>& loads, const Units& u, double P0) {
  double Mu = 0;
  const bool known = momentCapacityAt(loads, P0, Mu);
  // widest is the largest moment among the series already in the panel, and never below 0, so this
  // must run after they are added.
  double widest = 0;
  for (const Series& s : p.series) {
    for (double x : s.x) widest = std::max(widest, x);
  }
  const double y = u.in(Q::Force, P0);
  p.series.push_back({{0, widest}, {y, y}, "#2e7d32", 1.5, "6 3", "own-load"});
  p.legend.push_back({"the column's load P0 = " + amount(u, Q::Force, P0) +
                          (known ? ", Mu there = " + amount(u, Q::Moment, Mu)
                                 : std::string(": outside the loads swept")),
                      "#2e7d32", true, "6 3", Shape::None});
}

}  // namespace

std::string interactionSvg(const SectionData& section, const std::vector<LoadResult>& loads,
                           const Units& u, const std::vector<DesignPoint>& design,
                           std::optional<double> ownLoad) {
  Panel p;
  p.xName = "Moment M";
  p.xUnit = u.picture(Q::Moment);
  p.yName = "Axial load P0";
  p.yUnit = u.picture(Q::Force);
  addCapacity(p, loads, u, {"Mu (peak)", "mu", "#1f4e9a", "", peakOf});
  for (const CapacityLine& line : modelOf(loads).capacities) addCapacity(p, loads, u, line);
  // When no load has both a curve and a peak, the panel is marked empty, which also keeps the
  // own-load line out below.
  if (!addClosure(p, section, loads, u)) p.empty = "no load has a curve";
  bool missing = false;
  // Each load without a curve gets a cross at zero moment, and one legend entry covers them all.
  for (const LoadResult& l : loads) {
    if (hasCurve(l)) continue;
    p.markers.push_back({0, u.in(Q::Force, l.P0), Shape::Cross, "#c0392b", ""});
    missing = true;
  }
  if (missing) p.legend.push_back({"no curve at this load", "#c0392b", false, "", Shape::Cross});
  addDesignPoints(p, loads, u, design);
  if (ownLoad && p.empty.empty()) addOwnLoad(p, loads, u, *ownLoad);
  p.legend.push_back({sectionCaption(section, loads, u), "#111111", false, "", Shape::None});
  return svgPicture(std::string("P-M interaction, ") + modelOf(loads).words + ": " +
                        sizeAndSteel(section, loads, u),
                    {p});
}

std::string curvesSvg(const SectionData& section, const std::vector<LoadResult>& loads,
                      const Units& u) {
  // Colours follow each load's index over the last index, so five loads take 0, 0.25, 0.5, 0.75
  // and 1 of the ramp. A load without a curve still keeps its place, and a single load divides by
  // 1 and takes 0.
  const double last = loads.size() > 1 ? static_cast<double>(loads.size() - 1) : 1;
  std::vector<CurveLine> lines;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    if (!hasCurve(loads[i])) continue;
    lines.push_back({&loads[i].result.reported.curve, rampColour(static_cast<double>(i) / last),
                     1.6, "curve", "P0 = " + amount(u, Q::Force, loads[i].P0)});
  }
  Panel p = momentCurvaturePanel(lines, u);
  // The panel is marked empty when no load has a curve to draw.
  if (p.series.empty()) p.empty = "no load has a curve";
  return svgPicture(std::string("M-" MPHI_PHI " curves by axial load, ") + modelOf(loads).words +
                        ": " + sectionCaption(section, loads, u),
                    {p});
}

}  // namespace mphi

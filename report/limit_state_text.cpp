/*
 * Writes the plain-text report of a curve with limit states. It lists the section, the curve's
 * extent, each key point and both idealisations. With a column length it goes on to the drift at
 * each limit state, the stability check, the capacity and the frame lines. The curve and figures
 * are converted into the units first. Helpers that take the originals (endExplanation,
 * driftHeading, capacityText, frameText) get the units with them. The report stops early when the
 * curve has no equilibrium point. It also stops when there is a length but no drift, though the
 * capacity and frame lines are still written in that case.
 */
#include "report/limit_state_text.h"

#include "report/capacity_report.h"
#include "report/curve_words.h"
#include "report/frame_report.h"
#include "textio/formatted.h"

namespace mphi {
namespace {

using Q = Quantity;

// `s` and `c` already in the units `u`.
std::string barsText(const SectionData& s, const Curve& c, const Units& u) {
  // A circle's total is the sum of every layer's bar count, all of diameter dcm.
  if (c.shape == SectionShape::Circular) {
    int bars = 0;
    for (const BarRow& l : c.layers) bars += l.bars;
    return formatted("%d bars of %g ", bars, s.dcm) + u.text(Q::Length) + " round a circle";
  }
  const bool explicitBars = !c.layers.empty() && c.layers.front().bars > 0;
  // With no counts on the front layer the steel is spread: only the layers' summed area is
  // reported.
  if (!explicitBars) {
    double area = 0;
    for (const BarRow& l : c.layers) area += l.area;
    return formatted("main steel b h r = %.4g ", area) + u.text(Q::Area) +
           " spread along the faces";
  }
  // The first and last layers are taken as the two faces, so the count of layers between them is
  // given as the bars on each side. Five layers with four in the front one read "4 bars on each
  // face, 3 on each side".
  const int side = static_cast<int>(c.layers.size()) - 2;
  return formatted("%d bars on each face, %d on each side, %g ", c.layers.front().bars, side,
                   s.dcm) +
         u.text(Q::Length);
}

std::string idealisationText(const char* title, const Idealisation& i, const Units& u) {
  std::string t = std::string(title) + "\n";
  // An unavailable idealisation prints its reason on the indented line and nothing else.
  if (!i.available) return t + "  not available: " + i.reason + "\n";
  const std::string moment = u.text(Q::Moment), curvature = u.text(Q::Curvature);
  t += formatted("  My = %.7g ", i.My) + moment + formatted(", Ky = %.7g ", i.Ky) + curvature +
       formatted(", Mn = %.7g ", i.Mn) + moment + "\n";
  t += formatted("  phi_y = Ky Mn / My = %.7g ", i.phiY) + curvature + "\n";
  t += formatted("  mu_phi = %.3f at damage control, %.3f at ultimate\n", i.muPhiDc, i.muPhiU);
  return t;
}

// The section's lines: its size and strengths, its bars, its confinement;
// `s` and `c` in the report's units, `ties` as worked out.
std::string sectionLines(const SectionData& s, const Curve& c, const TieRatios& ties,
                         const Units& u) {
  const MaterialConstants& m = c.constants;
  const std::string length = u.text(Q::Length), stress = u.text(Q::Stress);
  std::string t =
      (c.shape == SectionShape::Circular
           ? formatted("  circular, D = %g ", s.h) + length
           : formatted("  b = %g ", s.b) + length + formatted(", h = %g ", s.h) + length) +
      formatted(", P0 = %g ", s.P0) + u.text(Q::Force) + formatted(", fc = %g ", s.fc) + stress +
      formatted(", fy = %g ", s.fy) + stress + "\n";
  t += "  " + barsText(s, c, u) + formatted(", bar centres %.4g ", c.barInset) + length +
       " inside the faces\n";
  t += formatted("  fcc = %.6g MPa, ecc = %.6g, ecu = %.6g, esu = %.6g\n", m.fcc, m.ecc, m.ecu,
                 m.esu);
  // A spiral or hoop has one ratio; ties have one in each direction.
  const std::string byDirection =
      c.shape == SectionShape::Circular
          ? ""
          : formatted("rho_b = %.4g, rho_h = %.4g, ", ties.rhoB, ties.rhoH);
  return t + formatted("  confinement %s: ke = %.4g, ", confinementName(m.confinement), m.ke) +
         byDirection + formatted("rho_s = %.4g, fl = %.4g MPa\n", m.rhoS, m.fl);
}

}  // namespace

// The drifts come in limitStateDriftNames' order. As unitless ratios they read the same from
// converted or original figures.
std::vector<StateDrift> stateDrifts(const LimitStateFigures& f) {
  std::vector<StateDrift> states;
  for (const LimitStateDriftName& n : limitStateDriftNames()) {
    states.push_back({n.words, (f.*n.drift).drift});
  }
  return states;
}

std::string limitStateText(const SectionData& section, const Curve& curve,
                           const LimitStateFigures& figures, const char* words, const Units& u) {
  const Curve c = inUnits(curve, u);
  const LimitStateFigures f = inUnits(figures, u);
  const std::string length = u.text(Q::Length), force = u.text(Q::Force);
  std::string t = "Section (units " + force + ", " + length + "), " + words + "\n" +
                  sectionLines(inUnits(section, u), c, figures.capacity.ties, u);
  t += "Curve\n";
  // With at most one row and no equilibrium, no uniform strain carries P0, so there are no key
  // points or idealisations to report.
  if (c.points.size() <= 1 && c.end == CurveEnd::NoEquilibrium) {
    return t + "  " + endExplanation(section, curve, u) + ": no uniform strain carries the load\n";
  }
  t += formatted("  %d rows from the uniform strain %.6g that carries P0; ended: ", c.tableRows,
                 c.points.front().eps) +
       endExplanation(section, curve, u) + "\n";
  t += "Key points (fibre strain, curvature " + u.text(Q::Curvature) + ", moment " +
       u.text(Q::Moment) + ")\n";
  for (const KeyPointName& k : keyPointNames()) {
    const KeyPoint& p = c.keys.*k.point;
    // Key points not reached are still listed, so every name appears in the report.
    if (!p.exists) {
      t += formatted("  %-20s not reached\n", k.words);
      continue;
    }
    t += formatted("  %-20s eps %.6g, phi %.6g, M %.6g", k.words, p.eps, p.phi, p.M);
    t += p.governed.empty() ? "\n" : std::string(", by ") + governedWords(p.governed) + "\n";
  }
  t += idealisationText("Idealisation (Priestley, Calvi and Kowalsky 2007): Mn at serviceability",
                        f.idealisation, u);
  t +=
      idealisationText("The same with the tension steel's yield as first yield", f.bySteelYield, u);
  // The length test uses the converted figures, while driftHeading takes the original length and
  // bending with the units.
  if (f.length > 0) {
    t += driftHeading(figures.length, figures.capacity.bending, u) + "\n";
    // Without phi_y there are no drifts, but the capacity and frame lines do not depend on them
    // and are still written.
    if (!f.hasDrift) {
      t += "  not available: it needs the yield curvature phi_y\n";
      return t + capacityText(figures.capacity, "damage control", u) + frameText(figures.frame, u);
    }
    t += formatted("  Lsp = %.4g ", f.column.Lsp) + length + formatted(", k = %.3g", f.column.k) +
         formatted(", Lp = %.4g ", f.column.Lp) + length +
         formatted(", delta_y = %.4g ", f.deltaY) + length + "\n";
    for (const LimitStateDriftName& n : limitStateDriftNames()) {
      const LimitStateDrift& d = f.*n.drift;
      t += formatted("  %-15s delta = %.4g ", n.words, d.delta) + length +
           formatted(", drift %.3f %%, mu_delta = %.3f, V = %.4g ", 100 * d.drift, d.muDelta, d.V) +
           force + "\n";
    }
    // stabilityText checks each limit state's drift against the stability limit.
    t += stabilityText(f.capacity, stateDrifts(f));
    t += capacityText(figures.capacity, "damage control", u) + frameText(figures.frame, u);
  }
  return t;
}

}  // namespace mphi

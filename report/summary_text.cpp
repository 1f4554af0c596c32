/*
 * Writes the report as plain text lines. summaryText starts with keyPoints (section data, first
 * yield and, for a computed curve, the peak, the ultimate point and the end). It stops there when
 * the curve was not computed or has too few rows. Otherwise it adds the Caltrans and Priestley
 * idealisations, and the drift, capacity and frame parts only for a positive column length. Each
 * helper returns its own heading and indented lines, so the order of the += calls is the order on
 * the page.
 */
#include "report/summary_text.h"

#include <cstdio>

#include "report/capacity_report.h"
#include "report/curve_words.h"
#include "report/frame_report.h"
#include "textio/formatted.h"

namespace mphi {
namespace {

// The section's data as given: plain %g.
std::string given(const Units& u, Quantity q, double v) {
  // Given data shows as typed in with %g, with no fixed digits, so b = 40 prints as "40" and the
  // length unit's text. Computed amounts go through amountWords instead.
  return formatted("%g %s", u.in(q, v), u.text(q).c_str());
}

std::string keyPoints(const SectionData& s, const Curve& c, const CurveFigures& f, const Units& u) {
  using Q = Quantity;
  const KeyPoint& yield = c.keys.firstYield;
  std::string t;
  t += "Section (units " + u.text(Q::Force) + ", " + u.text(Q::Length) + ")\n";
  t += "  b = " + given(u, Q::Length, s.b) + ", h = " + given(u, Q::Length, s.h) +
       ", P0 = " + given(u, Q::Force, s.P0) + "\n";
  t += "  fc = " + given(u, Q::Stress, s.fc) + ", fy = " + given(u, Q::Stress, s.fy) +
       formatted(", main steel ratio %.4f\n", f.steelRatio);
  t += "First yield\n";
  // First yield is written before the computed check because it has its own exists flag.
  t += yield.exists ? "  Ky = " + amountWords(u, Q::Curvature, yield.phi) +
                          ", My = " + amountWords(u, Q::Moment, yield.M) + "\n"
                    : "  not reached\n";
  // Without a computed curve the peak and ultimate points have no values. The section ends with
  // the figures note, with the too-few-rows argument false, and returns before those points are
  // read.
  if (!computed(c)) {
    t += "Curve\n  " + figuresNote(s, c, false, u) + "\n";
    return t;
  }
  const KeyPoint& peak = c.keys.peak;
  const KeyPoint& ultimate = c.keys.ultimate;
  t += "Peak\n";
  t += "  Mu = " + amountWords(u, Q::Moment, peak.M) + " at curvature " +
       amountWords(u, Q::Curvature, peak.phi) + formatted(" (row %d)\n", peak.row);
  // The heading tells the reader whether the ultimate point is the row before a bar failure or
  // simply the last row the curve reached.
  t += c.stop == FiguresStop::BarFailure ? "Ultimate (last row before the bar failure)\n"
                                         : "Ultimate (last computed row)\n";
  t += "  phi_u = " + amountWords(u, Q::Curvature, ultimate.phi) +
       ", M = " + amountWords(u, Q::Moment, ultimate.M) + formatted(" (row %d)\n", ultimate.row);
  t += "End of the curve\n";
  // tableRows is printed as the row the curve ended on.
  t += "  " + endExplanation(s, c, u) + formatted(" (row %d)\n", c.tableRows);
  // The stop reason is added only when the curve was stopped by something.
  if (c.stop != FiguresStop::None) t += "  " + stopText(s, c, u) + "\n";
  // The text explains why no idealisation follows; summaryText returns before calling them in this
  // case.
  if (f.tooFewRows) {
    t += "Idealisations\n  " + tooFewRowsText(c) + "\n";
  }
  return t;
}

// Mu is passed in only to quote it beside Mp when the overstates flag is set.
std::string caltransText(const Caltrans& c, double Mu, const Units& u) {
  using Q = Quantity;
  std::string t = "Caltrans idealisation (elastic through first yield, equal areas beyond it)\n";
  if (c.state == CaltransState::NoYield) {
    return t + "  not available for this curve: first yield was not reached\n";
  }
  // No real root: K and the area are still known and are quoted, but Mp and phi_yi are not.
  if (c.state == CaltransState::NoRealRoot) {
    return t +
           "  not available for this curve: with K = My/Ky = " + amountWords(u, Q::Stiffness, c.K) +
           " no plastic moment\n  balances the area " + amountWords(u, Q::Force, c.area) +
           " (the root is not real)\n";
  }
  t += "  K = My/Ky = " + amountWords(u, Q::Stiffness, c.K) + ", area " +
       amountWords(u, Q::Force, c.area) + "\n";
  t += "  Mp = " + amountWords(u, Q::Moment, c.Mp) +
       ", phi_yi = " + amountWords(u, Q::Curvature, c.phiYi) + "\n";
  t += formatted("  mu_phi = phi_u / phi_yi = %.3f\n", c.muPhi);
  // Both moments are quoted so the reader sees by how much Mp exceeds the peak.
  if (c.overstates) {
    t += "  Warning: Mp (" + amountWords(u, Q::Moment, c.Mp) + ") is above the peak moment Mu (" +
         amountWords(u, Q::Moment, Mu) + "): this\n";
    t += "  idealisation overstates the capacity; use the computed curve.\n";
  }
  return t;
}

std::string priestleyText(const Priestley& p, const Units& u) {
  using Q = Quantity;
  std::string t = "Priestley idealisation (nominal moment at the first strain limit)\n";
  // With the Peak limit neither strain limit was reached, so no curvature is quoted for Mn.
  // Otherwise the limit picks both the words and the strain value printed.
  if (p.limit == NominalLimit::Peak) {
    t += "  Mn = " + amountWords(u, Q::Moment, p.Mn) +
         ": neither strain limit is reached, so Mn = Mu\n";
  } else {
    t += "  Mn = " + amountWords(u, Q::Moment, p.Mn) + " at curvature " +
         amountWords(u, Q::Curvature, p.phiN) +
         formatted(", set by %s %s\n",
                   p.limit == NominalLimit::Concrete ? "the extreme-fibre strain"
                                                     : "the tension steel strain",
                   p.limit == NominalLimit::Concrete ? "0.004" : "0.015");
  }
  // Without first yield, the Mn lines above are still reported.
  if (!p.yielded) return t + "  phi_y and mu_phi not available: first yield was not reached\n";
  t += "  phi_y = max(Ky Mn/My, Ky) = " + amountWords(u, Q::Curvature, p.phiY) + "\n";
  t += formatted("  mu_phi = phi_u / phi_y = %.3f\n", p.muPhi);
  return t;
}

std::string driftText(const CurveFigures& f, const Units& u) {
  using Q = Quantity;
  std::string t = driftHeading(f.length, f.capacity.bending, u) + "\n";
  // The heading is written even without drift, followed by the reason it is missing.
  if (!f.hasDrift) return t + "  not available: it needs the yield curvature phi_y\n";
  const Drift& d = f.drift;
  t += "  strain penetration Lsp = " + amountWords(u, Q::Length, d.column.Lsp, 4) +
       ", plastic hinge Lp = " + amountWords(u, Q::Length, d.column.Lp, 4) +
       formatted(" (k = %.3g)\n", d.column.k);
  t += "  delta_y = " + amountWords(u, Q::Length, d.deltaY, 4) +
       ", delta_u = " + amountWords(u, Q::Length, d.deltaU, 4) +
       formatted(", mu_delta = %.3f\n", d.muDelta);
  // driftU is a fraction, scaled by 100 for a percentage: 0.025 prints as "2.500 %".
  t += formatted("  drift delta_u / L = %.3f %%\n", 100 * d.driftU);
  t += "  lateral force at phi_u V = " + lateralForceWords(f.capacity.bending) + " = " +
       amountWords(u, Q::Force, d.Vu, 4) + "\n";
  // The stability check is given one entry, the last row's drift, under a name the text can quote.
  t += stabilityText(f.capacity, {{"the last row", d.driftU}});
  return t;
}

}  // namespace

std::string summaryText(const SectionData& s, const Curve& c, const CurveFigures& f,
                        const Units& u) {
  std::string t = keyPoints(s, c, f, u);
  // The same guard as in keyPoints and summaryJson, so all three outputs drop the idealisations
  // together.
  if (!computed(c) || f.tooFewRows) return t;
  t += caltransText(f.caltrans, c.keys.peak.M, u);
  t += priestleyText(f.priestley, u);
  // Drift, capacity and frame figures all depend on a column length, so a zero or negative length
  // leaves all three out.
  if (f.length > 0) {
    t += driftText(f, u) + capacityText(f.capacity, "the last computed row", u) +
         frameText(f.frame, u);
  }
  return t;
}

}  // namespace mphi

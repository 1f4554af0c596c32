/*
 * Produces a report's phrases about a section's curve: amounts with units, why the curve ended,
 * where its figures stop, what a governing code means, and member descriptions and drift headings.
 * figuresNote joins stopText, endExplanation and tooFewRowsText into one note, chosen by whether
 * the curve computed any figures and whether it has enough rows. Numbers and unit labels for
 * lengths, forces and moments come from Units.
 */
#include "report/curve_words.h"

#include "charts/svg_chart.h"
#include "figures/curve_figures.h"
#include "textio/formatted.h"

namespace mphi {

// "2040.211 T.cm": a value in tons and centimetres, in the units asked for.
std::string amountWords(const Units& u, Quantity q, double v, int digits) {
  // %.*g takes digits as the precision: digits 4 on 362.54 gives "362.5" followed by the unit's
  // text.
  return formatted("%.*g %s", digits, u.in(q, v), u.text(q).c_str());
}

std::string tooFewRowsText(const Curve& c) {
  // The count is one less than the number of points, e.g. 13 points report 12 computed.
  return formatted("too few rows to idealise (%d computed; at least %d are needed)",
                   static_cast<int>(c.points.size()) - 1, kFewestRowsToIdealise);
}

const char* governedWords(const std::string& governed) {
  static const struct {
    const char* code;
    const char* words;
  } kWords[] = {{"core ecu", "core crushing (" MPHI_EPSILON "cu)"},
                {"steel ey", "steel yield (" MPHI_EPSILON "y)"},
                {"extreme fibre 0.002", "extreme fibre at 0.002"},
                {"cover 0.004", "cover at 0.004"},
                {"steel 0.015", "steel at 0.015"},
                {"steel 0.6 esu", "steel at 0.6 " MPHI_EPSILON "su"},
                {"tension bars esu", "tension bar fracture (" MPHI_EPSILON "su)"},
                {"compression bars esu", "compression bar fracture (" MPHI_EPSILON "su)"}};
  // Codes must match exactly; an unknown code is returned as it is.
  for (const auto& w : kWords) {
    if (governed == w.code) return w.words;
  }
  // The pointer refers to governed's own buffer, so it is valid only while that string lives
  // unchanged.
  return governed.c_str();
}

std::string sizeWords(const SectionData& s, SectionShape shape) {
  // The numbers are printed as stored in the section, without unit conversion; a circle shows its
  // h as D.
  return shape == SectionShape::Circular ? formatted("D = %g", s.h)
                                         : formatted("b \xC3\x97 h = %g \xC3\x97 %g", s.b, s.h);
}

const char* endWords(CurveEnd end) {
  switch (end) {
    case CurveEnd::PointEightMu:
      return "the moment fell below 0.8 of its peak (0.8 Mu)";
    case CurveEnd::CompressionBars:
      return "the bars nearest the compression face failed";
    case CurveEnd::TensionBars:
      return "the outermost tension bars failed";
    case CurveEnd::CoreCrushing:
      return "the core edge reached its ultimate strain (core crushing)";
    case CurveEnd::BarFracture:
      return "a main bar reached its fracture strain (bar fracture)";
    case CurveEnd::AxialCapacity:
      return "the section could no longer carry the axial load";
    case CurveEnd::NoEquilibrium:
      return "no neutral axis balances the axial load: it is beyond the section";
    case CurveEnd::TableFull:
      return "the table is full (500 rows); the curve may go on";
    case CurveEnd::RowCap:
      return "the curve reached its 1000 rows; it may go on";
    case CurveEnd::NotKnown:
      break;
  }
  // NotKnown, and any value not matched above, ends here.
  return "0.8 Mu or a bar failure: not known from SECTION (the run's console names it)";
}

std::string endExplanation(const SectionData& s, const Curve& c, const Units& u) {
  // Only NoEquilibrium gets a section-specific explanation.
  if (c.end != CurveEnd::NoEquilibrium) return endWords(c.end);
  // A negative P0 is treated as tension and compared with tensionCapacity; otherwise the axial
  // load is compared with squashLoad.
  if (s.P0 < 0) {
    return "no equilibrium: the tension exceeds what the bars can carry (about As fu = " +
           amountWords(u, Quantity::Force, tensionCapacity(s, c), 4) + ")";
  }
  return "no equilibrium: the axial load exceeds what the section can carry (about Po = " +
         amountWords(u, Quantity::Force, squashLoad(s, c), 4) + ")";
}

std::string stopText(const SectionData&, const Curve& c, const Units& u) {
  switch (c.stop) {
    case FiguresStop::None:
      break;
    case FiguresStop::BeyondSteelStrength:
      return "the tension load exceeds what the steel can carry (As fu = " +
             amountWords(u, Quantity::Force, c.stopLoad, 4) + ")";
    case FiguresStop::BeyondSteelYield:
      return "the tension load exceeds what the steel carries at yield (As fy = " +
             amountWords(u, Quantity::Force, c.stopLoad, 4) +
             "), and SECTION does not say where its bars failed";
    case FiguresStop::BarFailure: {
      const StepEvent& e = c.stopEvent;
      // Any event kind other than CompressionBarsFailed is worded as the outermost tension bars.
      const char* bars = e.kind == StepEventKind::CompressionBarsFailed
                             ? "the bars nearest the compression face"
                             : "the outermost tension bars";
      // The last figure row is named only when the curve computed some; points.back() needs a
      // non-empty list.
      const std::string where =
          computed(c) ? formatted("; the figures end at row %d", c.points.back().row) : "";
      return formatted("bar_failure: %s reached their failure strain 40 ey (%.4g) at row %d", bars,
                       e.value, e.row) +
             where;
    }
  }
  return {};
}

std::string figuresNote(const SectionData& s, const Curve& c, bool tooFewRows, const Units& u) {
  const std::string stop = stopText(s, c, u);
  // With no figures, the stop reason comes first; failing that, a NoEquilibrium end is explained,
  // and any other end gets the generic sentence.
  if (!computed(c)) {
    if (!stop.empty()) return stop + "; no figures";
    return c.end == CurveEnd::NoEquilibrium ? endExplanation(s, c, u) + "; no figures"
                                            : "no row balanced the axial load: no figures";
  }
  if (tooFewRows) {
    // The stop reason, if any, comes before the row count.
    return (stop.empty() ? "" : stop + "; ") + tooFewRowsText(c);
  }
  return stop;
}

std::string memberWords(double L, Bending bending, const Units& u) {
  const std::string length = u.picture(Quantity::Length);
  if (bending == Bending::Single) {
    return formatted("cantilever L = %g ", u.in(Quantity::Length, L)) + length;
  }
  // In double curvature Ls is half of L: L 300 gives Ls 150. These words use picture units, while
  // driftHeading uses text units.
  return formatted("double curvature L = %g ", u.in(Quantity::Length, L)) + length +
         formatted(", Ls = %g ", u.in(Quantity::Length, L / 2)) + length;
}

std::string driftHeading(double L, Bending bending, const Units& u) {
  const std::string length = u.text(Quantity::Length);
  if (bending == Bending::Single) {
    return formatted("Drift of a cantilever column, L = %g ", u.in(Quantity::Length, L)) + length;
  }
  return formatted("Drift of a column in double curvature, L = %g ", u.in(Quantity::Length, L)) +
         length +
         formatted(" (two cantilevers of the shear span Ls = %g ", u.in(Quantity::Length, L / 2)) +
         length + ")";
}

std::string lateralForceWords(Bending bending) {
  return bending == Bending::Single ? "(M - P0 delta) / L" : "(M - P0 delta/2) / Ls";
}

}  // namespace mphi

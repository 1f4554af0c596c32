/*
 * Turns a column's drift capacity into report output: JSON for the confinement, the shear strength
 * and the capacity, a text block that lists each failure mode's drift, text and warnings on
 * P-delta stability, and markers on a force-displacement panel. Lengths and forces go through
 * Units. Drifts stay ratios, and the text multiplies them by 100 to print percentages. noteOf,
 * built on axialNote, feeds the same caveat to capacityJson and capacityText, so the JSON note and
 * the text note agree. Both of those return null or empty when the capacity has no length.
 */
#include "report/capacity_report.h"

#include "textio/formatted.h"

namespace mphi {
namespace {

using json = nlohmann::ordered_json;
using Q = Quantity;

// An empty optional becomes JSON null rather than a missing key, so every key stays in the ordered
// output.
json optional(const std::optional<double>& v) {
  return v ? json(*v) : json(nullptr);
}

// The lateral force with P-delta, as the column bends.
const char* forceWords(const DriftCapacity& c) {
  // Single bending divides by the full length L with the whole P0 delta moment. Any other bending
  // uses the shear span Ls with half of it. This matches lateralForceWords.
  return c.bending == Bending::Single ? "(M - P0 delta)/L" : "(M - P0 delta/2)/Ls";
}

// Where the column loses its axial load, when that comes before the
// capacity, or why there is no such drift; else empty.
std::string axialNote(const DriftCapacity& c) {
  // With no axial-failure drift the note gives the reason from axialWords, whether or not a
  // capacity exists.
  if (!c.axial) return "no axial-failure drift: " + c.axialWords;
  // The note appears only when the axial drift is strictly below the capacity. For example, axial
  // 0.020 against drift 0.025 gives "(2.000 %)", while an equal axial drift or no capacity gives
  // an empty string.
  if (!c.drift || !(*c.axial < *c.drift)) return {};
  return formatted(
      "the axial-failure drift (%.3f %%) is below the capacity: the column may lose "
      "its axial load first",
      100 * *c.axial);
}

// What a reader must know to read the capacity right, or empty.
std::string noteOf(const DriftCapacity& c) {
  // Without a capacity only the reason is returned; shearWords and the axial note are not added.
  if (!c.drift) return "no capacity: " + c.reason;
  std::string note = c.shearWords;
  // Flags a shear-governed capacity whose strength ratio still puts the column in the flexure
  // class; the strength must be present for this check.
  if (c.governing == FailureMode::Shear && c.strength &&
      c.strength->shearClass == ShearClass::Flexure) {
    // A part is preceded by "; " only when something is already in the note, so the note never
    // starts with a separator.
    note += std::string(note.empty() ? "" : "; ") +
            "governed by the empirical shear-failure drift, the smallest bound here; by "
            "strength the column is in the flexure class";
  }
  const std::string axial = axialNote(c);
  if (!axial.empty()) note += (note.empty() ? "" : "; ") + axial;
  return note;
}

}  // namespace

json confinementJson(const MaterialConstants& m, const TieRatios& ties) {
  // A circle's spiral or hoops have no directions.
  const bool circle = m.confinement == Confinement::Circular;
  return {{"method", confinementName(m.confinement)},
          {"ke", m.ke},
          {"rho_b", circle ? json(nullptr) : json(ties.rhoB)},
          {"rho_h", circle ? json(nullptr) : json(ties.rhoH)},
          {"rho_s", m.rhoS},
          {"fl", m.fl},
          {"fcc", m.fcc},
          {"ecu", m.ecu}};
}

json shearJson(const DriftCapacity& c, const Units& u) {
  // Without a strength result the shear key is null.
  if (!c.strength) return nullptr;
  const ShearStrength& v = *c.strength;
  return {
      {"d", u.in(Q::Length, v.d)},  {"alpha", v.alpha}, {"Vn0", u.in(Q::Force, v.Vn0)},
      {"Vp", u.in(Q::Force, v.Vp)}, {"ratio", v.ratio}, {"class", shearClassName(v.shearClass)}};
}

json capacityJson(const DriftCapacity& c, const Units&) {
  // Every value written here is a drift ratio or a word, so nothing is converted to other units.
  if (!c.hasLength) return nullptr;
  const std::string note = noteOf(c);
  // governing is null whenever there is no drift, so a mode is named only when a capacity exists.
  return {{"drift", optional(c.drift)},
          {"governing", c.drift ? json(failureModeName(c.governing)) : json(nullptr)},
          {"flexure", optional(c.flexure)},
          {"bar_buckling", optional(c.barBuckling)},
          {"shear", optional(c.shear)},
          {"axial_failure", optional(c.axial)},
          {"note", note.empty() ? json(nullptr) : json(note)}};
}

// flexureAt is text from the caller that names where the flexure drift is taken, shown in
// parentheses in the first mode's label.
std::string capacityText(const DriftCapacity& c, const char* flexureAt, const Units& u) {
  if (!c.hasLength) return {};
  std::string t;
  // The shear line is printed only with a strength result; Vp is shown as Mu over L in single
  // bending, else over Ls.
  if (c.strength) {
    const ShearStrength& v = *c.strength;
    const std::string force = u.text(Q::Force);
    t += formatted("Shear strength (ASCE 41-17): d = %.4g ", u.in(Q::Length, v.d)) +
         u.text(Q::Length) +
         formatted(", alpha = %.3g, Vn0 = %.4g ", v.alpha, u.in(Q::Force, v.Vn0)) + force +
         formatted("; Vp = Mu/%s = %.4g ", c.bending == Bending::Single ? "L" : "Ls",
                   u.in(Q::Force, v.Vp)) +
         force + formatted(", Vp/Vn0 = %.3f: %s\n", v.ratio, shearClassName(v.shearClass));
  }
  t += "Drift capacity (without P-delta, as laboratory forces are corrected for it): ";
  t += c.drift
           ? formatted("%.3f %%, governed by %s\n", 100 * *c.drift, failureModeName(c.governing))
           : "none\n";
  const std::string flexure = std::string("flexure (at ") + flexureAt + ")";
  // Each row holds a reference to one of c's optionals, so the table must not outlive c; labels
  // are padded to 36 columns so the values line up, e.g. 0.0312 prints "3.120 %".
  const struct {
    std::string words;
    const std::optional<double>& drift;
  } modes[] = {{flexure, c.flexure},
               {"bar buckling (Berry and Eberhard)", c.barBuckling},
               {"shear failure (Elwood and Moehle)", c.shear}};
  for (const auto& m : modes) {
    t += formatted("  %-36s ", m.words.c_str()) +
         (m.drift ? formatted("%.3f %%\n", 100 * *m.drift) : "none\n");
  }
  // The axial-failure drift is printed on its own line, marked as beside the capacity rather than
  // as one of the modes above.
  t += formatted("  %-36s ", "axial failure (Elwood and Moehle)") +
       (c.axial ? formatted("%.3f %%, beside the capacity\n", 100 * *c.axial) : "none\n");
  const std::string note = noteOf(c);
  if (!note.empty()) t += "  note: " + note + "\n";
  return t;
}

// Collects, in input order, the names of states whose drift strictly exceeds the stability drift;
// without a stability drift the list is empty.
std::vector<std::string> beyondStability(const std::optional<double>& stability,
                                         const std::vector<StateDrift>& states) {
  std::vector<std::string> beyond;
  for (const StateDrift& s : states) {
    if (stability && s.drift > *stability) beyond.push_back(s.name);
  }
  return beyond;
}

// states is taken by value, so appending the capacity leaves the caller's vector untouched. count
// picks "lies" or "lie", e.g. two states beyond give "a (3.000 %), b (4.100 %) lie beyond".
std::string stabilityWarning(const DriftCapacity& c, std::vector<StateDrift> states) {
  if (c.drift) states.push_back({"the drift capacity", *c.drift});
  std::string names;
  int count = 0;
  for (const StateDrift& s : states) {
    // No stability drift skips every state, so names stays empty and the warning is empty.
    if (!c.stability || !(s.drift > *c.stability)) continue;
    names += (names.empty() ? "" : ", ") + formatted("%s (%.3f %%)", s.name, 100 * s.drift);
    ++count;
  }
  if (names.empty()) return {};
  return names + (count == 1 ? " lies" : " lie") +
         formatted(
             " beyond the P-delta stability drift (%.3f %%): the column cannot carry its "
             "load there",
             100 * *c.stability);
}

// As in stabilityWarning, the capacity is added as the last state before the check.
std::string stabilityText(const DriftCapacity& c, std::vector<StateDrift> states) {
  const std::optional<double>& stability = c.stability;
  if (c.drift) states.push_back({"the drift capacity", *c.drift});
  // With no stability drift, the force is reported as staying positive to the end of the curve,
  // and no states are checked.
  if (!stability) {
    return std::string("  P-delta: the lateral force ") + forceWords(c) +
           " stays positive to the end of the curve\n";
  }
  std::string t =
      formatted("  P-delta stability drift %.3f %% (the lateral force %s falls to zero)",
                100 * *stability, forceWords(c));
  const std::vector<std::string> beyond = beyondStability(stability, states);
  // Only when no state strictly exceeds the stability drift does the line say that every limit
  // state lies before it.
  if (beyond.empty()) return t + ": every limit state lies before it\n";
  std::string names;
  for (const std::string& b : beyond) names += (names.empty() ? "" : ", ") + b;
  return t + ": beyond it, where the column cannot carry its load: " + names + "\n";
}

// x and y are the panel's curve, and length times a drift must be in x's units: a drift of 0.02 on
// length 200 gives delta 4.
void markCapacity(Panel& p, const DriftCapacity& c, const std::vector<double>& x,
                  const std::vector<double>& y, double length) {
  const struct {
    FailureMode mode;
    const char* words;
    const std::optional<double>& drift;
    const char* colour;
  } modes[] = {{FailureMode::Flexure, "flexure", c.flexure, "#1e8449"},
               {FailureMode::BarBuckling, "bar buckling", c.barBuckling, "#8e44ad"},
               {FailureMode::Shear, "shear failure", c.shear, "#c0392b"}};
  for (const auto& m : modes) {
    if (!m.drift) continue;
    const double delta = *m.drift * length;
    std::string words = formatted("%s drift %.2f %%", m.words, 100 * *m.drift);
    if (c.drift && c.governing == m.mode) words += " (governs)";
    // The force where the curve first reaches that displacement.
    Shape shape = Shape::None;
    // The loop ends at the first segment that brackets delta, so only the first crossing is
    // marked.
    for (std::size_t i = 1; i < x.size() && shape == Shape::None; ++i) {
      // Segments with equal x are skipped, which keeps the interpolation from dividing by zero.
      if (!(x[i] >= delta && x[i - 1] <= delta) || x[i] == x[i - 1]) continue;
      // Linear interpolation: x 3 to 5 with y 10 to 14 at delta 4 gives V = 12.
      const double V = y[i - 1] + (y[i] - y[i - 1]) * (delta - x[i - 1]) / (x[i] - x[i - 1]);
      p.markers.push_back({delta, V, Shape::Cross, m.colour, ""});
      shape = Shape::Cross;
    }
    // A legend entry is added for every mode with a drift; without a crossing its shape stays None
    // and the words say it is beyond the curve.
    p.legend.push_back(
        {words + (shape == Shape::None ? " (beyond the curve)" : ""), m.colour, false, "", shape});
  }
}

}  // namespace mphi

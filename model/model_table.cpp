/*
 * Holds the table of model entries, the lookups the tools make on it, and the capacity columns and
 * page rows that every model shares. The table is built once, on the first call, from the two
 * entry functions. Each lookup walks it in order, so the first entry is both the default and the
 * fallback when no entry writes SECTION. The shared columns and rows read a result only through
 * its model's capacity and frame pointers, so each model supplies its own figures while the
 * columns stay the same.
 */
#include "model/model_table.h"

#include "charts/svg_chart.h"

namespace mphi {

const std::vector<ModelEntry>& modelTable() {
  // A function-local static is built on the first call, and its initialisation is thread-safe from
  // C++11. The references and pointers the lookups hand out stay valid for the whole run, which
  // Request's default model relies on.
  static const std::vector<ModelEntry> table = {specifiedModelEntry(), assessmentModelEntry()};
  return table;
}

const ModelEntry& defaultModel() {
  // The table as built has two entries, so front() always has an entry to return.
  return modelTable().front();
}

const ModelEntry* findModel(const std::string& name) {
  for (const ModelEntry& m : modelTable()) {
    // The comparison is exact and case-sensitive; readRequest lowers and trims a typed name before
    // it calls this.
    if (name == m.name) return &m;
  }
  return nullptr;
}

const ModelEntry& sectionModel() {
  for (const ModelEntry& m : modelTable()) {
    // The first entry with writesSection wins. When none has it, the first entry stands in.
    if (m.writesSection) return m;
  }
  return modelTable().front();
}

std::vector<std::string> modelNames() {
  std::vector<std::string> names;
  for (const ModelEntry& m : modelTable()) names.push_back(m.name);
  return names;
}

std::string modelNameList(const char* lastJoin) {
  const std::vector<std::string> names = modelNames();
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Each name after the first is preceded by ", ", except the last, which gets lastJoin with its
    // own blanks. For {"spec", "assessment"} and " or ", the result is "spec or assessment"; three
    // names a, b, c give "a, b or c".
    if (i > 0) list += i + 1 == names.size() ? lastJoin : ", ";
    list += names[i];
  }
  return list;
}

std::string barModelWords() {
  std::string words;
  for (const ModelEntry& m : modelTable()) {
    // The result is empty when no model takes bars.
    if (m.takesBars) words += (words.empty() ? "" : ", ") + std::string(m.words);
  }
  return words;
}

namespace {

const DriftCapacity& capacityOf(const SectionResult& r) {
  // Both helpers dispatch through the result's model, so r.model must be set; analyse and
  // resultOfFile set it.
  return r.model->capacity(r);
}

const FrameFigures& frameOf(const SectionResult& r) {
  return r.model->frame(r);
}

// One of ASCE 41's figures, where the standard gives them.
ResultCell standard(const SectionResult& r, double Asce41::*figure) {
  // The member pointer picks a, b, c, IO, LS or CP. The cell exists only where the standard gives
  // figures.
  const Asce41& p = frameOf(r).asce41;
  return numberCell(p.exists, p.*figure);
}

ResultCell drift(const std::optional<double>& d) {
  // A missing drift gives a cell that does not exist. Its 0 is never printed, because cellText
  // returns the empty text for such a cell.
  return numberCell(d.has_value(), d.value_or(0));
}

ResultCell strength(const SectionResult& r, double ShearStrength::*figure) {
  const std::optional<ShearStrength>& v = capacityOf(r).strength;
  // `*v.*figure` parses as `(*v).*figure`, because .* binds more loosely than unary *. It is
  // evaluated only when the strength exists.
  return numberCell(v.has_value(), v ? *v.*figure : 0);
}

}  // namespace

// Only Vn0 carries a quantity, so columnName appends the force unit's key to its header alone.
std::vector<ResultColumn> capacityColumns() {
  return {
      {"drift_cap", std::nullopt,
       [](const SectionResult& r) { return drift(capacityOf(r).drift); }},
      {"mode", std::nullopt,
       [](const SectionResult& r) {
         const DriftCapacity& c = capacityOf(r);
         // An empty word makes a cell that does not exist, so the mode shows only beside a drift
         // capacity.
         return wordCell(c.drift ? failureModeName(c.governing) : "");
       }},
      {"drift_flexure", std::nullopt,
       [](const SectionResult& r) { return drift(capacityOf(r).flexure); }},
      {"drift_buckling", std::nullopt,
       [](const SectionResult& r) { return drift(capacityOf(r).barBuckling); }},
      {"drift_shear", std::nullopt,
       [](const SectionResult& r) { return drift(capacityOf(r).shear); }},
      {"Vn0", Quantity::Force,
       [](const SectionResult& r) { return strength(r, &ShearStrength::Vn0); }},
      {"Vp_Vn0", std::nullopt,
       [](const SectionResult& r) { return strength(r, &ShearStrength::ratio); }},
      {"shear_class", std::nullopt,
       [](const SectionResult& r) {
         const std::optional<ShearStrength>& v = capacityOf(r).strength;
         return wordCell(v ? shearClassName(v->shearClass) : "");
       }},
      {"drift_stability", std::nullopt,
       [](const SectionResult& r) { return drift(capacityOf(r).stability); }},
      {"bending", std::nullopt,
       [](const SectionResult& r) {
         // How the column bends is shown only when the capacity has a length.
         return wordCell(capacityOf(r).hasLength ? bendingName(r.analysis.bending) : "");
       }},
      {"theta_y", std::nullopt, [](const SectionResult& r) { return drift(frameOf(r).driftY); }},
      {"theta_y_asce41", std::nullopt,
       [](const SectionResult& r) { return drift(frameOf(r).asce41.thetaY); }},
      {"asce41_a", std::nullopt, [](const SectionResult& r) { return standard(r, &Asce41::a); }},
      {"asce41_b", std::nullopt, [](const SectionResult& r) { return standard(r, &Asce41::b); }},
      {"asce41_c", std::nullopt, [](const SectionResult& r) { return standard(r, &Asce41::c); }},
      {"asce41_IO", std::nullopt, [](const SectionResult& r) { return standard(r, &Asce41::IO); }},
      {"asce41_LS", std::nullopt, [](const SectionResult& r) { return standard(r, &Asce41::LS); }},
      {"asce41_CP", std::nullopt, [](const SectionResult& r) { return standard(r, &Asce41::CP); }},
      {"drift_axial", std::nullopt,
       [](const SectionResult& r) { return drift(capacityOf(r).axial); }},
  };
}

std::vector<PageFigure> capacityRows(const DriftCapacity& c, const std::string& prefix,
                                     const Units& u) {
  // Without a length, the page gets no capacity or ASCE 41 rows at all.
  if (!c.hasLength) return {};
  // The governing mode's name follows ", by " in the group heading, or ": none" when there is no
  // drift capacity.
  const std::string governs =
      c.drift ? std::string(", by ") + failureModeName(c.governing) : std::string(": none");
  // The drift rows use scale 100 to show ratios in per cent to 3 digits, while the ASCE 41 rows
  // stay in radians. IO, LS and CP share one label, so the LS and CP rows have empty labels.
  std::vector<PageFigure> rows = {
      {"Drift capacity" + governs, "drift (%)", prefix + "cap-drift", "/capacity/drift", 3, 100},
      {"", "flexure (%)", prefix + "cap-flexure", "/capacity/flexure", 3, 100},
      {"", "bar buckling (%)", prefix + "cap-buckling", "/capacity/bar_buckling", 3, 100},
      {"", "shear failure (%)", prefix + "cap-shear", "/capacity/shear", 3, 100},
      {"", "P-" MPHI_DELTA " stability (%)", prefix + "stability", "/drift/stability_drift", 3,
       100},
      {"", "axial failure (%)", prefix + "cap-axial", "/capacity/axial_failure", 3, 100},
      {"ASCE 41-17", "a (rad)", prefix + "asce41-a", "/asce41/a", 3},
      {"", "b (rad)", prefix + "asce41-b", "/asce41/b", 3},
      {"", "c", prefix + "asce41-c", "/asce41/c", 3},
      {"", "IO, LS, CP (rad)", prefix + "asce41-io", "/asce41/IO", 3},
      {"", "", prefix + "asce41-ls", "/asce41/LS", 3},
      {"", "", prefix + "asce41-cp", "/asce41/CP", 3},
      {"", MPHI_THETA "y (rad)", prefix + "asce41-theta-y", "/asce41/theta_y", 3}};
  // The shear rows are added only when a strength exists. Vn0's label carries the force unit's
  // picture and shows 4 digits.
  if (c.strength) {
    rows.push_back({"Shear strength", "Vn0 (" + u.picture(Quantity::Force) + ")", prefix + "vn0",
                    "/shear/Vn0", 4});
    rows.push_back({"", std::string("Vp/Vn0, ") + shearClassName(c.strength->shearClass),
                    prefix + "vp-vn0", "/shear/ratio", 3});
  }
  return rows;
}

ResultCell wordCell(const std::string& text) {
  // An empty text makes a cell that does not exist.
  return {text, !text.empty(), 0, false};
}

ResultCell numberCell(bool exists, double value, bool single) {
  // A number carries no text, so cellText formats it from the value.
  return {"", exists, value, single};
}

}  // namespace mphi

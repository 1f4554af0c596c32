/*
 * Runs a model on an admitted request, or rebuilds a result from a SECTION file, then renders
 * results through the model's own functions. analyse and resultOfFile fill a SectionResult in a
 * fixed order: the curve, the reported curve, the model's figures, and then the data warnings,
 * placed ahead of the model's own warnings. The output functions dispatch through r.model and add
 * what every model shares: warnings and bar names in the JSON, bar designations in the text, and
 * the OpenSees script's header lines. resultHeader and resultCells match a result against any
 * model's columns by name.
 */
#include "model/results.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "figures/curve_figures.h"
#include "figures/usable_curve.h"
#include "model/model_table.h"
#include "model/request_texts.h"
#include "report/frame_report.h"
#include "section/plausibility.h"
#include "section/section_values.h"
#include "textio/formatted.h"
#include "textio/number_text.h"
#include "textio/version.h"

namespace mphi {
namespace {

std::string columnName(const ResultColumn& c, const Units& u) {
  // A column with a quantity gets the unit's key appended, for example Vn0 followed by "_" and the
  // force key.
  return c.quantity ? std::string(c.name) + "_" + u.key(*c.quantity) : c.name;
}

// SECTION's floats print as their own shortest texts in tons and
// centimetres; in other units, and for the doubles, the shortest text of
// the converted double.
std::string cellText(const ResultCell& c, const ResultColumn& column, const Units& u) {
  // A word prints as it is; a cell that does not exist prints empty.
  if (!c.text.empty() || !c.exists) return c.text;
  const double v = column.quantity ? u.in(*column.quantity, c.value) : c.value;
  // A float keeps its own text only where no conversion changed it, that is, in base units or in a
  // column without a quantity. Otherwise the converted double is printed.
  return c.single && (u.base() || !column.quantity) ? floatText(static_cast<float>(v))
                                                    : doubleText(v);
}

// The section's data warnings, then what the request makes of it: a load
// near the squash load, r beside explicit bars, bars crowded round their
// circle. Values named as they were typed.
std::vector<Warning> dataWarnings(const SectionResult& r, const GivenUnits& given) {
  const SectionData& s = r.section;
  const Analysis& a = r.analysis;
  std::vector<Warning> w = plausibilityWarnings(s, given);
  const double Po = squashLoad(s, r.curve);
  const GivenUnit load = givenUnit(given, "P0", "T");
  // For example, with Po = 500 T a load of 420 T is beyond 400 T and draws this warning. It
  // applies only when the reported curve was computed.
  if (s.P0 > 0.8 * Po && computed(r.reported.curve)) {  // beyond Po, the status says it
    w.push_back({"P0", givenText(load, s.P0) + " is beyond 0.8 Po = " +
                           givenAmount(load, 0.8 * Po) + " (Po = " + givenAmount(load, Po) +
                           ", the squash load): the column is near crushing under its load "
                           "alone"});
  }
  const bool circle = a.shape == SectionShape::Circular;
  // With explicit bars or a circle, the steel comes from the bars, so a given r goes unused.
  if (s.r > 0 && (a.bars || circle)) {
    const double As = mainSteelArea(s, r.curve);
    w.push_back({"r", formatted("r = %g is not used: the steel is the bars', As = %.4g cm2 (%.4g "
                                "of the gross area)",
                                static_cast<double>(s.r), As, As / grossArea(s, r.curve))});
  }
  if (circle && a.circleBars >= 2) {
    // This is the radius to the bar centres: half of h less the cover, the tie and half a bar. For
    // h = 60, cover 4, tie 1 and bar 2.5, it is 30 − 5.75 = 24.25 cm.
    const double radius = s.h / 2.0 - (s.clearb1cm + s.dbcm / 2.0 + s.dcm / 2.0);
    // The chord between neighbouring bar centres, less one diameter: with 12 bars, 48.5·sin(π/12)
    // ≈ 12.55, so the clear spacing is about 10.05 cm and no warning follows.
    const double clear = 2 * radius * std::sin(kPi / a.circleBars) - s.dcm;
    if (clear < s.dcm) {
      w.push_back({"n_bars", formatted("n_bars = %g: the clear spacing round the circle, %.3g cm, "
                                       "is less than a bar diameter (%g cm)",
                                       a.circleBars, clear, static_cast<double>(s.dcm))});
    }
  }
  return w;
}

}  // namespace

SectionResult analyse(const Admitted& admitted) {
  const ModelEntry& m = admitted.model();
  SectionResult r;
  r.model = &m;
  r.section = admitted.section();
  r.analysis = admitted.analysis();
  // The order matters. reported reads the curve, figures reads reported, and dataWarnings checks
  // whether the reported curve was computed, so each step needs the one before.
  r.curve = m.trace(r.section, r.analysis);
  r.reported = m.reported(r.section, r.curve);
  m.figures(r);
  std::vector<Warning> data = dataWarnings(r, admitted.given());
  // Inserting at the front puts the data warnings before the model's own.
  r.warnings.insert(r.warnings.begin(), data.begin(), data.end());
  for (const auto& [name, given] : admitted.given()) {
    // Records the designation a value was given as, such as "D25", for the text and JSON.
    if (!given.bar.empty()) r.barNames[name] = given.bar;
  }
  return r;
}

SectionResult resultOfFile(const AdmittedFile& admitted) {
  const SectionCurve& file = admitted.file;
  SectionResult r;
  // A file result is always read as the model that writes SECTION.
  r.model = &sectionModel();
  r.section = file.section;
  r.analysis = admitted.request.analysis;
  r.curve = file.curve;
  r.reported = file;
  // r.curve keeps the file's curve as it stands, while the figures are read from the usable curve
  // derived from it.
  r.reported.curve = usableFileCurve(file.section, file.curve);
  r.model->figures(r);
  // With no given units, the warnings name values in mphi's own units.
  std::vector<Warning> data = dataWarnings(r, {});
  r.warnings.insert(r.warnings.begin(), data.begin(), data.end());
  return r;
}

std::string resultJson(const SectionResult& r, const Units& units) {
  nlohmann::ordered_json j = (*r.model).json(r, units);
  j["warnings"] = nlohmann::ordered_json::array();
  // "warnings" is always present, as an empty array when there are none; "bar_names" appears only
  // when some bars were named.
  for (const Warning& w : r.warnings) j["warnings"].push_back(w.text);
  if (!r.barNames.empty()) j["bar_names"] = r.barNames;
  return j.dump(2) + "\n";
}

std::string resultText(const SectionResult& r, const Units& units) {
  std::string text = (*r.model).text(r, units);
  // The diameters the bars' designations gave, first among the section's
  // values.
  std::string bars;
  for (const SectionValue* v : givenValues()) {
    const auto at = r.barNames.find(v->name);
    if (at == r.barNames.end()) continue;
    const std::string& name = at->first;
    const std::string& bar = at->second;
    // Bars are listed in the order of the section's values, not the map's order, with each
    // diameter converted to the output length unit.
    bars += (bars.empty() ? "  " : ", ") + name + " = " + bar + ": " +
            formatted("%g ", units.in(Quantity::Length, r.section.*v->member)) +
            units.text(Quantity::Length);
  }
  // The list goes after the text's first line. When the text has no newline, npos + 1 wraps to 0
  // and the list goes first.
  if (!bars.empty()) text.insert(text.find('\n') + 1, bars + "\n");
  return text;
}

std::string resultPlot(const SectionResult& r, const Units& units) {
  return (*r.model).plot(r, units);
}

std::string resultHingeCsv(const SectionResult& r, const Units& units) {
  return hingeCsv(r.model->frame(r), units);
}

std::optional<std::string> resultOpenSees(const SectionResult& r, const std::string& fileName,
                                          const std::string& source, const std::string& writer,
                                          std::string& why) {
  // The script language is chosen by the file name's extension.
  const std::optional<ScriptLanguage> language = scriptLanguage(fileName);
  if (!language) {
    why = fileName + ": name a .py or a .tcl file";
    return std::nullopt;
  }
  // A model without an OpenSees function explains itself through its noOpenSees text.
  if (!r.model->openSees) {
    why = r.model->noOpenSees;
    return std::nullopt;
  }
  // On failure the model writes its reason into `why`.
  const std::optional<OpenSeesColumn> column = r.model->openSees(r, why);
  if (!column) return std::nullopt;
  const bool twice = r.analysis.bending == Bending::Double;
  return openSeesScript(
      *column, *language,
      {"The column of " + source + " as OpenSees models: its length " +
           doubleText(r.analysis.length) + " cm, " + (twice ? "double" : "single") +
           " curvature, by the " + r.model->words + ".",
       "Written by " + writer + " " + kVersion + "."});
}

std::string resultStatus(const SectionResult& r, const Units& units) {
  return r.model->status(r, units);
}

std::vector<std::string> resultHeader(const ModelEntry& model, const Units& units) {
  std::vector<std::string> names;
  for (const ResultColumn& c : model.columns) names.push_back(columnName(c, units));
  return names;
}

std::vector<std::string> resultCells(const SectionResult& r, const ModelEntry& model,
                                     const Units& units) {
  // Cells are matched by column name, so a result can fill another model's header: a column its
  // model lacks stays blank, and where names repeat, the last match wins.
  const std::vector<ResultColumn>& own = r.model->columns;
  std::vector<std::string> cells;
  for (const ResultColumn& column : model.columns) {
    std::string cell;
    for (const ResultColumn& c : own) {
      if (std::string(c.name) == column.name) cell = cellText(c.cell(r), column, units);
    }
    cells.push_back(cell);
  }
  return cells;
}

}  // namespace mphi

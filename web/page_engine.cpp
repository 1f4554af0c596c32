#include "web/page_engine.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "charts/svg_chart.h"
#include "figures/curve_figures.h"
#include "frontend/tool_status.h"
#include "model/admission.h"
#include "model/model_table.h"
#include "model/results.h"
#include "report/csv_export.h"
#include "report/curve_panels.h"
#include "report/curve_words.h"
#include "report/frame_report.h"
#include "report/section_drawing.h"
#include "section/section_values.h"
#include "section_file/section_writer.h"
#include "sweep/interaction_svg.h"
#include "sweep/load_sweep.h"
#include "textio/blanks.h"
#include "textio/formatted.h"
#include "textio/number_text.h"

namespace mphi {
namespace {

using json = nlohmann::json;

constexpr int kSweepLoads = 21;

// A form's text may hold bytes that are not UTF-8; the answer says them
// with replacement characters rather than failing.
std::string answerText(const json& answer) {
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string refusal(const std::string& field, const std::string& message) {
  return answerText({{"ok", false}, {"field", field}, {"message", message}});
}

// A form's text, or a number a script sent; false for anything else.
bool fieldText(const json& values, const char* name, std::string& text) {
  const auto at = values.find(name);
  if (at == values.end() || at->is_null()) return true;  // empty: refused as no number
  if (at->is_string()) {
    text = at->get<std::string>();
    return true;
  }
  if (at->is_number()) {
    text = at->is_number_float() ? doubleText(at->get<double>()) : at->dump();
    return true;
  }
  return false;
}

// At its field where the form has one; a derived constant has none, but a
// value typed in the wrong unit is its cause and gets it, with a hint.
std::string refusalOf(const Refusal& r, const Units& u, const std::string& unitsText) {
  const std::string& field = r.fault.field;
  switch (r.stage) {
    case RefusalStage::RequestText:
    case RefusalStage::Value:
      return refusal(field, r.message);
    case RefusalStage::Length: {
      // The length is in the units' length, as in every tool.
      const std::string unit = u.text(Quantity::Length);
      return refusal("L", r.message + "; L is in " + unit + " with units " + unitsText);
    }
    case RefusalStage::Request:
    case RefusalStage::Data:
      break;
  }
  const SectionValue* v = findSectionValue(field);
  const bool formField = (v != nullptr && v->given) ||
                         (field.rfind("bars_", 0) == 0 || field.rfind("legs_", 0) == 0 ||
                          field == "n_bars" || field == "shape" || field == "transverse");
  return refusal(r.slip ? r.slip->field : formField ? field : "", r.message);
}

// The curves of every model that ran, on one chart.
std::string allCurves(const SectionData& s, const std::vector<SectionResult>& results,
                      const Units& u) {
  std::vector<CurveLine> lines;
  for (const SectionResult& r : results) {
    const ModelEntry& m = *r.model;
    if (!computed(r.reported.curve)) continue;
    lines.push_back({&r.reported.curve, m.colour, 2, m.name,
                     std::string(m.words) + ": " + endWords(r.reported.curve.end)});
  }
  Panel p = momentCurvaturePanel(lines, u);
  if (p.series.empty()) p.empty = "neither model finds a curve for this load";
  return svgPicture("M-" MPHI_PHI " curves of both models: " +
                        sizeWords(inUnits(s, u), results.front().analysis.shape) + " " +
                        u.picture(Quantity::Length) +
                        formatted(", P0 = %g %s", u.in(Quantity::Force, s.P0),
                                  u.picture(Quantity::Force).c_str()),
                    {p});
}

// What the page shows of one model's result: its words, how the curve
// ended, the report and its files, the figures' rows, the sweep.
json modelAnswer(const Admitted& a, const SectionResult& r, const Units& u) {
  const SectionData& s = a.section();
  const ModelEntry& m = *r.model;
  const std::vector<LoadResult> sweep =
      sweepLoads(a, defaultLoads(s, kSweepLoads, u, r.analysis), 1, {});
  json answer = {{"name", m.name},
                 {"words", m.words},
                 {"end", endName(r.curve.end)},
                 {"end_words", endExplanation(r.reported.section, r.reported.curve, u)},
                 {"end_attribute", m.endAttribute},
                 {"report", resultJson(r, u)},
                 {"csv", csvText(r.reported.curve, u)},
                 {"svg", resultPlot(r, u)},
                 {"interaction_svg", interactionSvg(s, sweep, u, {}, s.P0)},
                 {"sweep_csv", sweepCsv(sweep, m, u)}};
  if (m.writesSection) answer["section"] = sectionText(s, r.curve);
  const FrameFigures& frame = m.frame(r);
  if (frame.curve.exists || frame.standard.exists) {
    answer["hinge_csv"] = resultHingeCsv(r, u);
    answer["hinge_svg"] = svgPicture(
        std::string("Plastic hinges, ") + m.words + ": M/My against " + "the plastic rotation",
        {hingePanel(frame)});
  }
  json rows = json::array();
  for (const PageFigure& f : m.pageFigures(r, u)) {
    rows.push_back({f.group, f.label, f.id, f.value, f.digits, f.scale});
  }
  answer["figures"] = rows;
  json warnings = json::array();
  for (const Warning& w : r.warnings) warnings.push_back({{"field", w.field}, {"text", w.text}});
  answer["warnings"] = warnings;
  json files = json::array();
  for (const PageFile& f : m.files) files.push_back({f.label, f.name, f.key});
  answer["files"] = files;
  answer["card"] = {{"purpose", m.card.purpose},
                    {"peak", m.card.peak},
                    {"mu_phi", m.card.muPhi},
                    {"prefix", m.card.prefix},
                    {"leads", m.card.leads}};
  return answer;
}

// The form's values and D as the admission takes them, and what to work
// out: "both" (the default) runs every model, each with the bar counts
// only where it takes them. Empty, or the refusal of a part that is
// neither a number nor a text.
std::string readForm(const json& request, const Units& u, TypedSection& typed, bool& every) {
  const json values = request.contains("values") && request["values"].is_object()
                          ? request["values"]
                          : json::object();
  for (const SectionValue* v : givenValues()) {
    if (!fieldText(values, v->name, typed.texts[v->name])) {
      return refusal(v->name, "the value is neither a number nor a text");
    }
  }
  if (!fieldText(request, "D", typed.texts["D"])) {
    return refusal("D", "the value is neither a number nor a text");
  }
  // Each value in the unit chosen beside it; its own unit needs no entry.
  const json units = request.contains("value_units") && request["value_units"].is_object()
                         ? request["value_units"]
                         : json::object();
  for (const auto& [name, unit] : units.items()) {
    if ((findSectionValue(name) == nullptr && name != "D") || !unit.is_string()) {
      return refusal(name, name + " takes no unit");
    }
    GivenUnit given;
    if (const std::optional<std::string> why = typedUnit(name, unit.get<std::string>(), given)) {
      return refusal(name, *why);
    }
    typed.units[name] = given;
  }
  RequestTexts& texts = typed.request;
  texts.model = "both";
  for (const RequestTextField& f : requestTextFields()) {
    if (!fieldText(request, f.name, texts.*f.text)) {
      return refusal(f.name, std::string(f.name) + " is neither a number nor a text");
    }
  }
  every = texts.model == "both";
  if (every) texts.model.clear();
  if (!every && findModel(texts.model) == nullptr) {
    return refusal("model", "\"" + texts.model + "\" is not " + modelNameList(", ") + " or both");
  }
  typed.format.units = u;
  return {};
}

// Every model asked for that can take the section: with "both", a model
// that cannot take the shape is left out.
std::string admitModels(const TypedSection& typed, bool every, const Units& u,
                        const std::string& unitsText, std::vector<Admitted>& admitted) {
  std::optional<Refusal> refused;
  for (const ModelEntry& m : modelTable()) {
    TypedSection t = typed;
    if (every) {
      t.base.model = &m;
      if (!m.takesBars) t.request.barsFace = t.request.barsSide = "";
    } else if (findModel(t.request.model) != &m) {
      continue;
    }
    const Admission a = admit(t);
    if (const Admitted* ok = std::get_if<Admitted>(&a)) {
      admitted.push_back(*ok);
      continue;
    }
    const Refusal& r = std::get<Refusal>(a);
    if (!every || r.stage != RefusalStage::Request || r.fault.field != "shape") {
      return refusalOf(r, u, unitsText);
    }
    refused = r;
  }
  if (admitted.empty() && refused) return refusalOf(*refused, u, unitsText);
  return {};
}

std::string compute(const json& request) {
  std::string unitsText = "t-cm";
  Units u;
  if (!fieldText(request, "units", unitsText) || !unitsNamed(unitsText, u)) {
    return refusal("units", "\"" + unitsText + "\" is not t-cm, t-m or si");
  }
  TypedSection typed;
  bool every = true;
  std::vector<Admitted> admitted;
  std::string refused = readForm(request, u, typed, every);
  if (refused.empty()) refused = admitModels(typed, every, u, unitsText, admitted);
  if (!refused.empty()) return refused;
  const Admitted& last = admitted.back();  // the one with the bars, where any model takes them
  json answer = {{"ok", true},
                 {"section_svg", sectionDrawing(last.section(), last.analysis(), u)},
                 {"models", json::array()}};
  std::vector<SectionResult> results;
  for (const Admitted& a : admitted) {
    results.push_back(analyse(a));
    answer["models"].push_back(modelAnswer(a, results.back(), u));
  }
  if (results.size() > 1) answer["models_svg"] = allCurves(last.section(), results, u);
  return answerText(answer);
}

// The given values as the form shows them, from the one description, and
// the models it offers.
std::string describe() {
  json values = json::array();
  for (const SectionValue* v : givenValues()) {
    Quantity q = Quantity::Length;
    json units = json::array();
    if (quantityOfUnit(v->unit, q)) {  // its own unit first, then the others
      units.push_back(v->unit);
      for (const std::string& unit : namedUnitList(q)) {
        if (unit != v->unit) units.push_back(unit);
      }
    }
    values.push_back({{"name", v->name},
                      {"unit", v->unit},
                      {"units", units},
                      {"meaning", v->meaning},
                      {"example", v->example}});
  }
  json models = json::array();
  for (const ModelEntry& m : modelTable()) models.push_back({{"name", m.name}, {"words", m.words}});
  return answerText({{"ok", true}, {"values", values}, {"models", models}});
}

}  // namespace

std::string computePage(const std::string& requestText) {
  const json request = json::parse(requestText, nullptr, false);
  if (request.is_discarded() || !request.is_object()) {
    return refusal("", "the page sent a malformed request");
  }
  const auto describing = request.find("describe");
  if (describing != request.end() && *describing == true) return describe();
  return compute(request);
}

}  // namespace mphi

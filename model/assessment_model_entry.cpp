// The assessment model in the table: its curve to exactly located limit
// states, their idealisation and the drift at each.
#include <cctype>
#include <nlohmann/json.hpp>

#include "assessment/assessment_model.h"
#include "charts/svg_chart.h"
#include "figures/curve_figures.h"
#include "model/model_table.h"
#include "report/capacity_report.h"
#include "report/curve_words.h"
#include "report/limit_state_json.h"
#include "report/limit_state_plot.h"
#include "report/limit_state_text.h"

namespace mphi {
namespace {

using Q = Quantity;
// The model's name in the table, also given to limitStateJson as the report's model name; kWords
// is what the text report and plot call it.
constexpr char kName[] = "assessment";
constexpr char kWords[] = "assessment model";

// Every member below reads the figures through this cast, so m.figures must first have stored a
// LimitStateFigures in r.figures; std::any_cast to a reference throws std::bad_any_cast otherwise.
const LimitStateFigures& figuresOf(const SectionResult& r) {
  return std::any_cast<const LimitStateFigures&>(r.figures);
}
const Idealisation& ideal(const SectionResult& r) {
  return figuresOf(r).idealisation;
}

nlohmann::ordered_json json(const SectionResult& r, const Units& u) {
  return limitStateJson(r.section, r.curve, figuresOf(r), kName, u);
}

// "Damage control": words at the head of a group.
std::string capitalised(std::string words) {
  // The cast through unsigned char keeps std::toupper's argument in its defined range; "damage
  // control" becomes "Damage control".
  words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
  return words;
}

// One part of the report, as Python's key points and idealisation.
nlohmann::ordered_json part(const SectionResult& r, const Units& u, const char* name) {
  // Each call builds the whole JSON report for r, then takes one key of it.
  return json(r, u)[name];
}

std::vector<PageFigure> pageFigures(const SectionResult& r, const Units& u) {
  // Units give two spellings: the key forms the JSON pointers' field names (such as M_ plus the
  // key), the picture forms the labels a reader sees.
  const std::string M = u.key(Q::Moment), K = u.key(Q::Curvature), L = u.key(Q::Length);
  const std::string moment = u.picture(Q::Moment), curvature = u.picture(Q::Curvature);
  std::vector<PageFigure> rows;
  // Only key points marked as limit states get rows, two each: the first carries the group heading
  // and the moment, the second, with an empty heading, the curvature of the same point.
  for (const KeyPointName& k : keyPointNames()) {
    if (!k.limitState) continue;
    const KeyPoint& point = reportedKeys(r).*k.point;
    const std::string at = std::string("/key_points/") + k.name + "/";
    // The heading names what governed the point only when the point exists and names something;
    // otherwise it is the state's words alone.
    const bool governed = point.exists && !point.governed.empty();
    rows.push_back({capitalised(k.words) +
                        (governed ? std::string(", by ") + governedWords(point.governed) : ""),
                    "M (" + moment + ")", std::string("a-") + k.name + "-M", at + "M_" + M, 6});
    rows.push_back({"", MPHI_PHI " (" + curvature + ")", std::string("a-") + k.name + "-phi",
                    at + "phi_" + K, 5});
  }
  rows.push_back(
      {"Idealisation", MPHI_PHI "y (" + curvature + ")", "a-phi-y", "/idealisation/phi_y_" + K, 5});
  rows.push_back(
      {"", MPHI_MU MPHI_PHI " at damage control", "a-mu-phi-dc", "/idealisation/mu_phi_dc", 4});
  rows.push_back({"", MPHI_MU MPHI_PHI " at ultimate", "a-mu-phi-u", "/idealisation/mu_phi_u", 4});
  // Drift rows appear only when the figures have drift; each state except serviceability gives
  // three rows: displacement, drift and displacement ductility.
  if (figuresOf(r).hasDrift) {
    for (const LimitStateDriftName& n : limitStateDriftNames()) {
      // The page gives the drift where the column is damaged.
      if (n.point == &KeyPoints::serviceability) continue;
      const std::string at = std::string("/drift/") + n.name + "/";
      rows.push_back({"Drift at " + std::string(n.words),
                      MPHI_DELTA " (" + u.picture(Q::Length) + ")",
                      std::string("a-delta-") + n.name, at + "delta_" + L, 4});
      rows.push_back({"", "drift (%)", std::string("a-drift-") + n.name, at + "drift", 3, 100});
      rows.push_back(
          {"", MPHI_MU MPHI_DELTA, std::string("a-mu-delta-") + n.name, at + "mu_delta", 4});
    }
  }
  // The capacity rows come last, their ids under the same "a-" prefix as the rows above.
  for (const PageFigure& c : capacityRows(figuresOf(r).capacity, "a-", u)) rows.push_back(c);
  return rows;
}

// From how the curve ended on.
std::vector<ResultColumn> columns() {
  // Each column reads one figure of the result and pairs it with whether that figure exists, so a
  // limit state the curve never reached is told apart from a value; Mn is the serviceability
  // moment, Mu the peak's and M_u the ultimate point's.
  return {
      {"end", std::nullopt, [](const SectionResult& r) { return wordCell(endName(r.curve.end)); }},
      {"rows", std::nullopt,
       [](const SectionResult& r) { return wordCell(std::to_string(r.curve.tableRows)); }},
      {"first_yield_by", std::nullopt,
       [](const SectionResult& r) {
         return wordCell(reportedKeys(r).firstYield.exists ? reportedKeys(r).firstYield.governed
                                                           : "");
       }},
      {"My", Q::Moment,
       [](const SectionResult& r) {
         return numberCell(reportedKeys(r).firstYield.exists, reportedKeys(r).firstYield.M);
       }},
      {"Ky", Q::Curvature,
       [](const SectionResult& r) {
         return numberCell(reportedKeys(r).firstYield.exists, reportedKeys(r).firstYield.phi);
       }},
      {"Mn", Q::Moment,
       [](const SectionResult& r) {
         return numberCell(reportedKeys(r).serviceability.exists, reportedKeys(r).serviceability.M);
       }},
      {"phi_y", Q::Curvature,
       [](const SectionResult& r) { return numberCell(ideal(r).available, ideal(r).phiY); }},
      {"Mu", Q::Moment,
       [](const SectionResult& r) {
         return numberCell(reportedKeys(r).peak.exists, reportedKeys(r).peak.M);
       }},
      {"phi_u", Q::Curvature,
       [](const SectionResult& r) {
         return numberCell(reportedKeys(r).ultimate.exists, reportedKeys(r).ultimate.phi);
       }},
      {"M_u", Q::Moment,
       [](const SectionResult& r) {
         return numberCell(reportedKeys(r).ultimate.exists, reportedKeys(r).ultimate.M);
       }},
      {"mu_phi_dc", std::nullopt,
       [](const SectionResult& r) { return numberCell(ideal(r).available, ideal(r).muPhiDc); }},
      {"mu_phi_u", std::nullopt,
       [](const SectionResult& r) { return numberCell(ideal(r).available, ideal(r).muPhiU); }},
      {"drift_dc", std::nullopt,
       [](const SectionResult& r) {
         // The drift columns depend on hasDrift alone; the idealisation's columns depend on its
         // own available flag.
         return numberCell(figuresOf(r).hasDrift, figuresOf(r).damageControl.drift);
       }},
      {"drift_u", std::nullopt,
       [](const SectionResult& r) {
         return numberCell(figuresOf(r).hasDrift, figuresOf(r).ultimate.drift);
       }},
      {"mu_delta_u", std::nullopt,
       [](const SectionResult& r) {
         return numberCell(figuresOf(r).hasDrift, figuresOf(r).ultimate.muDelta);
       }},
      {"V_u", Q::Force,
       [](const SectionResult& r) {
         return numberCell(figuresOf(r).hasDrift, figuresOf(r).ultimate.V);
       }},
  };
}

std::vector<CapacityLine> capacities() {
  // Each line gives its moment through M and returns whether the point exists, so a line for a
  // state not reached can be left out.
  return {
      {"Mn (serviceability)", "mn", "#1e8449", "3 3",
       [](const SectionResult& r, double& M) {
         M = reportedKeys(r).serviceability.M;
         return reportedKeys(r).serviceability.exists;
       }},
      {"M at damage control", "mdc", "#c0392b", "8 5",
       [](const SectionResult& r, double& M) {
         M = reportedKeys(r).damageControl.M;
         return reportedKeys(r).damageControl.exists;
       }},
  };
}

// Only a curve without a row beyond its origin gives fewer figures than
// its limit states.
std::string status(const SectionResult& r, const Units& u) {
  // A computed curve is ok. Of the rest, a curve that ended without equilibrium gets its own
  // explanation, and any other end means no row balanced the axial load.
  if (computed(r.curve)) return "ok";
  return r.curve.end == CurveEnd::NoEquilibrium
             ? endExplanation(r.section, r.curve, u) + "; no figures"
             : "no row balanced the axial load: no figures";
}

}  // namespace

ModelEntry assessmentModelEntry() {
  ModelEntry m;
  m.name = kName;
  m.words = kWords;
  m.help = "the assessment model, for deformation capacity";
  m.writesSection = false;
  // The admission calls requestFault after its own tie-leg checks, and fitFault after the bar
  // layout and the section data check. So checkBarCounts and checkSectionFit see only requests and
  // sections that passed those checks.
  m.takesBars = true;
  m.requestFault = checkBarCounts;
  m.fitFault = checkSectionFit;
  m.trace = [](const SectionData& s, const Analysis& a) { return assessmentCurve(s, a); };
  m.reported = [](const SectionData& s, const Curve& c) { return SectionCurve{s, c}; };
  // Runs after trace and stores the figures that every other member here reads through figuresOf.
  // A drift warning is added only when there is drift and stabilityWarning returns text.
  m.figures = [](SectionResult& r) {
    const LimitStateFigures f = limitStateFigures(r.section, r.curve, r.analysis);
    r.figures = f;
    if (!f.hasDrift) return;
    const std::string beyond = stabilityWarning(f.capacity, stateDrifts(f));
    if (!beyond.empty()) r.warnings.push_back({"drift", beyond});
  };
  m.status = status;
  m.columns = columns();
  // The shared capacity columns follow this model's own columns, in that order in the table.
  for (const ResultColumn& c : capacityColumns()) m.columns.push_back(c);
  m.capacity = [](const SectionResult& r) -> const DriftCapacity& { return figuresOf(r).capacity; };
  m.frame = [](const SectionResult& r) -> const FrameFigures& { return figuresOf(r).frame; };
  m.openSees = [](const SectionResult& r, std::string& why) {
    return openSeesColumn(r.section, r.analysis, r.curve, figuresOf(r), why);
  };
  m.noOpenSees = nullptr;
  m.json = json;
  m.text = [](const SectionResult& r, const Units& u) {
    return limitStateText(r.section, r.curve, figuresOf(r), kWords, u);
  };
  m.plot = [](const SectionResult& r, const Units& u) {
    return limitStatePlot(r.section, r.curve, figuresOf(r), kWords, u);
  };
  // Both parts are cut from the full report that json builds, so they match what the JSON file
  // holds.
  m.keyPointsJson = [](const SectionResult& r, const Units& u) { return part(r, u, "key_points"); };
  m.idealisationJson = [](const SectionResult& r, const Units& u) {
    return part(r, u, "idealisation");
  };
  m.capacities = capacities();
  m.colour = "#1f4e9a";
  m.pageFigures = pageFigures;
  m.endAttribute = "assessmentEnd";
  // The card's ids name page figures by the same "a-" prefix that pageFigures gives; a-mu-phi-dc
  // is one of them.
  m.card = {
      "for deformation capacity: the core confined by its ties, the cover spalling, the "
      "bars at their places, traced to a strain limit",
      "a-peak-M", "a-mu-phi-dc", "a-", true};
  // Each file entry gives a title, a file name and the key it is written under.
  m.files = {{"assessment CSV", "assessment.csv", "csv"},
             {"assessment JSON", "assessment.json", "report"},
             {"assessment SVG", "assessment.svg", "svg"},
             {"assessment P-M SVG", "assessment-interaction.svg", "interaction_svg"},
             {"assessment sweep CSV", "assessment-sweep.csv", "sweep_csv"},
             {"assessment hinge CSV", "assessment-hinge.csv", "hinge_csv"}};
  return m;
}

}  // namespace mphi

// mphi's own model in the table: its curve as SECTION holds it, the
// Caltrans and Priestley idealisations, the drift at the last row.
#include <nlohmann/json.hpp>

#include "analysis/specified_model.h"
#include "charts/svg_chart.h"
#include "figures/usable_curve.h"
#include "model/model_table.h"
#include "report/capacity_report.h"
#include "report/curve_words.h"
#include "report/summary_json.h"
#include "report/summary_text.h"
#include "report/svg_plot.h"
#include "section_file/section_reader.h"

namespace mphi {
namespace {

using Q = Quantity;

// One of SECTION's floats.
ResultCell single(bool exists, double v) {
  return numberCell(exists, v, true);
}

// std::any_cast to a reference throws std::bad_any_cast when `figures` is empty or holds another
// type, so every reader here relies on the `figures` step of this entry having stored a
// CurveFigures in the result first.
const CurveFigures& figuresOf(const SectionResult& r) {
  return std::any_cast<const CurveFigures&>(r.figures);
}
// Only a Caltrans idealisation in state Done counts; in any other state the Mp, phi_yi and
// mu_phi_caltrans cells are empty and the Mp line is not drawn.
bool caltrans(const SectionResult& r) {
  return figuresOf(r).caltrans.state == CaltransState::Done;
}

// Shape is checked before bars, so a circular section that also gives bar counts is refused for
// its shape. A rectangular section with no bar counts passes with nullopt.
std::optional<Fault> requestFault(const Analysis& a) {
  if (a.shape != SectionShape::Rectangular) {
    return Fault{"shape", shapeName(a.shape),
                 "the specified model is of rectangular sections: a circular one needs the "
                 "assessment model"};
  }
  if (!a.bars) return std::nullopt;
  return faultOf("bars_face", a.bars->face,
                 "bar counts are for the assessment model; the specified model spreads the "
                 "steel b h r along the faces");
}

// The summary's own parts, as Python's key points and idealisations.
nlohmann::ordered_json parts(const SectionResult& r, const Units& u,
                             std::initializer_list<const char*> names) {
  // The whole summary is built and then the named keys are moved out of it, since it is discarded
  // afterwards. A name the summary lacks gets null in the output, because operator[] on a
  // non-const ordered_json inserts null.
  nlohmann::ordered_json summary =
      summaryJson(r.reported.section, r.reported.curve, figuresOf(r), u);
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const char* name : names) out[name] = std::move(summary[name]);
  return out;
}

std::vector<PageFigure> pageFigures(const SectionResult& r, const Units& u) {
  // T, K and L are the units' pictures of moment, curvature and length, written into the row
  // labels.
  const std::string T = u.picture(Q::Moment), K = u.picture(Q::Curvature), L = u.picture(Q::Length);
  const CurveFigures& f = figuresOf(r);
  // The Priestley limit is named only when there are enough rows and the idealisation exists;
  // otherwise the label ends in "Mn (T), " with nothing after the comma.
  const bool priestley = !f.tooFewRows && f.priestley.available;
  std::vector<PageFigure> rows = {
      {"First yield", "Ky (" + K + ")", "Ky", "/first_yield/Ky", 5},
      {"", "My (" + T + ")", "My", "/first_yield/My", 6},
      {"Peak", "Mu (" + T + ")", "Mu", "/peak/Mu", 6},
      {"Ultimate", MPHI_PHI "u (" + K + ")", "phi-u", "/ultimate/phi_u", 5},
      {"Caltrans", "Mp (" + T + ")", "Mp", "/caltrans/Mp", 6},
      {"", MPHI_PHI "yi (" + K + ")", "phi-yi", "/caltrans/phi_yi", 5},
      {"", MPHI_MU MPHI_PHI, "mu-caltrans", "/caltrans/mu_phi", 4},
      {"Priestley", "Mn (" + T + "), " + (priestley ? limitName(f.priestley.limit) : ""), "Mn",
       "/priestley/Mn", 6},
      {"", MPHI_PHI "y (" + K + ")", "phi-y", "/priestley/phi_y", 5},
      {"", MPHI_MU MPHI_PHI, "mu-priestley", "/priestley/mu_phi", 4},
  };
  // The six drift rows follow the ten fixed rows only when the figures have a drift, so a section
  // without one shows no Drift group.
  if (f.hasDrift) {
    const std::vector<PageFigure> drift = {
        {"Drift", "Lp (" + L + ")", "Lp", "/drift/Lp", 4},
        {"", MPHI_DELTA "y (" + L + ")", "delta-y", "/drift/delta_y", 4},
        {"", MPHI_DELTA "u (" + L + ")", "delta-u", "/drift/delta_u", 4},
        {"", MPHI_MU MPHI_DELTA, "mu-delta", "/drift/mu_delta", 4},
        {"", "drift " MPHI_DELTA "u/L (%)", "drift", "/drift/drift_u", 3, 100},
        {"", "V at " MPHI_PHI "u (" + u.picture(Q::Force) + ")", "V-u", "/drift/V_u", 4}};
    rows.insert(rows.end(), drift.begin(), drift.end());
  }
  // The capacity rows come after the drift rows, and a note row, if any, comes last.
  for (const PageFigure& c : capacityRows(f.capacity, "", u)) rows.push_back(c);
  const std::string note = figuresNote(r.reported.section, r.reported.curve, f.tooFewRows, u);
  // figuresNote gives empty text when there is nothing to say, and then no Note row is added.
  if (!note.empty()) rows.push_back({"Note", note, "note", "", 1});
  return rows;
}

// From how the curve ended on.
std::vector<ResultColumn> columns() {
  // A column with nullopt as its quantity carries no unit in its name; the others are converted to
  // the chosen units. "end" and "rows" are word cells and are never empty.
  return {
      {"end", std::nullopt, [](const SectionResult& r) { return wordCell(endName(r.curve.end)); }},
      {"rows", std::nullopt,
       [](const SectionResult& r) { return wordCell(std::to_string(r.curve.tableRows)); }},
      {"Ky", Q::Curvature,
       [](const SectionResult& r) {
         return single(reportedKeys(r).firstYield.exists, reportedKeys(r).firstYield.phi);
       }},
      {"My", Q::Moment,
       [](const SectionResult& r) {
         return single(reportedKeys(r).firstYield.exists, reportedKeys(r).firstYield.M);
       }},
      {"Mu", Q::Moment,
       [](const SectionResult& r) {
         // Peak and ultimate cells exist only when computed() holds for the reported curve, not on
         // a flag of their own.
         return single(computed(r.reported.curve), reportedKeys(r).peak.M);
       }},
      {"phi_Mu", Q::Curvature,
       [](const SectionResult& r) {
         return single(computed(r.reported.curve), reportedKeys(r).peak.phi);
       }},
      {"phi_u", Q::Curvature,
       [](const SectionResult& r) {
         return single(computed(r.reported.curve), reportedKeys(r).ultimate.phi);
       }},
      {"Mp", Q::Moment,
       [](const SectionResult& r) { return numberCell(caltrans(r), figuresOf(r).caltrans.Mp); }},
      {"phi_yi", Q::Curvature,
       [](const SectionResult& r) { return numberCell(caltrans(r), figuresOf(r).caltrans.phiYi); }},
      {"mu_phi_caltrans", std::nullopt,
       [](const SectionResult& r) { return numberCell(caltrans(r), figuresOf(r).caltrans.muPhi); }},
      {"Mn", Q::Moment,
       [](const SectionResult& r) {
         // Mn depends on `available` while phi_y and mu_phi_priestley depend on `yielded`, so a
         // row can hold Mn with those two cells empty.
         return numberCell(figuresOf(r).priestley.available, figuresOf(r).priestley.Mn);
       }},
      {"phi_y", Q::Curvature,
       [](const SectionResult& r) {
         return numberCell(figuresOf(r).priestley.yielded, figuresOf(r).priestley.phiY);
       }},
      {"mu_phi_priestley", std::nullopt,
       [](const SectionResult& r) {
         return numberCell(figuresOf(r).priestley.yielded, figuresOf(r).priestley.muPhi);
       }},
      {"drift_u", std::nullopt,
       [](const SectionResult& r) {
         return numberCell(figuresOf(r).hasDrift, figuresOf(r).drift.driftU);
       }},
      {"mu_delta_u", std::nullopt,
       [](const SectionResult& r) {
         return numberCell(figuresOf(r).hasDrift, figuresOf(r).drift.muDelta);
       }},
      {"V_u", Q::Force,
       [](const SectionResult& r) {
         return numberCell(figuresOf(r).hasDrift, figuresOf(r).drift.Vu);
       }},
  };
}

// The horizontal capacity lines of the plot. Each lambda writes M even when it returns false, so a
// caller must read M only after a true return.
std::vector<CapacityLine> capacities() {
  return {
      {"Mn (Priestley)", "mn", "#1e8449", "3 3",
       [](const SectionResult& r, double& M) {
         M = figuresOf(r).priestley.Mn;
         return figuresOf(r).priestley.available;
       }},
      {"Mp (Caltrans)", "mp", "#c0392b", "8 5",
       [](const SectionResult& r, double& M) {
         M = figuresOf(r).caltrans.Mp;
         return caltrans(r);
       }},
      {"My (first yield)", "my", "#7f7f7f", "2 4",
       [](const SectionResult& r, double& M) {
         M = reportedKeys(r).firstYield.M;
         return reportedKeys(r).firstYield.exists;
       }},
  };
}

// Why the figures are fewer than the curve's rows might give, or "ok".
std::string status(const SectionResult& r, const Units& u) {
  // This is the same note the page figures end with; its absence reads as "ok".
  const std::string note =
      figuresNote(r.reported.section, r.reported.curve, figuresOf(r).tooFewRows, u);
  return note.empty() ? "ok" : note;
}

}  // namespace

ModelEntry specifiedModelEntry() {
  ModelEntry m;
  m.name = "spec";
  m.words = "specified model";
  m.help = "the specified model, as mphi";
  m.writesSection = true;
  m.takesBars = false;
  m.requestFault = requestFault;
  // No section is refused at fit: once a request passes requestFault, every section is traced.
  m.fitFault = [](const SectionData&, const Analysis&) { return std::optional<Fault>(); };
  m.trace = [](const SectionData& s, const Analysis&) { return specifiedCurve(s); };
  // The figures are read from the curve as it is written to SECTION and then passed through
  // usableCurve, not from the traced curve kept in SectionResult::curve.
  m.reported = [](const SectionData& s, const Curve& c) {
    SectionCurve f = asWritten(s, c);
    f.curve = usableCurve(f.section, std::move(f.curve));
    return f;
  };
  // Order matters: r.figures is set before any column, status or output reads it. The drift
  // warning is added only when there is a drift and stabilityWarning returns non-empty text, with
  // the drift at the last row as its only limit state.
  m.figures = [](SectionResult& r) {
    const CurveFigures f = curveFigures(r.reported.section, r.reported.curve, r.analysis);
    r.figures = f;
    if (!f.hasDrift) return;
    const std::string beyond = stabilityWarning(f.capacity, {{"the last row", f.drift.driftU}});
    if (!beyond.empty()) r.warnings.push_back({"drift", beyond});
  };
  m.status = status;
  m.columns = columns();
  // The capacity columns are appended after this model's own columns, so they always follow V_u in
  // a results table.
  for (const ResultColumn& c : capacityColumns()) m.columns.push_back(c);
  m.capacity = [](const SectionResult& r) -> const DriftCapacity& { return figuresOf(r).capacity; };
  m.frame = [](const SectionResult& r) -> const FrameFigures& { return figuresOf(r).frame; };
  // With no OpenSees writer, noOpenSees is the text given as the reason, pointing the user to the
  // assessment model.
  m.openSees = nullptr;
  m.noOpenSees =
      "the specified model's laws have no limit strains (its cover never spalls, its core never "
      "crushes, its bars never fracture): export --model assessment";
  m.json = [](const SectionResult& r, const Units& u) {
    return summaryJson(r.reported.section, r.reported.curve, figuresOf(r), u);
  };
  m.text = [](const SectionResult& r, const Units& u) {
    return summaryText(r.reported.section, r.reported.curve, figuresOf(r), u);
  };
  m.plot = [](const SectionResult& r, const Units& u) {
    return svgPlot(r.reported.section, r.reported.curve, figuresOf(r), u);
  };
  m.keyPointsJson = [](const SectionResult& r, const Units& u) {
    return parts(r, u, {"first_yield", "peak", "ultimate"});
  };
  m.idealisationJson = [](const SectionResult& r, const Units& u) {
    return parts(r, u, {"caltrans", "priestley"});
  };
  m.capacities = capacities();
  m.colour = "#7f7f7f";
  m.pageFigures = pageFigures;
  m.endAttribute = "end";
  m.card = {
      "mphi's own curve, the one it writes to SECTION byte for byte: for that file and its "
      "figures; for deformation capacity read the assessment model",
      "Mu", "mu-priestley", "", false};
  // Each file entry holds a name as shown, the file written, and a key.
  m.files = {{"SECTION", "SECTION", "section"},
             {"report CSV", "SECTION.csv", "csv"},
             {"report JSON", "SECTION.json", "report"},
             {"M-" MPHI_PHI " SVG", "SECTION.svg", "svg"},
             {"P-M SVG", "interaction.svg", "interaction_svg"},
             {"sweep CSV", "sweep.csv", "sweep_csv"},
             {"hinge CSV", "hinge.csv", "hinge_csv"}};
  return m;
}

}  // namespace mphi

/*
 * Builds the report as one ordered JSON object. summaryJson writes the section data, the curve's
 * key points and its end, then hands each idealisation, the drift and the capacity and frame parts
 * to a builder that gives null where its figures are missing. Every dimensioned number goes
 * through Units::in, so the single "units" key names them all. The helpers in the anonymous
 * namespace read only the figures passed to them.
 */
#include "report/summary_json.h"

#include <nlohmann/json.hpp>

#include "report/capacity_report.h"
#include "report/curve_words.h"
#include "report/frame_report.h"

namespace mphi {
namespace {

// Keys stay in the order a reader of the file expects.
using json = nlohmann::ordered_json;

// Null when first yield was not reached. Otherwise K and area are always filled. Mp, phi_yi,
// mu_phi and overstates stay null unless the state is Done, so a NoRealRoot curve keeps its K and
// area with the rest null.
json caltransJson(const Caltrans& c, const Units& u) {
  if (c.state == CaltransState::NoYield) return nullptr;
  json j = {{"K", u.in(Quantity::Stiffness, c.K)},
            {"area", u.in(Quantity::Force, c.area)},
            {"Mp", nullptr},
            {"phi_yi", nullptr},
            {"mu_phi", nullptr},
            {"overstates", nullptr}};
  if (c.state == CaltransState::Done) {
    j["Mp"] = u.in(Quantity::Moment, c.Mp);
    j["phi_yi"] = u.in(Quantity::Curvature, c.phiYi);
    j["mu_phi"] = c.muPhi;
    j["overstates"] = c.overstates;
  }
  return j;
}

// Null when the Priestley figures are not available. Otherwise Mn and the limit that set it are
// always filled, and phi_y and mu_phi only once first yield was reached.
json priestleyJson(const Priestley& p, const Units& u) {
  if (!p.available) return nullptr;
  json j = {{"Mn", u.in(Quantity::Moment, p.Mn)},
            {"limit", limitName(p.limit)},
            {"phi_y", nullptr},
            {"mu_phi", nullptr}};
  if (p.yielded) {
    j["phi_y"] = u.in(Quantity::Curvature, p.phiY);
    j["mu_phi"] = p.muPhi;
  }
  return j;
}

// Null without drift figures. beyondStability gets one unnamed entry holding the last row's drift,
// so beyond_stability is true exactly when that check returns a non-empty list.
json driftJson(const CurveFigures& f, const Units& u) {
  if (!f.hasDrift) return nullptr;
  const Drift& d = f.drift;
  const std::optional<double>& stability = f.capacity.stability;
  auto length = [&u](double v) { return u.in(Quantity::Length, v); };
  return {{"L", length(d.column.L)},
          {"bending", bendingName(f.capacity.bending)},
          {"Ls", length(d.column.Ls)},
          {"Lsp", length(d.column.Lsp)},
          {"k", d.column.k},
          {"Lp", length(d.column.Lp)},
          {"delta_y", length(d.deltaY)},
          {"delta_u", length(d.deltaU)},
          {"mu_delta", d.muDelta},
          {"drift_u", d.driftU},
          {"V_u", u.in(Quantity::Force, d.Vu)},
          {"stability_drift", stability ? json(*stability) : json(nullptr)},
          {"beyond_stability", !beyondStability(stability, {{"", d.driftU}}).empty()}};
}

}  // namespace

nlohmann::ordered_json summaryJson(const SectionData& s, const Curve& c, const CurveFigures& f,
                                   const Units& u) {
  using Q = Quantity;
  // Peak and ultimate depend on this flag, while first yield has its own exists flag and may be
  // present even when no curve was computed.
  const bool any = computed(c);
  const KeyPoint& yield = c.keys.firstYield;
  const KeyPoint& peak = c.keys.peak;
  const KeyPoint& ultimate = c.keys.ultimate;
  json j;
  j["units"] = unitsName(u.system);
  j["section"] = {{"b", u.in(Q::Length, s.b)},   {"h", u.in(Q::Length, s.h)},
                  {"P0", u.in(Q::Force, s.P0)},  {"fc", u.in(Q::Stress, s.fc)},
                  {"fy", u.in(Q::Stress, s.fy)}, {"steel_ratio", f.steelRatio}};
  // The count of table rows, written as is with no unit.
  j["rows"] = c.tableRows;
  j["first_yield"] =
      yield.exists ? json{{"Ky", u.in(Q::Curvature, yield.phi)}, {"My", u.in(Q::Moment, yield.M)}}
                   : json(nullptr);
  j["peak"] = any ? json{{"Mu", u.in(Q::Moment, peak.M)},
                         {"phi", u.in(Q::Curvature, peak.phi)},
                         {"row", peak.row}}
                  : json(nullptr);
  j["ultimate"] = any ? json{{"phi_u", u.in(Q::Curvature, ultimate.phi)},
                             {"M", u.in(Q::Moment, ultimate.M)},
                             {"row", ultimate.row}}
                      : json(nullptr);
  // An end that is NotKnown becomes null rather than a name, like every other absent part.
  j["end"] = c.end == CurveEnd::NotKnown ? json(nullptr) : json(endName(c.end));
  j["end_words"] = endExplanation(s, c, u);
  const std::string note = figuresNote(s, c, f.tooFewRows, u);
  // An empty note becomes null, so scripts test for one thing.
  j["note"] = note.empty() ? json(nullptr) : json(note);
  // Caltrans needs both a computed curve and enough rows; Priestley only needs enough rows; drift
  // also needs a positive column length before driftJson checks hasDrift.
  j["caltrans"] = any && !f.tooFewRows ? caltransJson(f.caltrans, u) : json(nullptr);
  j["priestley"] = f.tooFewRows ? json(nullptr) : priestleyJson(f.priestley, u);
  j["drift"] = f.length > 0 ? driftJson(f, u) : json(nullptr);  // null: no length
  j["shear"] = shearJson(f.capacity, u);
  j["capacity"] = capacityJson(f.capacity, u);
  j["asce41"] = asce41Json(f.frame);
  j["hinge"] = hingeJson(f.frame, u);
  return j;
}

}  // namespace mphi

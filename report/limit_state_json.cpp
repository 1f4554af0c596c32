/*
 * Builds the report of a curve with limit states as one ordered JSON object. It covers the section
 * and its constants, the bar layers, the curve's rows, each key point, both idealisations and the
 * drift at each limit state, then adds the shear, capacity, ASCE 41 and hinge parts from the
 * capacity and frame reports. The curve and figures are converted into the units once. Each key
 * that carries a unit gets that unit's key appended, so a script knows the unit from the name. Key
 * points not reached and a missing drift are written as null rather than left out.
 */
#include "report/limit_state_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "report/capacity_report.h"
#include "report/curve_words.h"
#include "report/frame_report.h"

namespace mphi {
namespace {

using json = nlohmann::ordered_json;
using Q = Quantity;

// A number, or null where it is not one (the origin has no neutral axis).
json number(double v) {
  // NaN and infinities become an explicit null, so the key is still present with no number in it;
  // any finite value passes through unchanged.
  return std::isfinite(v) ? json(v) : json(nullptr);
}

// A key point that was not reached is null. An empty `governed` is also null, not an empty string,
// so a script can test the value for null alone.
json keyPointJson(const KeyPoint& k, const Units& u) {
  if (!k.exists) return nullptr;
  return {{"governed", k.governed.empty() ? json(nullptr) : json(k.governed)},
          {"eps_fibre", k.eps},
          {"c_" + u.key(Q::Length), number(k.c)},
          {"phi_" + u.key(Q::Curvature), k.phi},
          {"M_" + u.key(Q::Moment), k.M},
          {"eps_core", k.epsCore},
          {"eps_tension_steel", k.epsTension}};
}

// An unavailable idealisation is an object holding only its reason, so a reader sees why it is
// missing rather than a bare null.
json idealisationJson(const Idealisation& i, const Units& u) {
  if (!i.available) return {{"reason", i.reason}};
  return {{"My_" + u.key(Q::Moment), i.My}, {"Ky_" + u.key(Q::Curvature), i.Ky},
          {"Mn_" + u.key(Q::Moment), i.Mn}, {"phi_y_" + u.key(Q::Curvature), i.phiY},
          {"mu_phi_dc", i.muPhiDc},         {"mu_phi_u", i.muPhiU}};
}

json driftStateJson(const LimitStateDrift& d, const std::optional<double>& stability,
                    const Units& u) {
  // `beyond_stability` passes this one drift, under an empty name, to beyondStability, and is true
  // when that call returns anything.
  return {{"delta_" + u.key(Q::Length), d.delta},
          {"drift", d.drift},
          {"mu_delta", d.muDelta},
          {"V_" + u.key(Q::Force), d.V},
          {"beyond_stability", !beyondStability(stability, {{"", d.drift}}).empty()}};
}

}  // namespace

nlohmann::ordered_json limitStateJson(const SectionData& s, const Curve& curve,
                                      const LimitStateFigures& figures, const char* name,
                                      const Units& u) {
  // Only the curve and figures are converted here. The section stays as given, and each of its
  // values goes through u.in as it is written. endExplanation and confinementJson still receive
  // the originals.
  const Curve c = inUnits(curve, u);
  const LimitStateFigures f = inUnits(figures, u);
  const MaterialConstants& m = c.constants;
  const std::string length = u.key(Q::Length);
  json j;
  j["model"] = name;
  j["units"] = unitsName(u.system);
  j["end"] = endName(c.end);
  j["end_words"] = endExplanation(s, curve, u);
  // A circle's one dimension is D, stored in s.h, and only a circle writes a shape key; a
  // rectangle writes b and h.
  const bool circle = c.shape == SectionShape::Circular;
  j["section"] = circle ? json{{"shape", shapeName(c.shape)}, {"D", u.in(Q::Length, s.h)}}
                        : json{{"b", u.in(Q::Length, s.b)}, {"h", u.in(Q::Length, s.h)}};
  j["section"]["P0"] = u.in(Q::Force, s.P0);
  j["section"]["fc"] = u.in(Q::Stress, s.fc);
  j["section"]["fy"] = u.in(Q::Stress, s.fy);
  j["constants"] = {{"fcc", m.fcc}, {"ecc", m.ecc}, {"Ec", m.Ec},
                    {"rcc", m.rcc}, {"ecu", m.ecu}, {"esu", m.esu}};
  j["confinement"] = confinementJson(m, figures.capacity.ties);
  j["bar_inset_" + length] = c.barInset;
  json layers = json::array();
  for (const BarRow& l : c.layers) {
    layers.push_back({{"depth_" + length, l.depth},
                      {"area_" + u.key(Q::Area), l.area},
                      {"bars", l.bars > 0 ? json(l.bars) : json(nullptr)}});
  }
  // Bar counts are taken as explicit only when the front layer has a positive count; otherwise the
  // layers carry spread area alone. A circle is named "circle" whatever its counts.
  const bool explicitBars = !c.layers.empty() && c.layers.front().bars > 0;
  j["layout"] = {{"bars", circle         ? "circle"
                          : explicitBars ? "explicit"
                                         : "spread"},
                 {"layers", layers}};
  json rows = json::array();
  // Each row is a positional array [eps, c, phi, M], not an object; c is null at the origin.
  for (const CurvePoint& p : c.points) rows.push_back({p.eps, number(p.c), p.phi, p.M});
  j["rows"] = rows;
  json keys = json::object();
  // keyPointNames supplies both the key and the member pointer, so the keys follow its order.
  for (const KeyPointName& k : keyPointNames()) keys[k.name] = keyPointJson(c.keys.*k.point, u);
  j["key_points"] = keys;
  j["idealisation"] = idealisationJson(f.idealisation, u);
  j["idealisation_tension_steel_yield"] = idealisationJson(f.bySteelYield, u);
  if (f.hasDrift) {
    // `drift` refers to the element stored in j, so the limit-state loop below adds to it in
    // place.
    json& drift = j["drift"] = {{"L_" + length, f.column.L},
                                {"bending", bendingName(f.capacity.bending)},
                                {"Ls_" + length, f.column.Ls},
                                {"Lsp_" + length, f.column.Lsp},
                                {"k", f.column.k},
                                {"Lp_" + length, f.column.Lp},
                                {"delta_y_" + length, f.deltaY}};
    for (const LimitStateDriftName& n : limitStateDriftNames()) {
      drift[n.name] = driftStateJson(f.*n.drift, f.capacity.stability, u);
    }
    drift["stability_drift"] = f.capacity.stability ? json(*f.capacity.stability) : json(nullptr);
  } else {
    j["drift"] = nullptr;
  }
  // The shear, capacity, ASCE 41 and hinge parts read the figures as computed, not the converted
  // f; the units go to those builders that take them.
  j["shear"] = shearJson(figures.capacity, u);
  j["capacity"] = capacityJson(figures.capacity, u);
  j["asce41"] = asce41Json(figures.frame);
  j["hinge"] = hingeJson(figures.frame, u);
  return j;
}

}  // namespace mphi

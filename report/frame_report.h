// A column in its frame in a report: how it bends, ASCE 41's modelling
// parameters and the two plastic hinges as JSON parts, text lines and a
// CSV table, and the pictures of the backbone and the hinges. Figures in
// T and cm, shown in the units asked for; rotations and drifts as ratios.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "charts/svg_chart.h"
#include "figures/capacity.h"
#include "figures/hinge.h"
#include "section/units.h"

namespace mphi {

// {exists, reason, nu, rho_t, VyE_VColOE, a, b, c, IO, LS, CP,
// EIeff_EcIg, Ec_MPa, theta_y, theta_y_curve}: null where none, with the
// reason; null without a length.
nlohmann::ordered_json asce41Json(const FrameFigures& frame);
// {curve: {My, drift_y, points: [{point, theta_p, M, M_over_My}], note},
// asce41: {...}}: null without a length.
nlohmann::ordered_json hingeJson(const FrameFigures& frame, const Units& units);

// The lines of ASCE 41's parameters and the hinges; empty without a
// length.
std::string frameText(const FrameFigures& frame, const Units& units);

// source,point,theta_p_rad,M_<unit>,M_over_My: A, B, the curve's limit
// states, C, D, E per source, then IO, LS and CP with their rotation only.
std::string hingeCsv(const FrameFigures& frame, const Units& units);

// The column's backbone: lateral force M / Ls against drift, both
// sources, from zero to the axial-failure drift, with the limit states,
// the capacity with its governing mode, and IO, LS and CP.
Panel backbonePanel(const FrameFigures& frame, const DriftCapacity& capacity, const Units& units);
// The hinges: M / My against the plastic rotation, IO, LS and CP marked.
Panel hingePanel(const FrameFigures& frame);

// Whether a report of these figures has the frame's parts: a length and a
// hinge from either source.
bool hasHinge(const FrameFigures& frame);

}  // namespace mphi

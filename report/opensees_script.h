// The column as an OpenSees script that runs as it is, in OpenSeesPy
// (python3 FILE.py) or OpenSees' Tcl (OpenSees FILE.tcl), both written from
// one list of commands. It holds the fibre model (the section's fibres in
// a force-based column with a hinge of length Lp at each hinging end), the
// lumped model (an elastic column of My / phi_y with the curve's hinge as
// rotational springs), strain penetration as an elastic rotational spring
// at each fixed end, and a pushover of each to the column's target drift,
// written as lateral force against drift to FILE-pushover.csv beside it.
// Units N, mm, MPa; every value's comment names its source in mphi's
// figures. Numbers are written to their last digit (shortest round trip).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/opensees_column.h"

namespace mphi {

enum class ScriptLanguage { Python, Tcl };

// By the file name's ending, .py or .tcl; nullopt for any other.
std::optional<ScriptLanguage> scriptLanguage(const std::string& fileName);

// `about`: the header's lines saying what the column is and what wrote
// the script, without comment marks.
std::string openSeesScript(const OpenSeesColumn& column, ScriptLanguage language,
                           const std::vector<std::string>& about);

}  // namespace mphi

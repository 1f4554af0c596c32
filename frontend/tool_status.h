// What every tool does when something is wrong: one line on standard error,
// "TOOL: what went wrong, and where", and one of these exit statuses.
#pragma once

#include <string>
#include <vector>

#include "section/plausibility.h"
#include "textio/exit_status.h"

namespace mphi {

// Reading the 22 values of a section ends with the reader's own numbers,
// as mphi's does: 24 (input ends early), 39 (cannot read), 59 (not a
// number), 64 (quoted text).

// Writes "TOOL: message" on standard error; returns `status`.
int failWith(const std::string& tool, const std::string& message, int status);

// Writes "TOOL: warning: text" on standard error for each warning.
void warnAll(const std::string& tool, const std::vector<Warning>& warnings);

}  // namespace mphi

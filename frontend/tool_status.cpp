/*
 * Writes the tools' one-line messages and warnings on standard error, each prefixed by the tool's
 * name, so callers can `return failWith(...)`.
 */
#include "frontend/tool_status.h"

#include <iostream>

namespace mphi {

void warnAll(const std::string& tool, const std::vector<Warning>& warnings) {
  for (const Warning& w : warnings) std::cerr << tool << ": warning: " << w.text << "\n";
}

int failWith(const std::string& tool, const std::string& message, int status) {
  std::cerr << tool << ": " << message << "\n";
  return status;
}

}  // namespace mphi

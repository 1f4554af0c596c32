/*
 * Trims, tests and lowercases the text of cells and fields, taking only blanks and tabs as space.
 */
#include "textio/blanks.h"

#include <cctype>

namespace mphi {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // A text of blanks alone gives an empty string.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isBlank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

std::string lowerCase(std::string text) {
  // tolower takes an unsigned char value; a negative char would be out of its range.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace mphi

#include "section/bar_sizes.h"

#include <cctype>
#include <cstdlib>

namespace mphi {
namespace {

constexpr char kAstm[] = "ASTM A615";
constexpr char kCns[] = "CNS 560";
constexpr char kMetric[] = "metric";

// The text without blanks around it, in upper case (ASCII only: "Ø" stays).
std::string normalised(const std::string& text) {
  std::size_t from = 0, to = text.size();
  while (from < to && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
  while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
  std::string s = text.substr(from, to - from);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The prefixes of a metric bar: its diameter in mm follows.
const char* const kMetricPrefixes[] = {"\xC3\x98", "\xC3\xB8", "T", "H"};  // Ø, ø, T, H

}  // namespace

const std::vector<BarSize>& barSizes() {
  // Nominal diameters: ASTM A615 Table 1 (in, here in mm); CNS 560's D-bars
  // are the same bars named by their diameter in mm, rounded.
  static const std::vector<BarSize> sizes = {
      {"#3", 9.5, kAstm},   {"#4", 12.7, kAstm},  {"#5", 15.9, kAstm},  {"#6", 19.1, kAstm},
      {"#7", 22.2, kAstm},  {"#8", 25.4, kAstm},  {"#9", 28.7, kAstm},  {"#10", 32.3, kAstm},
      {"#11", 35.8, kAstm}, {"#14", 43.0, kAstm}, {"#18", 57.3, kAstm}, {"D10", 9.53, kCns},
      {"D13", 12.7, kCns},  {"D16", 15.9, kCns},  {"D19", 19.1, kCns},  {"D22", 22.2, kCns},
      {"D25", 25.4, kCns},  {"D29", 28.7, kCns},  {"D32", 32.2, kCns},  {"D36", 35.8, kCns},
      {"D43", 43.0, kCns},  {"D57", 57.3, kCns},
  };
  return sizes;
}

std::optional<BarSize> barSize(const std::string& text) {
  const std::string s = normalised(text);
  for (const BarSize& b : barSizes()) {
    if (s == b.name) return b;
  }
  for (const char* prefix : kMetricPrefixes) {
    const std::string p = prefix;
    if (s.size() <= p.size() || s.compare(0, p.size(), p) != 0) continue;
    const std::string digits = s.substr(p.size());
    if (!std::isdigit(static_cast<unsigned char>(digits[0]))) return std::nullopt;
    char* end = nullptr;
    const double mm = std::strtod(digits.c_str(), &end);
    if (*end != '\0' || !(mm > 0 && mm <= 100)) return std::nullopt;
    return BarSize{nullptr, mm, kMetric};
  }
  return std::nullopt;
}

bool looksLikeBar(const std::string& text) {
  const std::string s = normalised(text);
  for (const char* prefix : {"#", "D", "T", "H", "\xC3\x98", "\xC3\xB8"}) {
    const std::string p = prefix;
    if (s.size() > p.size() && s.compare(0, p.size(), p) == 0 &&
        std::isdigit(static_cast<unsigned char>(s[p.size()]))) {
      return true;
    }
  }
  return false;
}

std::string barSizeWords() {
  return "#3 to #18 (ASTM A615), D10 to D57 (CNS 560), or \xC3\x98, T or H with the diameter "
         "in mm";
}

}  // namespace mphi

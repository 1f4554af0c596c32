#include "textio/plain_numbers.h"

#include <cctype>
#include <cstdlib>

namespace mphi {
namespace {

constexpr std::size_t kWidest = 7;  // the characters a plain number may take

bool digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The number "d.ddd" times ten to `exponent`, written out, or empty where
// it would be wider than kWidest.
std::string writtenOut(const std::string& mantissa, long exponent) {
  std::string digits;
  long point = 0;  // digits before the point
  bool seenPoint = false;
  for (char c : mantissa) {
    if (c == '.') {
      seenPoint = true;
    } else {
      digits += c;
      if (!seenPoint) ++point;
    }
  }
  point += exponent;
  if (point > static_cast<long>(kWidest) || point < -static_cast<long>(kWidest)) return {};
  std::string out;
  if (point <= 0) {
    out = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= static_cast<long>(digits.size())) {
    out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out = digits.substr(0, static_cast<std::size_t>(point)) + "." +
          digits.substr(static_cast<std::size_t>(point));
  }
  // Trailing zeros after the point say nothing more.
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  return out.size() <= kWidest ? out : std::string();
}

}  // namespace

std::string plainNumbers(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // A number starts at a digit that does not continue a word or number.
    const bool starts =
        digit(text[i]) && (i == 0 || (!std::isalnum(static_cast<unsigned char>(text[i - 1])) &&
                                      text[i - 1] != '.' && text[i - 1] != '_'));
    if (!starts) {
      out += text[i++];
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && digit(text[j])) ++j;
    if (j + 1 < text.size() && text[j] == '.' && digit(text[j + 1])) {
      ++j;
      while (j < text.size() && digit(text[j])) ++j;
    }
    const std::string mantissa = text.substr(i, j - i);
    std::size_t k = j;
    if (k + 2 < text.size() && (text[k] == 'e' || text[k] == 'E') &&
        (text[k + 1] == '+' || text[k + 1] == '-') && digit(text[k + 2])) {
      k += 2;
      while (k < text.size() && digit(text[k])) ++k;
      const bool ends = k == text.size() || !std::isalnum(static_cast<unsigned char>(text[k]));
      const std::string plain =
          ends ? writtenOut(mantissa, std::strtol(text.c_str() + j + 1, nullptr, 10))
               : std::string();
      if (!plain.empty()) {
        out += plain;
        i = k;
        continue;
      }
    }
    out += text.substr(i, k - i);
    i = k;
  }
  return out;
}

}  // namespace mphi

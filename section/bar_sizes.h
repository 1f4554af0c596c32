// Bar designations as drawings give them, for a main bar's (dcm) or a
// tie's (dbcm) diameter: ASTM A615 (#3 to #18), the D-bars of CNS 560 (D10
// to D57) and metric bars by their diameter in mm (Ø25, T25, H25). Each
// has the nominal diameter its standard gives; mphi takes the diameter,
// in cm, as if it were typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mphi {

struct BarSize {
  const char* name;  // "#8", "D25"; the metric ones are read by rule
  double mm;         // nominal diameter
  const char* standard;
};

// The designations with a table of their own, in order: ASTM A615, then
// CNS 560.
const std::vector<BarSize>& barSizes();

// The bar `text` designates: "#8" (25.4 mm, ASTM A615), "D25" (25.4 mm,
// CNS 560), "Ø25", "T25" or "H25" (25 mm, metric; "ø" too), in any case
// and with blanks around it; nullopt for any other text, a number among
// them. A metric bar's name is nullptr.
std::optional<BarSize> barSize(const std::string& text);

// Whether `text` looks like a bar designation, right or wrong: it starts
// with "#", a "D", "T", "H" or "Ø" and a digit.
bool looksLikeBar(const std::string& text);

// "#3 to #18 (ASTM A615), D10 to D57 (CNS 560), or Ø, T or H with the
// diameter in mm": what a bar designation may be, for a message.
std::string barSizeWords();

}  // namespace mphi

// Numbers in a picture as people write them: 62030, not 6.203e+04.
#pragma once

#include <string>

namespace mphi {

// `text` with every number in exponent notation ("6.203e+04", "5e-05")
// written out in full where that takes at most 7 characters ("62030",
// "0.00005"), with the same digits: the shift is made on the text, so no
// digit is rounded again. A number too long written out keeps its
// exponent; the rest of the text is unchanged.
std::string plainNumbers(const std::string& text);

}  // namespace mphi

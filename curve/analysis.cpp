/*
 * Gives the words for the shape, transverse and bending choices, and the shear span, which halves
 * the clear length for double bending.
 */
#include "curve/analysis.h"

namespace mphi {

const char* shapeName(SectionShape shape) {
  return shape == SectionShape::Circular ? "circular" : "rectangular";
}

const char* transverseName(Transverse transverse) {
  return transverse == Transverse::Hoops ? "hoops" : "spiral";
}

const char* bendingName(Bending bending) {
  return bending == Bending::Double ? "double" : "single";
}

double shearSpan(const Analysis& a) {
  return a.bending == Bending::Double ? a.length / 2 : a.length;
}

}  // namespace mphi

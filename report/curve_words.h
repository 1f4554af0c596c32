// What a report says of a curve in words: the section's size, how the
// curve ended, where its figures stop and why, what set a key point, and
// an amount with its unit. Values in T and cm, said in the units asked
// for. Every tool and the page use these words.
#pragma once

#include <string>

#include "curve/curve.h"
#include "section/section_data.h"
#include "section/units.h"

namespace mphi {

// "2040.211 T.cm": a value in tons and centimetres, in the units asked for.
std::string amountWords(const Units& units, Quantity quantity, double value, int digits = 7);

// "too few rows to idealise (12 computed; at least 20 are needed)".
std::string tooFewRowsText(const Curve& curve);

// "b × h = 40 × 35" or "D = 60": the section's size, its numbers as they
// are in `section` (the unit follows).
std::string sizeWords(const SectionData& section, SectionShape shape);

// How a curve ended, in words for a reader: "the moment fell below 0.8 of
// its peak (0.8 Mu)".
const char* endWords(CurveEnd end);
// The same, with what a curve without equilibrium means for this section:
// "no equilibrium: the axial load exceeds what the section can carry
// (about Po = 362.5 T)".
std::string endExplanation(const SectionData& section, const Curve& curve, const Units& units = {});

// Where the figures stop short of the model's rows, and why, or empty:
// "bar_failure: the outermost tension bars reached their failure strain
// 40 ey (-0.1277) at row 37; the figures end at row 36".
std::string stopText(const SectionData& section, const Curve& curve, const Units& units = {});

// Why a curve gives fewer figures than it might, or empty: where they stop,
// no result at all, or too few rows to idealise.
std::string figuresNote(const SectionData& section, const Curve& curve, bool tooFewRows,
                        const Units& units = {});

// What set a key point, in words a person reads: "core ecu" is "core
// crushing (εcu)". The JSON keeps the codes.
const char* governedWords(const std::string& governed);

// "cantilever L = 200 cm", "double curvature L = 300 cm, Ls = 150 cm": a
// legend's words for a column of length L (cm).
std::string memberWords(double L, Bending bending, const Units& units);
// "Drift of a cantilever column, L = 200 cm", or of a column in double
// curvature with its shear span: the heading of the report's drift.
std::string driftHeading(double L, Bending bending, const Units& units);
// How the lateral force is worked out, P-delta included: "(M - P0 delta)
// / L", or in double curvature "(M - P0 delta/2) / Ls".
std::string lateralForceWords(Bending bending);

}  // namespace mphi

// A section written by name, as an engineer copies it off a drawing: one
// value a line, "name = value [unit]", comments after '#', blank lines
// anywhere:
//
//   fc  = 210 kgf/cm2   # the drawing's concrete
//   dcm = D25
//   P0  = 8000 kN
//   shape = circular
//
// The names are the batch's columns: the section's values (b, h, dcm,
// clearb1cm, dbcm, sccm, fc, fy, fsy, Es, P0, r), a circle's D, and its
// own bars and ties (shape, bars or n_bars, bars_face, bars_side, legs_b,
// legs_h, transverse). A value without a unit is in mphi's own (cm, T/cm2,
// T); with one, any the batch's columns take, converted the same way. The
// length, the model and the bending are the tool's options, not the
// section's. Told apart from mphi's 22 values by its '='.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "model/admission.h"

namespace mphi {

// Whether the text is a named section: a line with '=' before any '#'.
// mphi's 22 values never have one.
bool isNamedSection(const std::string& text);

// Where each name was given, for messages: "line 3".
using NamedLines = std::map<std::string, int>;

// Why a named section cannot be read: its line (0 for the file as a
// whole) and what is wrong, said with the name as written: "fcc is not a
// value of a section (did you mean fc?)", "kgf/cm3 is not a unit of fc
// (MPa, ...)", "fc is given twice (lines 2 and 5)", "missing b, dcm".
struct NamedFault {
  int line = 0;
  std::string message;
};

// Reads the lines into `typed`'s texts and units and its request's texts
// (by mphi's names: "bars" is n_bars), and where each was given into
// `lines`. Every value missing is named at once; r is not asked for beside
// explicit bars or in a circle, b and h not beside D.
std::optional<NamedFault> readNamedSection(const std::string& text, TypedSection& typed,
                                           NamedLines& lines);

}  // namespace mphi

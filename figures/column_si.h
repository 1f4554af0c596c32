// A column's section and request in N, mm and MPa, as the published forms
// of the drift capacity, the shear strength and ASCE 41 take them: the
// section data's T, cm and T/cm2 converted as the models convert them.
#pragma once

#include "curve/analysis.h"
#include "section/section_data.h"

namespace mphi {

struct ColumnSI {
  bool circular = false;
  double b = 0, h = 0;  // mm; a circle's diameter D in both
  double Ag = 0;        // gross area, mm2
  double dPrime = 0;    // faces to the bar centres, mm
  double dc = 0;        // the core's depth to the ties' centre lines, h - 2 cover, mm
  double s = 0;         // tie spacing or the spiral's pitch, mm
  double fc = 0;        // f'c, MPa
  double fyh = 0;       // tie yield strength, MPa
  double Av = 0;        // the ties' legs along h, or pi/2 of a spiral's bar, mm2
  double P = 0;         // N, compression positive
  double nu = 0;        // max(P, 0) / (Ag f'c)
  double rhoS = 0;      // the transverse steel's volume ratio
  double dcm = 0;       // main bar diameter, mm
  double Ls = 0;        // shear span: the length, or half of it in double curvature, mm
};

ColumnSI columnSI(const SectionData& section, const Analysis& analysis);

}  // namespace mphi

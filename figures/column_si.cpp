/*
 * Converts the section data and request into the N, mm and MPa column the drift, shear and ASCE 41
 * forms take.
 */
#include "figures/column_si.h"

#include <algorithm>

#include "curve/material_laws.h"
#include "section/units.h"

namespace mphi {

ColumnSI columnSI(const SectionData& s, const Analysis& a) {
  const double mm = kMmPerCm, mpa = kTonPerCm2InMPa;
  const double tie = kPi * s.dbcm * s.dbcm / 4 * mm * mm;  // a tie's or the spiral's bar
  ColumnSI c;
  c.circular = a.shape == SectionShape::Circular;
  c.b = s.b * mm;
  c.h = s.h * mm;
  c.Ag = c.circular ? kPi * c.h * c.h / 4 : c.b * c.h;
  c.dPrime = (static_cast<double>(s.clearb1cm) + s.dbcm / 2.0 + s.dcm / 2.0) * mm;
  c.dc = c.h - 2 * s.clearb1cm * mm;
  c.s = s.sccm * mm;
  c.fc = s.fc / mpa;
  c.fyh = s.fsy / mpa;
  // A rectangle's Av counts only its tie legs along h.
  c.Av = c.circular ? kPi / 2 * tie : a.legs.h * tie;
  c.P = static_cast<double>(s.P0) * kNewtonsPerTon;
  // Tension counts as zero load, so nu is never negative.
  c.nu = std::max(c.P, 0.0) / (c.Ag * c.fc);
  c.rhoS =
      c.circular ? 4 * tie / ((c.h - 2 * s.clearb1cm * mm) * c.s) : tieRatios(s, a.legs).rhoS();
  c.dcm = s.dcm * mm;
  c.Ls = shearSpan(a) * mm;
  return c;
}

}  // namespace mphi

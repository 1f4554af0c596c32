/*
 * Trims a curve to the rows whose figures can be used. No row is kept where the load is a tension
 * beyond the steel's capacity; otherwise only the rows before the earliest bar-failure event
 * remain. noRows keeps only the origin, clears the key points, and records the reason and the load
 * that set it.
 */
#include "figures/usable_curve.h"

#include "figures/curve_figures.h"

namespace mphi {
namespace {

// The origin alone, and why.
Curve noRows(Curve c, FiguresStop stop, double load) {
  c.points.resize(1);
  c.keys = {};
  c.stop = stop;
  c.stopLoad = load;
  return c;
}

}  // namespace

Curve usableCurve(const SectionData& s, Curve c) {
  // P0 is negative in tension, so this compares its magnitude with the steel's tension capacity.
  if (s.P0 < -tensionCapacity(s, c)) {
    return noRows(std::move(c), FiguresStop::BeyondSteelStrength, tensionCapacity(s, c));
  }
  const StepEvent* failure = nullptr;
  for (const StepEvent& e : c.events) {
    const bool bars = e.kind == StepEventKind::CompressionBarsFailed ||
                      e.kind == StepEventKind::TensionBarsFailed;
    // Picks the earliest row among both bar-failure kinds; on a tie, the first one listed stays.
    if (bars && (failure == nullptr || e.row < failure->row)) failure = &e;
  }
  if (failure == nullptr) return c;
  c.stop = FiguresStop::BarFailure;
  c.stopEvent = *failure;
  // The origin is kept whatever its row.
  std::vector<CurvePoint> kept(c.points.begin(), c.points.begin() + 1);
  for (std::size_t i = 1; i < c.points.size(); ++i) {
    if (c.points[i].row < failure->row) kept.push_back(c.points[i]);
  }
  c.points = std::move(kept);
  const KeyPoint yield = c.keys.firstYield;
  c.keys = {};
  // First yield is the only key point carried over, and only where it came before the failure.
  if (yield.exists && yield.row < failure->row) c.keys.firstYield = yield;
  if (c.points.size() > 1) {
    // The peak is sought among rows past the first; the strict comparison keeps the earliest of
    // equal moments. Ultimate becomes the last row kept.
    const CurvePoint* peak = &c.points[1];
    for (const CurvePoint& p : c.points) {
      if (p.row > 1 && p.M > peak->M) peak = &p;
    }
    c.keys.peak = keyPointAt(*peak);
    c.keys.ultimate = keyPointAt(c.points.back());
  }
  return c;
}

// A curve read back from a file has no events, so only the tension check applies, against As fy.
Curve usableFileCurve(const SectionData& s, Curve c) {
  const double yield = mainSteelArea(s, c) * s.fy;
  if (s.P0 < -yield) return noRows(std::move(c), FiguresStop::BeyondSteelYield, yield);
  return c;
}

}  // namespace mphi

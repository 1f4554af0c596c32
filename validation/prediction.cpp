/*
 * Turns each laboratory specimen into a request for each model, admits it the way the tools do,
 * analyses it in kN and m, and reduces the result to a Prediction. predict first lists every
 * specimen and model pair that passes takes. It then runs predictionOf on the pairs in parallel,
 * each into its own slot of a vector indexed by the pair's position. Finally it groups the slots
 * by specimen id in list order, so each specimen's predictions follow the model table's order
 * whatever the thread count.
 */
#include "validation/prediction.h"

#include <cstring>

#include "frontend/parallel.h"
#include "model/admission.h"
#include "model/results.h"

namespace mphi {
namespace {

bool spiral(const Specimen& s) {
  return s.circleBars > 0;
}

// What a specimen asks of a model: the test's length, ties and bars.
Request requestOf(const Specimen& s, const ModelEntry& m) {
  Request r;
  r.model = &m;
  Analysis& a = r.analysis;
  a.length = s.lengthCm;
  a.legs = s.legs;
  // A spiral specimen is always asked as a circular section with its bar count; face and side bars
  // go only to a rectangular specimen whose model takes them.
  if (spiral(s)) {
    a.shape = SectionShape::Circular;
    a.circleBars = s.circleBars;
  } else if (m.takesBars) {
    a.bars = s.bars;
  }
  return r;
}

// The figures come in kN and m, as the tests' forces do.
Units kilonewtons() {
  Units u;
  unitsNamed("si", u);
  return u;
}

// The model's cell of a result column, by its name.
ResultCell cellOf(const SectionResult& r, const char* name) {
  for (const ResultColumn& c : r.model->columns) {
    if (std::strcmp(c.name, name) == 0) return c.cell(r);
  }
  return {};
}

Prediction predictionOf(const Specimen& s, const ModelEntry& m, const Units& si) {
  Prediction p;
  p.model = &m;
  RequestFormat format;
  format.units = si;
  format.lengthFactor = 1;  // the length in cm, as the section data
  format.lengthUnit = "cm";
  const Admission a = admit(ReadSection{s.section, requestOf(s, m), format, true, {}});
  if (const Refusal* r = refusal(a)) {
    p.status = r->message;
    return p;
  }
  const SectionResult r = analyse(*admitted(a));
  p.status = resultStatus(r, si);
  p.end = endName(r.curve.end);
  const ResultCell Mu = cellOf(r, "Mu");
  // Mu/L with L taken from cm to m: Mu 150 kN·m on a 200 cm cantilever gives 150 / 2 = 75 kN. A
  // missing or non-positive moment leaves strength 0, which the summary reads as no prediction.
  const double peak = Mu.exists ? si.in(Quantity::Moment, Mu.value) : 0;
  p.strength = peak > 0 ? peak / (s.lengthCm / 100) : 0;
  const DriftCapacity& capacity = m.capacity(r);
  if (capacity.drift) {
    // The capacity is a fraction; 0.035 becomes 3.5 per cent. Without a drift, mode stays empty.
    p.driftPct = 100 * *capacity.drift;
    p.mode = failureModeName(capacity.governing);
  }
  const Asce41& standard = m.frame(r).asce41;
  // Only where the standard's figures exist and a yield rotation was found; theta_y + a is a
  // fraction, stored in per cent like driftPct.
  if (standard.exists && standard.thetaY) p.asceDriftPct = 100 * (*standard.thetaY + standard.a);
  return p;
}

}  // namespace

bool takes(const ModelEntry& m, const Specimen& s) {
  const std::variant<Request, Refusal> r = admitRequest({}, {}, requestOf(s, m));
  const Refusal* refused = std::get_if<Refusal>(&r);
  // Only a refusal on the shape leaves a specimen out; any other refusal still counts as taken, so
  // the pair is predicted and the refusal shows up as its status.
  return refused == nullptr || refused->fault.field != "shape";
}

Predictions predict(const std::vector<Specimen>& specimens, int jobs) {
  struct Work {
    const Specimen* specimen;
    const ModelEntry* model;
  };
  std::vector<Work> work;
  for (const Specimen& s : specimens) {
    for (const ModelEntry& m : modelTable()) {
      if (takes(m, s)) work.push_back({&s, &m});
    }
  }
  const Units si = kilonewtons();
  // Sized before the run so each job writes only its own slot, and no two threads touch the same
  // element.
  std::vector<Prediction> done(work.size());
  runInParallel(
      work.size(), jobs,
      [&](std::size_t i) { done[i] = predictionOf(*work[i].specimen, *work[i].model, si); }, {});
  Predictions predictions;
  for (std::size_t i = 0; i < work.size(); ++i) {
    predictions[work[i].specimen->id].push_back(done[i]);
  }
  return predictions;
}

const std::vector<Prediction>& predictionsOf(const Predictions& all, const std::string& id) {
  // A static empty list lets an unknown id be answered by reference.
  static const std::vector<Prediction> kNone;
  const auto at = all.find(id);
  return at == all.end() ? kNone : at->second;
}

}  // namespace mphi

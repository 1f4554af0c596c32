/*
 * Gives tests the tools' admission for section data held in memory. A refusal becomes an
 * exception, an admitted section can be analysed at once, and a request is built from a model's
 * name.
 */
#include "tests/support/admitted.h"

#include <stdexcept>

namespace mphi {

Admitted admittedSection(const SectionData& values, const Request& request,
                         const GivenUnits& given) {
  const Admission a = admit(ReadSection{values, request, {}, false, given});
  if (const Refusal* r = refusal(a)) throw std::runtime_error("refused: " + r->message);
  return std::get<Admitted>(a);
}

SectionResult analysed(const SectionData& values, const Request& request, const GivenUnits& given) {
  return analyse(admittedSection(values, request, given));
}

Request requestFor(const char* model, const Analysis& analysis) {
  Request r;
  r.model = findModel(model);
  // An unknown name throws rather than leave a null model in the request.
  if (r.model == nullptr) throw std::runtime_error(std::string("no model ") + model);
  r.analysis = analysis;
  return r;
}

}  // namespace mphi

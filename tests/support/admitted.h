// Sections admitted as the tools admit them, for the tests and the
// benchmark that start from section data in memory.
#pragma once

#include "model/admission.h"
#include "model/results.h"

namespace mphi {

// `values` (the layout is applied again) under `request`; throws
// std::runtime_error with the refusal's line where the admission refuses.
Admitted admittedSection(const SectionData& values, const Request& request = {},
                         const GivenUnits& given = {});
// The same, analysed.
SectionResult analysed(const SectionData& values, const Request& request = {},
                       const GivenUnits& given = {});

// `analysis` through the model named `model`.
Request requestFor(const char* model, const Analysis& analysis = {});

}  // namespace mphi

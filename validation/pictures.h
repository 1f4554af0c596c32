// The validation's two pictures: measured against predicted strength, and
// drift capacity of the tests that lost 20 % of their strength both ways,
// each model on each file of tests with a shape of its own, and 1:1.
#pragma once

#include <string>
#include <vector>

#include "validation/prediction.h"
#include "validation/test_set.h"

namespace mphi {

std::string strengthPicture(const std::vector<TestSet>& sets, const Predictions& predictions);
std::string driftPicture(const std::vector<TestSet>& sets, const Predictions& predictions);

}  // namespace mphi

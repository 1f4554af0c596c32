// The key paths, each run once for valgrind's callgrind to count its
// instructions: `mphi_count PATH`. Only countedRun is counted (make bench
// passes --toggle-collect), so building the inputs costs nothing here.
#include <cstdio>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "bench/random_rows.h"
#include "model/results.h"
#include "sweep/load_sweep.h"
#include "tests/support/admitted.h"
#include "tests/support/worked_section.h"

namespace {

// The counted work; never inlined, so that callgrind can find it by name.
template <typename Work>
__attribute__((noinline)) void countedRun(const Work& work) {
  work();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc == 2 ? argv[1] : "";
  volatile std::size_t sink = 0;  // what the work made, so that it is not thrown away
  if (path == "worked-specified") {
    const mphi::Admitted s = mphi::admittedSection(mphi::workedSection(100));
    countedRun([&] { sink = mphi::analyse(s).warnings.size(); });
  } else if (path == "assessment-capacity") {
    const mphi::Admitted s = mphi::admittedSection(
        mphi::workedSection(), mphi::requestFor("assessment", mphi::withLength(200)));
    countedRun([&] { sink = mphi::analyse(s).warnings.size(); });
  } else if (path == "assessment-json") {
    // The same with the report the tools print: --json.
    const mphi::Admitted s = mphi::admittedSection(
        mphi::workedSection(), mphi::requestFor("assessment", mphi::withLength(200)));
    countedRun([&] { sink = mphi::resultJson(mphi::analyse(s)).size(); });
  } else if (path == "circular-capacity") {
    const mphi::Admitted s = mphi::admittedSection(
        mphi::bridgeSection(), mphi::requestFor("assessment", mphi::bridgeColumn()));
    countedRun([&] { sink = mphi::analyse(s).warnings.size(); });
  } else if (path == "sweep-21-loads") {
    const mphi::SectionData s = mphi::workedSection();
    const std::vector<float> loads = mphi::defaultLoads(s, 21);
    const mphi::Admitted section = mphi::admittedSection(s, mphi::requestFor("spec"));
    countedRun([&] { sink = mphi::sweepLoads(section, loads, 1, {}).size(); });
  } else if (path == "batch-100-rows") {
    const mphi::SectionTable table = mphi::randomRows(100);
    mphi::BatchRequest request;
    request.jobs = 1;
    countedRun([&] { sink = static_cast<std::size_t>(mphi::runBatch(table, request).refused); });
  } else {
    std::fprintf(stderr,
                 "usage: mphi_count worked-specified|assessment-capacity|assessment-json|"
                 "circular-capacity|"
                 "sweep-21-loads|batch-100-rows\n");
    return 2;
  }
  return sink == static_cast<std::size_t>(-1) ? 1 : 0;
}

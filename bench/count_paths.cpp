// The key paths, each run once for valgrind's callgrind to count its
// instructions: `mphi_count PATH`. Only countedRun is counted (make bench
// passes --toggle-collect), so building the inputs costs nothing here.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "model/results.h"
#include "sweep/load_sweep.h"
#include "tests/support/admitted.h"
#include "tests/support/random_section.h"
#include "tests/support/worked_section.h"
#include "textio/number_text.h"

namespace {

// The counted work; never inlined, so that callgrind can find it by name.
template <typename Work>
__attribute__((noinline)) void countedRun(const Work& work) {
  work();
}

mphi::SectionTable batchTable(int rows) {
  std::vector<std::vector<std::string>> cells;
  mphi::Uniform u{1000};
  for (int i = 0; i < rows; ++i) {
    const mphi::SectionData s = mphi::randomSection(u);
    std::vector<std::string> row;
    for (float v :
         {s.b, s.h, s.dcm, s.clearb1cm, s.dbcm, s.sccm, s.fc, s.fy, s.fsy, s.Es, s.P0, s.r})
      row.push_back(mphi::floatText(v));
    cells.push_back(row);
  }
  return mphi::sectionTableOf(mphi::requiredColumns(), cells, false);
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
    const mphi::SectionTable table = batchTable(100);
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

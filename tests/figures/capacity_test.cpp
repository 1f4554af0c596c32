// The drift capacity has no jumps: from one tie spacing or axial load to
// the next it changes by less than 15 %, where the 0.8 Mu end once halved
// it (ties at 16.75 cm: 3.42 %, at 17 cm: 1.66 %).
#include "figures/capacity.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/section_check.h"
#include "assessment/assessment_model.h"
#include "figures/limit_states.h"
#include "tests/support/worked_section.h"

namespace mphi {
namespace {

// The worked section, spread steel, as a 200 cm cantilever.
double capacity(float spacing, double nu) {
  SectionData s = workedSection();
  s.sccm = spacing;
  s.P0 = static_cast<float>(nu * s.fc * s.b * s.h);
  EXPECT_FALSE(layOutAndCheck(s)) << spacing << ", " << nu;
  const DriftCapacity c =
      limitStateFigures(s, assessmentCurve(s, std::nullopt), withLength(200)).capacity;
  EXPECT_TRUE(c.drift) << spacing << ", " << nu << ": " << c.reason;
  return c.drift.value_or(0);
}

TEST(CapacityTest, NoJumpsAsTheTiesOpen) {
  double previous = capacity(2.5f, 0.34);
  for (int i = 1; 2.5 + 0.25 * i <= 30; ++i) {
    const float spacing = static_cast<float>(2.5 + 0.25 * i);
    const double drift = capacity(spacing, 0.34);
    EXPECT_LT(std::fabs(drift / previous - 1), 0.15) << "ties at " << spacing << " cm";
    previous = drift;
  }
}

TEST(CapacityTest, NoJumpsAsTheLoadRises) {
  double previous = capacity(10, 0);
  for (int i = 1; i <= 65; ++i) {
    const double drift = capacity(10, 0.01 * i);
    EXPECT_LT(std::fabs(drift / previous - 1), 0.15) << "nu = " << 0.01 * i;
    previous = drift;
  }
}

Analysis withLegs(const TieLegs& legs) {
  Analysis a = withLength(200);
  a.legs = legs;
  return a;
}

// Each direction's legs: legs_b along b over hc, legs_h along h over bc
// and in Av; the ties' share of the shear strength, all of it to s/d =
// 0.75, none from 1, straight between.
TEST(CapacityTest, LegsByDirectionAndTheTiesShare) {
  const SectionData s = workedSection();  // 40 x 35, core 30 x 25 cm, ties 1.3 cm
  const double tie = M_PI * 1.3 * 1.3 / 4;
  const struct {
    TieLegs legs;
    float spacing;  // d = 28 cm
    double alpha;
  } cases[] = {{{4, 2}, 14, 1},      {{2, 3}, 21, 1}, {{2, 2}, 21.84f, 0.88},
               {{2, 2}, 24.5f, 0.5}, {{2, 2}, 28, 0}, {{3, 5}, 33.6f, 0}};
  for (const auto& c : cases) {
    SectionData d = s;
    d.sccm = c.spacing;
    const DriftCapacity cap = driftCapacity(d, withLegs(c.legs), 2000.0, 0.05);
    EXPECT_NEAR(cap.ties.rhoB, c.legs.b * tie / (c.spacing * 25), 1e-6 * cap.ties.rhoB);
    EXPECT_NEAR(cap.ties.rhoH, c.legs.h * tie / (c.spacing * 30), 1e-6 * cap.ties.rhoH);
    ASSERT_TRUE(cap.strength);
    EXPECT_NEAR(cap.strength->alpha, c.alpha, 1e-6) << c.spacing;
    // What the ties add to Vn0: alpha Av fyh d / s, Av of the legs along h.
    SectionData none = d;
    none.dbcm = 0;
    const double ties =
        cap.strength->Vn0 - driftCapacity(none, withLegs(c.legs), 2000.0, 0.05).strength->Vn0;
    const double want = c.alpha * c.legs.h * tie * 100 * (2.8f / 0.0102f) * 280 / (c.spacing * 10);
    EXPECT_NEAR(ties * 9810, want, 1e-6 * (want + 1)) << c.spacing;
  }
}

// No drift from a curve without a peak, nor where the load passes the
// concrete's squash load (Berry and Eberhard's 1 - nu would turn negative).
TEST(CapacityTest, NoBucklingDriftWithoutABalancedCurveOrPastTheSquashLoad) {
  const struct {
    double nu;
    std::optional<double> Mu;
    bool buckling;
  } cases[] = {{0.5, 2000.0, true}, {0.5, std::nullopt, false}, {1.02, 2000.0, false}};
  for (const auto& c : cases) {
    SectionData s = workedSection();
    s.P0 = static_cast<float>(c.nu * s.fc * s.b * s.h);
    const DriftCapacity cap = driftCapacity(s, withLength(200), c.Mu, 0.05);
    EXPECT_EQ(cap.barBuckling.has_value(), c.buckling) << c.nu;
    EXPECT_TRUE(!cap.barBuckling || *cap.barBuckling > 0);
  }
}

// Berry and Eberhard (2005) as published: 0.0325 (1 + k rho_s (fyh/f'c)
// db/h) (1 - nu) (1 + L/(10 h)), k = 40 for rectangular columns (rho_s =
// rho_b + rho_h, the legs over the core to the tie centre line) and 50 for
// spirals (rho_s = 4 Asp/(ds s), h the diameter D). Worked here in N, mm
// and MPa by the analysis's own conversions (9810 N a ton, 0.0102 T/cm2 an
// MPa).
TEST(CapacityTest, BarBucklingAsPublished) {
  const double mpa = 0.0102f, d = 1.3f * 10.0, tie = M_PI * d * d / 4;  // a tie or spiral, mm2
  const struct {
    const char* what;
    SectionData section;
    Analysis analysis;
    double k, rhoS, Ag, h, L;  // mm
  } cases[] = {
      {"the worked section", workedSection(), withLength(200), 40,
       2 * tie / (100 * 250) + 2 * tie / (100 * 300), 400 * 350, 350, 2000},
      {"the bridge column", bridgeSection(), bridgeColumn(300), 50, 4 * tie / (520 * 80.0),
       M_PI * 600 * 600 / 4, 600, 3000},
  };
  for (const auto& c : cases) {
    const SectionData& s = c.section;
    const double fc = s.fc / mpa, fyh = s.fsy / mpa, db = s.dcm * 10.0;
    const double nu = s.P0 * 9810.0 / (c.Ag * fc);
    const double want =
        0.0325 * (1 + c.k * c.rhoS * fyh / fc * db / c.h) * (1 - nu) * (1 + c.L / (10 * c.h));
    const DriftCapacity cap = driftCapacity(s, c.analysis, 2000.0, 0.05);
    ASSERT_TRUE(cap.barBuckling) << c.what;
    EXPECT_NEAR(*cap.barBuckling, want, 1e-12 * want) << c.what;
  }
}

}  // namespace
}  // namespace mphi

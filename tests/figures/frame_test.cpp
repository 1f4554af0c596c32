// The column in its frame: ASCE 41-17's Table 10-8 and Table 10-5 and
// Elwood and Moehle's axial-failure drift worked by hand for the worked
// example; the hinges of the worked example, the 60 x 60 column of
// explicit bars and the circular bridge column; and a column in double
// curvature as two cantilevers of half its length.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/support/admitted.h"
#include "tests/support/worked_section.h"

namespace mphi {
namespace {

const FrameFigures& frameOf(const SectionResult& r) {
  return r.model->frame(r);
}

// The worked example with the assessment model, a 200 cm cantilever: each
// input from the section as the standard defines it, in N, mm and MPa by
// the analysis's own conversions, then the published forms.
TEST(FrameTest, WorkedExampleByHand) {
  const SectionResult r = analysed(workedSection(), requestFor("assessment", withLength(200)));
  const FrameFigures& f = frameOf(r);
  const Asce41& p = f.asce41;
  ASSERT_TRUE(p.exists) << p.reason;
  const double fc = 0.21f / static_cast<double>(0.0102f), fyt = 2.8f / static_cast<double>(0.0102f);
  const double tie = 1.3f * 10.0, Av = 2 * M_PI * tie * tie / 4;  // two legs of 13 mm
  const double nu = 100 * 9810.0 / (400 * 350 * fc), rho = Av / (400 * 100);
  const double ratio = r.model->capacity(r).strength->ratio;
  const double a = 0.042 - 0.043 * nu + 0.63 * rho - 0.023 * ratio;
  const double b = 0.5 / (5 + nu / 0.8 / rho * fc / fyt) - 0.01;
  const struct {
    const char* what;
    double got, byHand, printed, digits;  // printed: the figure to `digits` decimals
  } figures[] = {
      {"nu", p.nu, nu, 0.3403, 1e-4},
      {"rho_t", p.rhoT, rho, 0.006637, 1e-6},
      {"VyE/VColOE", p.shearRatio, ratio, 0.29938, 1e-5},
      // 0.02467 from the inputs as printed above; the inputs in full give
      // 0.0246648.
      {"a", p.a, a, 0.02467, 1e-5},
      {"b", p.b, b, 0.04098, 1e-5},
      {"c", p.c, 0.24 - 0.4 * nu, 0.1039, 1e-4},
      {"IO", p.IO, 0.15 * a, 0.00370, 1e-5},
      {"LS", p.LS, 0.5 * b, 0.02049, 1e-5},
      {"CP", p.CP, 0.7 * b, 0.02869, 1e-5},
      {"EIeff/(Ec Ig)", p.stiffness, 0.3 + (nu - 0.1), 0.540, 1e-3},
  };
  for (const auto& x : figures) {
    EXPECT_NEAR(x.got, x.byHand, 1e-12) << x.what;
    EXPECT_NEAR(x.got, x.printed, x.digits) << x.what;
  }
  // theta_y = My Ls / (3 EIeff), My the idealised Mn at serviceability,
  // back in N.mm as the model works moments (1.02e-5 T.cm a N.mm).
  const double My = 1905.216 / static_cast<double>(1.02e-5f);
  const double EIeff = (0.3 + (nu - 0.1)) * 4700 * std::sqrt(fc) * 400 * 350.0 * 350 * 350 / 12;
  ASSERT_TRUE(p.thetaY && f.driftY);
  EXPECT_NEAR(*p.thetaY, My * 2000 / (3 * EIeff), 1e-8);
  EXPECT_NEAR(*p.thetaY, 0.00756, 1e-5);
  EXPECT_NEAR(*f.driftY, 0.01040, 1e-5);  // the curve's drift at phi_y
  // Elwood and Moehle's axial failure: theta 65 degrees, dc = 250 mm.
  const double t = std::tan(65 * M_PI / 180);
  const double axial = 0.04 * (1 + t * t) / (t + 100 * 9810.0 * 100 / (Av * fyt * 250 * t));
  ASSERT_TRUE(r.model->capacity(r).axial);
  EXPECT_NEAR(*r.model->capacity(r).axial, axial, 1e-12);
  EXPECT_NEAR(axial, 0.0481, 1e-4);
}

struct HingeCase {
  const char* what;
  SectionData section;
  Request request;
  const char* curvePoints;     // the curve's hinge, point by point
  const char* standardPoints;  // ASCE 41's; "" for none
  const char* note;            // the start of the curve hinge's note, or ""
};

std::string names(const Hinge& h) {
  std::string all;
  for (const HingePoint& p : h.points) all += (all.empty() ? "" : " ") + p.name;
  return all;
}

// The hinges' points in order, each at a rotation no less than the one
// before and at the moment it should have.
TEST(FrameTest, HingesOfTheWorkedColumns) {
  Analysis explicitBars = withLength(300);
  explicitBars.bars = BarCounts{4, 2};
  SectionData sixty = workedSection(201.6f);
  sixty.b = sixty.h = 60;
  sixty.dcm = 2.5f, sixty.clearb1cm = 4, sixty.dbcm = 1, sixty.fc = 0.28f, sixty.Es = 2040;
  const HingeCase cases[] = {
      {"the worked example", workedSection(), requestFor("assessment", withLength(200)),
       "A B peak serviceability C D E", "A B C D E", ""},
      {"the 60 x 60 column", sixty, requestFor("assessment", explicitBars),
       "A B peak serviceability C D E", "A B C D E", ""},
      {"the bridge column", bridgeSection(), requestFor("assessment", bridgeColumn()),
       "A B peak serviceability C", "",
       "the hinge ends at C: the residual strength needs ASCE 41's c, which has none: ASCE "
       "41-17 Table 10-8 is for rectangular columns"},
      {"the worked example, specified", workedSection(), requestFor("spec", withLength(200)),
       "A B peak C D E", "A B C D E", ""},
  };
  for (const HingeCase& c : cases) {
    const SectionResult r = analysed(c.section, c.request);
    const FrameFigures& f = frameOf(r);
    EXPECT_EQ(names(f.curve), c.curvePoints) << c.what;
    EXPECT_EQ(names(f.standard), c.standardPoints) << c.what << ": " << f.standard.note;
    EXPECT_EQ(f.curve.note, c.note) << c.what;
    for (const Hinge* h : {&f.curve, &f.standard}) {
      for (std::size_t i = 1; i < h->points.size(); ++i) {
        EXPECT_GE(h->points[i].thetaP, h->points[i - 1].thetaP) << c.what << " " << i;
      }
    }
    const KeyPoints& k = r.reported.curve.keys;
    for (const HingePoint& p : f.curve.points) {
      if (p.name == "peak") {
        EXPECT_EQ(p.M, k.peak.M) << c.what;
      } else if (p.name == "serviceability") {
        EXPECT_EQ(p.M, k.serviceability.M) << c.what;
      }
    }
    const DriftCapacity& cap = r.model->capacity(r);
    const HingePoint& C = f.curve.points[f.curve.points.size() - (f.standard.exists ? 3 : 1)];
    EXPECT_EQ(C.name, "C") << c.what;
    EXPECT_NEAR(C.thetaP, *cap.drift - *f.driftY, 1e-15) << c.what;
    if (f.standard.exists) {
      EXPECT_NEAR(f.curve.points.back().thetaP, std::max(*cap.axial, *cap.drift) - *f.driftY,
                  1e-15);
      EXPECT_NEAR(f.standard.points[2].thetaP, f.asce41.a, 1e-15) << c.what;
      EXPECT_NEAR(f.standard.points[4].thetaP, f.asce41.b, 1e-15) << c.what;
      EXPECT_NEAR(f.standard.points[3].M, f.asce41.c * f.standard.My, 1e-9) << c.what;
    }
  }
}

// Every number of a report of a column L long in double curvature is the
// cantilever's of L/2 but its length and displacements, which are twice.
TEST(FrameTest, DoubleCurvatureIsTwoCantilevers) {
  for (const char* model : {"spec", "assessment"}) {
    Analysis twice = withLength(400);
    twice.bending = Bending::Double;
    const auto fixed =
        nlohmann::json::parse(resultJson(analysed(workedSection(), requestFor(model, twice))));
    const auto cantilever = nlohmann::json::parse(
        resultJson(analysed(workedSection(), requestFor(model, withLength(200)))));
    const nlohmann::json diff = nlohmann::json::diff(cantilever, fixed);
    int doubled = 0;
    for (const auto& change : diff) {
      const std::string path = change["path"];
      const std::string key = path.substr(path.rfind('/') + 1);
      const bool length = key == "L" || key == "L_cm";
      const bool displacement = key.rfind("delta", 0) == 0;
      if (key == "bending") {
        EXPECT_EQ(change["value"], "double") << model;
        continue;
      }
      ASSERT_TRUE(length || displacement) << model << ": " << path;
      EXPECT_EQ(change["value"].get<double>(),
                2 * cantilever[nlohmann::json::json_pointer(path)].get<double>())
          << model << ": " << path;
      ++doubled;
    }
    EXPECT_GE(doubled, 3) << model;
  }
}

}  // namespace
}  // namespace mphi

/*
 * Reports a frame member's plastic hinges, one derived from the curve and one from ASCE 41-17
 * parameters, as JSON, text, CSV and two chart panels. hinges(f, 0) is the curve's hinge and any
 * other index the standard's, and every loop runs i from 0 to 1. When the standard hinge exists
 * its series is therefore drawn last, which both panels rely on when they take p.series.back().
 * kCriteria pairs each acceptance criterion with a member pointer to its rotation in Asce41 and a
 * marker shape, so one loop handles IO, LS and CP. The JSON and text outputs are null or empty
 * unless hasHinge holds.
 */
#include "report/frame_report.h"

#include "textio/formatted.h"
#include "textio/number_text.h"
#include "textio/text_table.h"

namespace mphi {
namespace {

using json = nlohmann::ordered_json;
using Q = Quantity;

json optional(const std::optional<double>& v) {
  return v ? json(*v) : json(nullptr);
}

// Any index other than 0 gives the standard's hinge.
const Hinge* hinges(const FrameFigures& f, int i) {
  return i == 0 ? &f.curve : &f.standard;
}

// The look of each source and of the acceptance criteria.
const char* const kCurveColour = "#1f4e9a";
const char* const kStandardColour = "#c0392b";
// Compares the source text: "curve" gets the curve colour, any other source the standard's.
const char* colourOf(const Hinge& h) {
  return std::string(h.source) == "curve" ? kCurveColour : kStandardColour;
}

struct Criterion {
  const char* name;
  // Member pointer into Asce41; f.asce41.*c.rotation reads that criterion's rotation.
  double Asce41::*rotation;
  Shape shape;
};
const Criterion kCriteria[] = {{"IO", &Asce41::IO, Shape::Circle},
                               {"LS", &Asce41::LS, Shape::Square},
                               {"CP", &Asce41::CP, Shape::Diamond}};

// Where a line through `x` and `y` passes `at`: on the last segment that
// reaches it, so that past a vertical drop the lower branch is taken.
double heightAt(const std::vector<double>& x, const std::vector<double>& y, double at) {
  // A point outside every segment, or an empty x, gets the last y (or 0 when y is empty).
  double height = y.empty() ? 0 : y.back();
  // The loop does not break, so the last segment that brackets the point wins. With x {0,1,1,2}
  // and y {0,10,4,4}, at 1 gives 4, the lower branch.
  for (std::size_t i = 1; i < x.size(); ++i) {
    if (!(x[i - 1] <= at && at <= x[i])) continue;
    height =
        x[i] > x[i - 1] ? y[i - 1] + (y[i] - y[i - 1]) * (at - x[i - 1]) / (x[i] - x[i - 1]) : y[i];
  }
  return height;
}

json hingePointsJson(const Hinge& h, const Units& u) {
  if (!h.exists) return {{"exists", false}, {"note", h.note}};
  json points = json::array();
  for (const HingePoint& p : h.points) {
    // The moment key carries the unit's key, and M_over_My divides by the hinge's My.
    points.push_back({{"point", p.name},
                      {"theta_p", p.thetaP},
                      {"M_" + u.key(Q::Moment), u.in(Q::Moment, p.M)},
                      {"M_over_My", p.M / h.My}});
  }
  return {{"exists", true},
          {"My_" + u.key(Q::Moment), u.in(Q::Moment, h.My)},
          {"drift_y", h.drift},
          {"points", points},
          {"note", h.note.empty() ? json(nullptr) : json(h.note)}};
}

}  // namespace

bool hasHinge(const FrameFigures& f) {
  // A hinge is reported only when the shear span is positive.
  return f.Ls > 0;
}

json asce41Json(const FrameFigures& f) {
  if (!hasHinge(f)) return nullptr;
  const Asce41& p = f.asce41;
  // A standard that gives no parameters is still written, with its reason.
  if (!p.exists) return {{"exists", false}, {"reason", p.reason}};
  return {{"exists", true},
          {"nu", p.nu},
          {"rho_t", p.rhoT},
          {"VyE_VColOE", p.shearRatio},
          {"a", p.a},
          {"b", p.b},
          {"c", p.c},
          {"IO", p.IO},
          {"LS", p.LS},
          {"CP", p.CP},
          {"EIeff_EcIg", p.stiffness},
          {"Ec_MPa", p.Ec},
          {"theta_y", optional(p.thetaY)},
          {"theta_y_curve", optional(f.driftY)}};
}

json hingeJson(const FrameFigures& f, const Units& u) {
  if (!hasHinge(f)) return nullptr;
  json j = {{"bending", bendingName(f.bending)},
            {"Ls_" + u.key(Q::Length), u.in(Q::Length, f.Ls)},
            {"curve", hingePointsJson(f.curve, u)},
            {"asce41", hingePointsJson(f.standard, u)}};
  // The criteria's rotations are added inside the asce41 object only when the standard hinge
  // exists.
  if (f.standard.exists) {
    for (const Criterion& c : kCriteria) j["asce41"][c.name] = f.asce41.*c.rotation;
  }
  return j;
}

std::string frameText(const FrameFigures& f, const Units& u) {
  if (!hasHinge(f)) return {};
  const Asce41& p = f.asce41;
  std::string t = "ASCE 41-17 modelling parameters (Table 10-8, not controlled by splices)\n";
  if (!p.exists) {
    t += "  none: " + p.reason + "\n";
  } else {
    t += formatted("  nu = %.4g, rho_t = %.4g, VyE/VColOE = %.4g (as taken)\n", p.nu, p.rhoT,
                   p.shearRatio);
    t += formatted("  a = %.4g, b = %.4g, c = %.4g; IO = %.4g, LS = %.4g, CP = %.4g rad\n", p.a,
                   p.b, p.c, p.IO, p.LS, p.CP);
    t += formatted("  EIeff/(Ec Ig) = %.3f, Ec = %.5g MPa", p.stiffness, p.Ec) +
         (p.thetaY ? formatted(", theta_y = %.4g", *p.thetaY) : std::string(", theta_y none")) +
         (f.driftY ? formatted(" (the curve's drift at phi_y: %.4g)", *f.driftY) : "") + "\n";
  }
  const std::string moment = u.text(Q::Moment);
  // Index 0 is the curve's hinge and 1 the standard's, so the text lists them in that order.
  for (int i = 0; i < 2; ++i) {
    const Hinge& h = *hinges(f, i);
    t += std::string("Plastic hinge (") + h.source + "): ";
    if (!h.exists) {
      t += "none: " + h.note + "\n";
      continue;
    }
    t += formatted("My = %.6g ", u.in(Q::Moment, h.My)) + moment +
         formatted(", yield drift %.4g\n", h.drift);
    for (const HingePoint& pt : h.points) {
      t += formatted("  %-15s theta_p %.5f, M = %.6g ", pt.name.c_str(), pt.thetaP,
                     u.in(Q::Moment, pt.M)) +
           moment + formatted(" (%.3f My)\n", pt.M / h.My);
    }
    if (!h.note.empty()) t += "  note: " + h.note + "\n";
  }
  return t;
}

std::string hingeCsv(const FrameFigures& f, const Units& u) {
  TextTable t;
  t.header = {"source", "point", "theta_p_rad", "M_" + u.key(Q::Moment), "M_over_My"};
  for (int i = 0; i < 2; ++i) {
    const Hinge& h = *hinges(f, i);
    if (!h.exists) continue;
    for (const HingePoint& p : h.points) {
      t.rows.push_back({h.source, p.name, doubleText(p.thetaP), doubleText(u.in(Q::Moment, p.M)),
                        doubleText(p.M / h.My)});
    }
  }
  // The criteria rows have only a rotation; their moment columns are left empty.
  if (f.standard.exists) {
    for (const Criterion& c : kCriteria) {
      t.rows.push_back({"asce41", c.name, doubleText(f.asce41.*c.rotation), "", ""});
    }
  }
  return csvOf(t);
}

Panel backbonePanel(const FrameFigures& f, const DriftCapacity& capacity, const Units& u) {
  Panel p;
  p.xName = "Drift " MPHI_DELTA "/L";
  p.xUnit = "%";
  p.yName = "Lateral force M/Ls";
  p.yUnit = u.picture(Q::Force);
  // Force is moment over the shear span, e.g. M 2000 over Ls 150 gives 13.33 before conversion.
  auto force = [&](double M) { return u.in(Q::Force, M / f.Ls); };
  for (int i = 0; i < 2; ++i) {
    const Hinge& h = *hinges(f, i);
    if (!h.exists) continue;
    Series line;
    line.colour = colourOf(h);
    line.className = std::string("backbone-") + h.source;
    for (const HingePoint& pt : h.points) {
      // Point "A" sits at zero drift; every other point is at the yield drift plus its plastic
      // rotation, in percent: 0.005 + 0.02 gives 2.5.
      line.x.push_back(100 * (pt.name == "A" ? 0 : h.drift + pt.thetaP));
      line.y.push_back(force(pt.M));
    }
    p.series.push_back(line);
    p.legend.push_back({std::string(i == 0 ? "hinge from the curve" : "ASCE 41-17 hinge") +
                            formatted(" (yield drift %.2f %%)", 100 * h.drift),
                        line.colour, true, "", Shape::None});
    // Markers start at the third point, so the first two points get none; only the curve's hinge
    // labels its markers.
    for (std::size_t k = 2; k < h.points.size(); ++k) {
      const HingePoint& pt = h.points[k];
      p.markers.push_back({100 * (h.drift + pt.thetaP), force(pt.M), Shape::Triangle, line.colour,
                           i == 0 ? pt.name : ""});
    }
  }
  if (f.standard.exists) {
    const Hinge& h = f.standard;
    const Series& line = p.series.back();  // the standard's, drawn last
    for (const Criterion& c : kCriteria) {
      // A criterion's drift is the standard's yield drift plus its rotation: 0.005 + 0.03 is drawn
      // at 3.5 %, on the standard's line.
      const double drift = h.drift + f.asce41.*c.rotation;
      p.markers.push_back(
          {100 * drift, heightAt(line.x, line.y, 100 * drift), c.shape, kStandardColour, c.name});
      p.legend.push_back({formatted("%s: drift %.2f %%", c.name, 100 * drift), kStandardColour,
                          false, "", c.shape});
    }
  }
  // The capacity appears only in the legend; no marker is placed for it.
  if (capacity.drift) {
    p.legend.push_back({formatted("capacity %.2f %%, governed by ", 100 * *capacity.drift) +
                            failureModeName(capacity.governing),
                        kCurveColour, false, "", Shape::Triangle});
  }
  if (capacity.axial) {
    p.legend.push_back(
        {formatted("axial failure (Elwood and Moehle) %.2f %%", 100 * *capacity.axial),
         kCurveColour, false, "", Shape::None});
  }
  // A panel with no series shows the curve hinge's note instead.
  if (p.series.empty()) p.empty = "no hinge: " + f.curve.note;
  return p;
}

Panel hingePanel(const FrameFigures& f) {
  Panel p;
  p.xName = "Plastic rotation " MPHI_THETA "p";
  p.xUnit = "rad";
  p.yName = "M/My";
  p.yUnit = "";
  for (int i = 0; i < 2; ++i) {
    const Hinge& h = *hinges(f, i);
    if (!h.exists) continue;
    Series line;
    line.colour = colourOf(h);
    line.className = std::string("hinge-") + h.source;
    for (const HingePoint& pt : h.points) {
      line.x.push_back(pt.thetaP);
      // Moments are divided by the hinge's own My, so both hinges share the M/My scale.
      line.y.push_back(pt.M / h.My);
    }
    p.series.push_back(line);
    p.legend.push_back(
        {i == 0 ? "from the curve" : "ASCE 41-17", line.colour, true, "", Shape::None});
  }
  if (f.standard.exists) {
    const Series& line = p.series.back();
    for (const Criterion& c : kCriteria) {
      const double theta = f.asce41.*c.rotation;
      // The rotation is in radians, the same as this panel's x values, so heightAt reads the
      // standard's line directly.
      p.markers.push_back(
          {theta, heightAt(line.x, line.y, theta), c.shape, kStandardColour, c.name});
      p.legend.push_back({formatted("%s %.4f rad", c.name, f.asce41.*c.rotation), kStandardColour,
                          false, "", c.shape});
    }
  }
  if (p.series.empty()) p.empty = "no hinge: " + f.curve.note;
  return p;
}

}  // namespace mphi

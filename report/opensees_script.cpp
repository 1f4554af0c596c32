/*
 * Writes an OpenSees script, in Python or Tcl, that builds the column two ways and pushes each one
 * over. One model is a force-based fibre column; the other is an elastic column with lumped hinge
 * and strain-penetration springs. Each part of the model is recorded once as a Function of
 * statements that belong to neither language. pythonScript and tclScript turn those into text with
 * their own quoting, indentation and line wrapping, after the constants the driver reads. A fixed
 * driver then applies the axial load, runs both pushovers under displacement control and writes a
 * CSV. Function and constant names must match what the driver calls and reads.
 */
#include "report/opensees_script.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "textio/formatted.h"
#include "textio/number_text.h"

namespace mphi {
namespace {

// OpenSees' tags, the same in both models.
enum Tag {
  // Material tags, one per law; the driver and the elements refer to these numbers.
  kCore = 1,
  kCover = 2,
  kBars = 3,
  kPenetration = 4,
  kRigid = 5,
  kHingeLaw = 6,
  // Section, transformation and integration tags are numbered apart from material tags, so they
  // can start again at 1.
  kFibreSection = 1,
  kElasticSection = 2,
  kTransformation = 1,
  kHinges = 1,
};

constexpr int kCoreFibres = 100;    // through the depth of a rectangle's core
constexpr int kCircleSectors = 64;  // round a circle
constexpr int kCircleRings = 40;    // from a circle's centre to its face
constexpr int kCoverPoints = 40;    // the cover's parabola, 0 to 0.004
// The strain at which the cover has fully spalled and carries zero stress.
constexpr double kSpalling = 0.004;
// The hinge's rigid branch and the springs' translations: stiff enough to
// add nothing a reader sees, not so stiff as to spoil the solution.
constexpr double kRigidHinge = 1000;       // times EI / Ls
constexpr double kRigidTranslation = 1e4;  // times Ec A / L
// The hinge's points must rise in rotation: a drop from C to D takes this.
constexpr double kLeastStep = 1e-6;

// An argument as both languages write it: a number, or a word Python quotes.
struct Arg {
  // `word` marks text that Python must quote; Tcl writes it bare.
  std::string text;
  bool word = false;
};
Arg num(double x) {
  // Numbers in commands go through doubleText, while comments use g's six figures.
  return {doubleText(x)};
}
Arg whole(int n) {
  return {std::to_string(n)};
}
Arg word(const char* w) {
  return {w, true};
}

// A Block opens a nested body closed by the next End. Tcl writes braces for it. Python writes the
// Block as a plain call and ignores End, so the statements in between follow at the same
// indentation.
enum class Kind { Command, Block, End, Call, Comment };
struct Statement {
  Kind kind;
  std::string name;  // the command, the function called, or the comment
  std::vector<Arg> args;
};

// Builders append statements in the order the script must run them.
struct Function {
  std::string name;
  std::string doc;
  std::vector<Statement> body;
  void command(const char* n, std::vector<Arg> a) { body.push_back({Kind::Command, n, a}); }
  void block(const char* n, std::vector<Arg> a) { body.push_back({Kind::Block, n, a}); }
  void end() { body.push_back({Kind::End, "", {}}); }
  void call(const char* n) { body.push_back({Kind::Call, n, {}}); }
  void comment(const std::string& text) { body.push_back({Kind::Comment, text, {}}); }
};

// A value the driver uses, set once at the top.
struct Constant {
  std::string name;
  std::vector<double> values;  // one, or a list
  // A list constant is written as a Python list or a Tcl braced list; any other constant takes
  // values[0].
  bool list = false;
  std::string comment;
};

std::string g(double x) {
  return formatted("%.6g", x);
}

// The effective stiffness EI = My / phi_y, N.mm2: the elastic column's,
// and the one the springs are set by.
double stiffness(const OpenSeesColumn& c) {
  // For example, My 2e8 N.mm at phi_y 2e-5 1/mm gives EI 1e13 N.mm2.
  return c.My / c.phiY;
}
double hingeStiffness(const OpenSeesColumn& c) {
  return kRigidHinge * stiffness(c) / c.Ls;
}
// Strain penetration's spring: with it the elastic cantilever of Ls
// deflects phi (Ls + Lsp)^2 / 3 at its top, as the drift formula has it.
double penetrationStiffness(const OpenSeesColumn& c) {
  // An elastic cantilever of length Ls on a base spring k deflects M Ls^2/(3 EI) + M Ls / k.
  // Setting that equal to phi (Ls + Lsp)^2 / 3, with phi = M / EI, gives this k. With EI 1e13, Ls
  // 1500 and Lsp 200 it is about 7.03e10.
  return 3 * stiffness(c) * c.Ls / (c.Lsp * (2 * c.Ls + c.Lsp));
}
bool doubleCurvature(const OpenSeesColumn& c) {
  return c.bending == Bending::Double;
}

// The hinge spring's backbone, moment and rotation pairs from B on: the
// rigid branch's rotation added to each plastic rotation, the rotations
// rising, and the second segment rising as OpenSees' law needs.
std::vector<std::pair<double, double>> hingeBackbone(const OpenSeesColumn& c) {
  const double k = hingeStiffness(c);
  std::vector<std::pair<double, double>> points;
  for (const HingePoint& p : c.hinge) {
    // Each point's total rotation is its plastic rotation plus the rigid branch's elastic part M /
    // k. It is pushed to at least kLeastStep past the point before, so rotations strictly rise.
    double rotation = p.thetaP + p.M / k;
    if (!points.empty()) rotation = std::max(rotation, points.back().second + kLeastStep);
    points.push_back({p.M, rotation});
    // This runs only when the second point has just been added. After the insert there are three
    // points, so it never fires twice. For B at M 100 and C at 90, a point (100.0001, B + 1e-6)
    // goes between them, and C moves to at least 1e-6 past it.
    if (points.size() == 2 && points[1].first <= points[0].first) {
      // Past B the curve falls at once: a step rising by a millionth first.
      const std::pair<double, double> rise{points[0].first * (1 + kLeastStep),
                                           points[0].second + kLeastStep};
      points.insert(points.begin() + 1, rise);
      points[2].second = std::max(points[2].second, rise.second + kLeastStep);
    }
  }
  assert(points.size() <= 7);  // OpenSees' law takes seven at most
  return points;
}

// The order of the uniaxialMaterial commands does not matter, but each tag must be defined before
// the section, springs or elements that name it.
Function materials(const OpenSeesColumn& c) {
  Function f{"materials", "The laws of mphi's assessment model, compression negative.", {}};
  f.comment(
      formatted("Core: Mander's law (Popovics' curve) to fcc = %s MPa at ecc = %s, crushing "
                "at ecu = %s; Ec = %s MPa (the report's constants)",
                g(c.fcc).c_str(), g(c.ecc).c_str(), g(c.ecu).c_str(), g(c.Ec).c_str()));
  // The strength and strains are negated because OpenSees' laws take compression as negative.
  f.command("uniaxialMaterial",
            {word("Concrete04"), whole(kCore), num(-c.fcc), num(-c.ecc), num(-c.ecu), num(c.Ec)});
  f.comment(
      formatted("Cover: the parabola to fc1 = %s MPa at 0.002, spalled (zero) from 0.004 on, "
                "none in tension, point by point. It unloads along itself, as a pushover "
                "wants; for cycles, where spalled cover stays spalled, Concrete01 %s -0.002 "
                "0 -0.004 is near (straight from 0.002 to 0.004)",
                g(c.fc1).c_str(), g(-c.fc1).c_str()));
  // The strains run from -1 up to +1 with zero stress at both ends; in between the loop adds the
  // parabola from -0.004 up to 0. The strain list is written first, then the stress list after it.
  std::vector<Arg> parabola{word("ElasticMultiLinear"), whole(kCover), word("-strain"), num(-1)};
  std::vector<Arg> stresses{word("-stress"), num(0)};
  for (int i = 0; i <= kCoverPoints; ++i) {
    // 40 steps of 0.0001: i = 20 gives a strain of 0.002, where x = 1 and the stress is -fc1; i =
    // 30 gives 0.001 and -0.75 fc1; i = 0 gives 0.004, where 2x - x^2 = 0.
    const double strain = (kCoverPoints - i) / (kCoverPoints / kSpalling);
    const double x = strain / 0.002;
    parabola.push_back(num(strain > 0 ? -strain : 0));
    stresses.push_back(num(strain > 0 ? -c.fc1 * (2 * x - x * x) : 0));
  }
  parabola.push_back(num(1));
  stresses.push_back(num(0));
  parabola.insert(parabola.end(), stresses.begin(), stresses.end());
  f.command("uniaxialMaterial", parabola);
  f.comment(formatted(
      "Bars: elastic to fy = %s MPa at ey = %s, plastic to esh = %s, hardening to fu = %s MPa at "
      "esu = %s. mphi's curve ends where a bar reaches esu (it fractures); here it hardens on, so "
      "a pushover is mphi's column only as far as its curve goes",
      g(c.fy).c_str(), g(c.ey).c_str(), g(c.esh).c_str(), g(c.fu).c_str(), g(c.esu).c_str()));
  // The positive envelope is (fy, ey), (fy, esh), (fu, esu), and the negative envelope mirrors it;
  // the last four values are the pinching and damage factors.
  f.command("uniaxialMaterial",
            {word("Hysteretic"), whole(kBars), num(c.fy), num(c.ey), num(c.fy), num(c.esh),
             num(c.fu), num(c.esu), num(-c.fy), num(-c.ey), num(-c.fy), num(-c.esh), num(-c.fu),
             num(-c.esu), num(1), num(1), num(0), num(0)});
  f.comment(
      formatted("Strain penetration, Lsp = %s mm: a rotational spring 3 EI Ls / (Lsp (2 Ls "
                "+ Lsp)), EI = My / phi_y = %s N.mm2",
                g(c.Lsp).c_str(), g(stiffness(c)).c_str()));
  f.command("uniaxialMaterial",
            {word("Elastic"), whole(kPenetration), num(penetrationStiffness(c))});
  f.comment("The springs' translations, rigid");
  // The springs' two translations are tied by kRigidTranslation times the column's axial stiffness
  // Ec A / L.
  f.command("uniaxialMaterial",
            {word("Elastic"), whole(kRigid), num(kRigidTranslation * c.Ec * c.area / c.L)});
  std::string points;
  for (const HingePoint& p : c.hinge) {
    points += formatted("%s%s (%s, %s)", points.empty() ? "" : ", ", p.name.c_str(),
                        g(p.thetaP).c_str(), g(p.M).c_str());
  }
  f.comment("The hinge from the curve, moment against rotation: rigid to My at B, then " + points +
            " (plastic rotation, N.mm)" + (c.hingeNote.empty() ? "" : "; " + c.hingeNote));
  // Only a positive envelope is given, as moment-rotation pairs from hingeBackbone.
  std::vector<Arg> hinge{word("HystereticSM"), whole(kHingeLaw), word("-posEnv")};
  for (const auto& [M, rotation] : hingeBackbone(c)) {
    hinge.push_back(num(M));
    hinge.push_back(num(rotation));
  }
  // When IO is set, LS and CP are read as well, so all three must be present together.
  if (c.IO) {
    f.comment("with ASCE 41-17's IO, LS and CP as its limit states");
    hinge.push_back(word("-defoLimitStates"));
    for (double limit : {*c.IO, *c.LS, *c.CP}) hinge.push_back(num(limit));
  }
  f.command("uniaxialMaterial", hinge);
  return f;
}

Function fibreSection(const OpenSeesColumn& c) {
  Function f{
      "fibre_section", "The section's fibres: y from its centre to the compression face.", {}};
  f.block("section", {word("Fiber"), whole(kFibreSection)});
  if (c.circular) {
    // The number of core rings follows the core's share of the radius, at least 1, and the cover
    // takes the rest, at least 2. With h 600 and cover 40 the core radius is 260, giving 35 core
    // rings and 5 cover rings.
    const double core = c.h / 2 - c.cover;
    const int rings = std::max(1, static_cast<int>(std::lround(kCircleRings * core / (c.h / 2))));
    f.comment(formatted("The core inside the ties' centre line, %s mm across, and the cover",
                        g(2 * core).c_str()));
    f.command("patch", {word("circ"), whole(kCore), whole(kCircleSectors), whole(rings), num(0),
                        num(0), num(0), num(core), num(0), num(360)});
    f.command("patch", {word("circ"), whole(kCover), whole(kCircleSectors),
                        whole(std::max(2, kCircleRings - rings)), num(0), num(0), num(core),
                        num(c.h / 2), num(0), num(360)});
    f.comment(
        formatted("%d bars of %s mm2 round a circle of %s mm, the first at the compression "
                  "face",
                  c.circleBars, g(c.barArea).c_str(), g(c.barRadius).c_str()));
    // The bars run from 0 to 360 - 360/n degrees so the last bar does not land on the first: 8
    // bars sit every 45 degrees, from 0 to 315.
    f.command("layer", {word("circ"), whole(kBars), whole(c.circleBars), num(c.barArea), num(0),
                        num(0), num(c.barRadius), num(0), num(360.0 - 360.0 / c.circleBars)});
  } else {
    const double y = c.h / 2 - c.cover, z = c.b / 2 - c.cover;
    // The cover's fibres through its thickness follow the core's fibre density, at least 2. With h
    // 500 and cover 40, y = 210 and round(100 × 40 / 420) = 10.
    const int cover = std::max(2, static_cast<int>(std::lround(kCoreFibres * c.cover / (2 * y))));
    f.comment("The core inside the ties' centre line, then the cover above, below and beside it");
    f.command("patch", {word("rect"), whole(kCore), whole(kCoreFibres), whole(1), num(-y), num(-z),
                        num(y), num(z)});
    // The top and bottom strips span the full width, while the side strips span only the core's
    // depth, so no corner is counted twice.
    f.command("patch", {word("rect"), whole(kCover), whole(cover), whole(1), num(y), num(-c.b / 2),
                        num(c.h / 2), num(c.b / 2)});
    f.command("patch", {word("rect"), whole(kCover), whole(cover), whole(1), num(-c.h / 2),
                        num(-c.b / 2), num(-y), num(c.b / 2)});
    f.command("patch", {word("rect"), whole(kCover), whole(kCoreFibres), whole(1), num(-y),
                        num(-c.b / 2), num(y), num(-z)});
    f.command("patch", {word("rect"), whole(kCover), whole(kCoreFibres), whole(1), num(-y), num(z),
                        num(y), num(c.b / 2)});
    f.comment("The bars in layers, each at its depth (spread steel as one fibre a layer)");
    const double across = c.b / 2 - c.inset;
    for (const FibreLayer& l : c.layers) {
      // A layer with two or more bars spreads them across the core between the ties' centre lines.
      // Otherwise its whole area becomes one fibre on the centre line.
      if (l.bars >= 2) {
        f.command("layer", {word("straight"), whole(kBars), whole(l.bars), num(l.area / l.bars),
                            num(l.y), num(-across), num(l.y), num(across)});
      } else {
        f.command("fiber", {num(l.y), num(0), num(l.area), whole(kBars)});
      }
    }
  }
  f.end();
  return f;
}

// Both models share a 2D frame with three degrees of freedom per node, their materials, and a
// P-delta transformation.
void modelSpace(Function& f) {
  f.command("wipe", {});
  f.command("model", {word("basic"), word("-ndm"), whole(2), word("-ndf"), whole(3)});
  f.call("materials");
  f.command("geomTransf", {word("PDelta"), whole(kTransformation)});
}

void spring(Function& f, int tag, int from, int to, int law) {
  // Both translations are held by the rigid law, and the rotation, direction 3, follows `law`.
  f.command("element",
            {word("zeroLength"), whole(tag), whole(from), whole(to), word("-mat"), whole(kRigid),
             whole(kRigid), whole(law), word("-dir"), whole(1), whole(2), whole(3)});
}

void node(Function& f, int tag, double y) {
  f.command("node", {whole(tag), num(0), num(y)});
}

int fibreTop(const OpenSeesColumn& c) {
  // In double curvature the top node is the one beyond the top spring, fixed against rotation, so
  // the pushover drives that node.
  return doubleCurvature(c) ? 4 : 3;
}
int lumpedTop(const OpenSeesColumn& c) {
  return doubleCurvature(c) ? 6 : 4;
}

const char* curvatureWords(const OpenSeesColumn& c) {
  return doubleCurvature(c) ? "fixed at both ends (double curvature)"
                            : "a cantilever fixed at its base (single curvature)";
}

// Element 1 is the base spring in both models, and the driver reads the base moment from its
// force.
Function fibreModel(const OpenSeesColumn& c) {
  Function f{"fibre_model",
             std::string("The fibre model, ") + curvatureWords(c) +
                 ": a force-based column with a hinge of the fibre section at each fixed end.",
             {}};
  modelSpace(f);
  f.call("fibre_section");
  const double EI = stiffness(c);
  f.comment("Between the hinges the column is elastic at EI = My / phi_y");
  f.command("section",
            {word("Elastic"), whole(kElasticSection), num(c.Ec), num(c.area), num(EI / c.Ec)});
  f.comment(formatted("mphi's plastic hinge length Lp = %s mm at each hinging end%s",
                      g(c.Lp).c_str(), doubleCurvature(c) ? "" : "; the free top is elastic"));
  // The base hinge always uses the fibre section; the top hinge uses it only in double curvature,
  // otherwise the elastic section. The span between the hinges is elastic.
  f.command("beamIntegration", {word("HingeRadau"), whole(kHinges), whole(kFibreSection), num(c.Lp),
                                whole(doubleCurvature(c) ? kFibreSection : kElasticSection),
                                num(c.Lp), whole(kElasticSection)});
  f.comment(formatted("The base, the column's ends and its top, L = %s mm", g(c.L).c_str()));
  node(f, 1, 0);
  node(f, 2, 0);
  node(f, 3, c.L);
  f.command("fix", {whole(1), whole(1), whole(1), whole(1)});
  spring(f, 1, 1, 2, kPenetration);
  f.command("element", {word("forceBeamColumn"), whole(3), whole(2), whole(3),
                        whole(kTransformation), whole(kHinges)});
  if (doubleCurvature(c)) {
    node(f, 4, c.L);
    // The top is fixed only in rotation, so it sways freely and the column bends in double
    // curvature.
    f.command("fix", {whole(4), whole(0), whole(0), whole(1)});
    spring(f, 2, 3, 4, kPenetration);
  }
  return f;
}

// From the base up: hinge spring 1 (nodes 1-2), penetration spring 2 (nodes 2-3), then the elastic
// column element 3 (nodes 3-4). The driver pushes node 2's rotation, so the base hinge controls
// the pushover.
Function lumpedModel(const OpenSeesColumn& c) {
  Function f{"lumped_model",
             std::string("The lumped model, ") + curvatureWords(c) +
                 ": an elastic column of EI = My / phi_y with the curve's hinge at each fixed "
                 "end, strain penetration beside it.",
             {}};
  modelSpace(f);
  const double EI = stiffness(c);
  node(f, 1, 0);
  node(f, 2, 0);
  node(f, 3, 0);
  node(f, 4, c.L);
  f.command("fix", {whole(1), whole(1), whole(1), whole(1)});
  spring(f, 1, 1, 2, kHingeLaw);
  spring(f, 2, 2, 3, kPenetration);
  f.command("element", {word("elasticBeamColumn"), whole(3), whole(3), whole(4), num(c.area),
                        num(c.Ec), num(EI / c.Ec), whole(kTransformation)});
  if (doubleCurvature(c)) {
    node(f, 5, c.L);
    node(f, 6, c.L);
    f.command("fix", {whole(6), whole(0), whole(0), whole(1)});
    // At the top the order is mirrored, penetration then hinge, so each hinge sits next to its
    // fixed end.
    spring(f, 4, 4, 5, kPenetration);
    spring(f, 5, 5, 6, kHingeLaw);
  }
  return f;
}

std::vector<Constant> constants(const OpenSeesColumn& c) {
  std::vector<double> rotations;
  // HINGE holds the backbone's rotations, and the driver's lumped_steps walks to each of them in
  // turn.
  for (const auto& point : hingeBackbone(c)) rotations.push_back(point.second);
  return {
      {"L", {c.L}, false, "The column's clear length, mm"},
      {"P", {c.P}, false, "Its axial load, N, compression positive"},
      {"TARGET", {c.targetDrift}, false, "The drift the pushovers go to: " + c.target},
      {"STEPS", {400}, false, "The fibre model's steps to it"},
      {"KR", {hingeStiffness(c)}, false, "The hinge's rigid branch, N.mm per radian"},
      {"HINGE", rotations, true, "The hinge spring's rotation at each point of its backbone"},
      {"FIBRE_TOP", {static_cast<double>(fibreTop(c))}, false, "The fibre model's top node"},
      {"LUMPED_TOP", {static_cast<double>(lumpedTop(c))}, false, "The lumped model's top node"},
  };
}

// What mphi says of the column, for the header.
std::vector<std::string> figures(const OpenSeesColumn& c) {
  std::vector<std::string> lines{"mphi's figures for this column (N, mm):"};
  for (const ColumnPoint& p : c.points) {
    lines.push_back(formatted("  %s: phi = %s 1/mm, M = %s N.mm", p.words.c_str(), g(p.phi).c_str(),
                              g(p.M).c_str()));
  }
  lines.push_back(formatted(
      "  My = %s N.mm at phi_y = %s 1/mm; Ls = %s mm, Lsp = %s mm, Lp = %s mm", g(c.My).c_str(),
      g(c.phiY).c_str(), g(c.Ls).c_str(), g(c.Lsp).c_str(), g(c.Lp).c_str()));
  lines.push_back(formatted("  drift at phi_y %s; drift capacity %s (%s); pushovers to %s",
                            g(c.driftY).c_str(), g(c.capacity).c_str(), c.governing.c_str(),
                            g(c.targetDrift).c_str()));
  return lines;
}

// `text` as comment lines after `indent`, broken between words before
// 100 columns.
std::string commentLines(const std::string& indent, const std::string& text) {
  // Greedy word wrap: a line breaks before a word that would pass 99 characters, but only once the
  // line holds a word. A longer word stands alone, and continuation lines start with "#  ".
  if (text.empty()) return indent + "#\n";
  std::string out, line = indent + "#";
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    if (line.size() + 1 + word.size() > 99 && line.size() > indent.size() + 1) {
      out += line + "\n";
      line = indent + "#  ";
    }
    line += " " + word;
    at = end + 1;
  }
  return out + line + "\n";
}

// `head` then `args` with `separator`, wrapped before 100 columns with
// `continuation` and four spaces more than `indent`.
std::string wrapped(const std::string& indent, const std::string& head,
                    const std::vector<std::string>& args, const std::string& separator,
                    const std::string& tail, const std::string& continuation) {
  // When a piece would pass 98 characters, trailing spaces are stripped and the continuation
  // added. Python needs none inside brackets, while Tcl needs a backslash. With no args only the
  // tail follows: "wipe" in Tcl, "ops.wipe()" in Python.
  std::string out = indent + head, line = out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string piece = args[i] + (i + 1 < args.size() ? separator : tail);
    if (line.size() + piece.size() > 98 && line.size() > indent.size() + head.size()) {
      std::string trimmed = out;
      while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
      out = trimmed + continuation + "\n";
      line = indent + "    ";
      out += line;
    }
    out += piece;
    line += piece;
  }
  if (args.empty()) out += tail;
  return out + "\n";
}

std::string pythonScript(const std::vector<Function>& functions,
                         const std::vector<Constant>& values) {
  std::string out;
  // The constants come first, so they are module globals before any function is defined.
  for (const Constant& k : values) {
    std::vector<std::string> texts;
    for (double v : k.values) texts.push_back(doubleText(v));
    out += commentLines("", k.comment);
    out += k.list ? wrapped("", k.name + " = [", texts, ", ", "]", "")
                  : k.name + " = " + texts[0] + "\n";
  }
  for (const Function& f : functions) {
    out += "\n\n" + commentLines("", f.doc) + "def " + f.name + "():\n";
    for (const Statement& s : f.body) {
      switch (s.kind) {
        case Kind::End:
          break;
        case Kind::Comment:
          out += commentLines("    ", s.name);
          break;
        case Kind::Call:
          out += "    " + s.name + "()\n";
          break;
        case Kind::Command:
        // A Block such as the section is written as an ordinary call; openseespy adds the
        // following patches and layers to it.
        case Kind::Block: {
          std::vector<std::string> args;
          for (const Arg& a : s.args) args.push_back(a.word ? "'" + a.text + "'" : a.text);
          out += wrapped("    ", "ops." + s.name + "(", args, ", ", ")", "");
        }
      }
    }
  }
  return out;
}

std::string tclScript(const std::vector<Function>& functions, const std::vector<Constant>& values) {
  std::string out;
  for (const Constant& k : values) {
    std::vector<std::string> texts;
    for (double v : k.values) texts.push_back(doubleText(v));
    out += commentLines("", k.comment);
    out += k.list ? wrapped("", "set " + k.name + " {", texts, " ", "}", " \\")
                  : "set " + k.name + " " + texts[0] + "\n";
  }
  for (const Function& f : functions) {
    out += "\n" + commentLines("", f.doc) + "proc " + f.name + " {} {\n";
    std::string indent = "    ";
    // Every End must follow a Block in the same function, or the indent would shrink below its
    // start.
    for (const Statement& s : f.body) {
      std::vector<std::string> args;
      for (const Arg& a : s.args) args.push_back(a.text);
      switch (s.kind) {
        case Kind::End:
          indent.resize(indent.size() - 4);
          out += indent + "}\n";
          break;
        case Kind::Comment:
          out += commentLines(indent, s.name);
          break;
        case Kind::Call:
          out += indent + s.name + "\n";
          break;
        case Kind::Command:
          out += wrapped(indent, s.name + (args.empty() ? "" : " "), args, " ", "", " \\");
          break;
        case Kind::Block:
          out += wrapped(indent, s.name + " ", args, " ", " {", " \\");
          indent += "    ";
      }
    }
    out += "}\n";
  }
  return out;
}

// The driver appended after the generated functions. It applies the axial load under load control,
// then pushes the fibre model's top in STEPS equal steps to TARGET × L, and the lumped model's
// base hinge in the lumped_steps increments. A unit lateral load makes the load factor the force
// in N, printed in kN; the base moment is printed in kN.m. The CSV is written to a temporary file
// and moved into place only when complete.
const char* kPythonDriver = R"python(

CONTROL = []  # the displacement control set: node, degree of freedom, increment


def setup_analysis(*integrator):
    """Newton on a banded system, to a tight test of displacement increments."""
    CONTROL.clear()
    ops.constraints("Plain")
    ops.numberer("RCM")
    ops.system("BandGeneral")
    ops.test("NormDispIncr", 1e-8, 100)
    ops.algorithm("Newton")
    ops.integrator(*integrator)
    ops.analysis("Static")


def gravity(top):
    """The axial load at the top, held; then a unit lateral load there to push by."""
    ops.timeSeries("Constant", 1)
    ops.pattern("Plain", 1, 1)
    ops.load(top, 0.0, -P, 0.0)
    setup_analysis("LoadControl", 1.0)
    if ops.analyze(1) != 0:
        sys.exit("the column does not carry its axial load")
    ops.loadConst("-time", 0.0)
    ops.timeSeries("Linear", 2)
    ops.pattern("Plain", 2, 2)
    ops.load(top, 1.0, 0.0, 0.0)


def control(node, dof, du):
    """Displacement control, set anew only when it changes: OpenSees'
    integrator set again at every step loses its way."""
    if CONTROL != [node, dof, du]:
        ops.integrator("DisplacementControl", node, dof, du)
        CONTROL[:] = [node, dof, du]


def step(node, dof, du):
    """One step of `du` at the node's degree of freedom, by Newton; where
    it finds no balance, what is left of it in ten parts, then in a
    hundred. (Line search and the like would stop on a small change of
    the displacements short of balance.)"""
    left = du
    for parts in (1, 10, 100):
        piece = left / parts
        control(node, dof, piece)
        done = True
        for i in range(parts):
            if ops.analyze(1) != 0:
                done = False
                break
            left -= piece
        if done:
            return True
    return False


def state(name, top, hinge_node):
    """The drift, the lateral force and the CSV row of the column as it
    stands: the drift of its ends, one against the other, over L; the
    lateral force; the moment at its base; its base hinge's plastic
    rotation (the lumped model)."""
    drift = ops.nodeDisp(top, 1) / L
    V = ops.getLoadFactor(2) / 1000.0
    M = ops.eleForce(1)[2] / 1.0e6
    theta = ""
    if hinge_node > 0:
        theta = "%.10g" % (-ops.nodeDisp(hinge_node, 3) - M * 1.0e6 / KR)
    return drift, V, "%s,%.10g,%.10g,%.10g,%s" % (name, drift, V, M, theta)


def pushover(name, top, node, dof, increments, hinge_node):
    """The column under its axial load, then each step until the drift
    reaches TARGET, as CSV rows."""
    drift, most, row = state(name, top, hinge_node)
    rows = [row]
    for du in increments:
        if not step(node, dof, du):
            print("%s: the pushover stops at a drift of %.4g: OpenSees finds no equilibrium "
                  "past it" % (name, drift))
            break
        drift, V, row = state(name, top, hinge_node)
        rows.append(row)
        most = max(most, V)
        if drift >= TARGET:
            break
    print("%s: %d steps to a drift of %.4g, the greatest lateral force %.4g kN"
          % (name, len(rows) - 1, drift, most))
    return rows


def lumped_steps():
    """The base hinge's rotation, 20 steps to each point of its backbone,
    then on at a fiftieth of the last point's each."""
    steps, last = [], 0.0
    for rotation in HINGE:
        steps += [-(rotation - last) / 20.0] * 20
        last = rotation
    return steps + [-last / 50.0] * 2000


def main():
    rows = []
    fibre_model()
    gravity(FIBRE_TOP)
    rows += pushover("fibre", FIBRE_TOP, FIBRE_TOP, 1, [TARGET * L / STEPS] * STEPS, 0)
    lumped_model()
    gravity(LUMPED_TOP)
    rows += pushover("lumped", LUMPED_TOP, 2, 3, lumped_steps(), 2)
    csv = os.path.splitext(os.path.abspath(__file__))[0] + "-pushover.csv"
    with open(csv + ".tmp", "w") as out:
        out.write("model,drift,V_kN,M_kNm,theta_p_rad\n")
        for row in rows:
            out.write(row + "\n")
    os.replace(csv + ".tmp", csv)
    print("wrote " + csv)


if __name__ == "__main__":
    main()
)python";

// The Tcl driver does the same work as the Python one, but runs as soon as the file is read. That
// is why the constants and procs must come before it.
const char* kTclDriver = R"tcl(
# The displacement control set: node, degree of freedom, increment.
set CONTROL {}

# Newton on a banded system, to a tight test of displacement increments.
proc setup_analysis {args} {
    global CONTROL
    set CONTROL {}
    constraints Plain
    numberer RCM
    system BandGeneral
    test NormDispIncr 1e-8 100
    algorithm Newton
    integrator {*}$args
    analysis Static
}

# The axial load at the top, held; then a unit lateral load there to push by.
proc gravity {top} {
    global P
    timeSeries Constant 1
    pattern Plain 1 1 "load $top 0.0 [expr {-$P}] 0.0"
    setup_analysis LoadControl 1.0
    if {[analyze 1] != 0} {
        puts stderr "the column does not carry its axial load"
        exit 1
    }
    loadConst -time 0.0
    timeSeries Linear 2
    pattern Plain 2 2 "load $top 1.0 0.0 0.0"
}

# Displacement control, set anew only when it changes: OpenSees'
# integrator set again at every step loses its way.
proc control {node dof du} {
    global CONTROL
    if {$CONTROL ne [list $node $dof $du]} {
        integrator DisplacementControl $node $dof $du
        set CONTROL [list $node $dof $du]
    }
}

# One step of du at the node's degree of freedom, by Newton; where it finds
# no balance, what is left of it in ten parts, then in a hundred. (Line
# search and the like would stop on a small change of the displacements
# short of balance.)
proc step {node dof du} {
    set left $du
    foreach parts {1 10 100} {
        set piece [expr {$left / $parts}]
        control $node $dof $piece
        set done 1
        for {set i 0} {$i < $parts} {incr i} {
            if {[analyze 1] != 0} {
                set done 0
                break
            }
            set left [expr {$left - $piece}]
        }
        if {$done} {
            return 1
        }
    }
    return 0
}

# The drift, the lateral force and the CSV row of the column as it stands:
# the drift of its ends, one against the other, over L; the lateral force;
# the moment at its base; its base hinge's plastic rotation (the lumped
# model).
proc state {name top hingeNode} {
    global L KR
    set drift [expr {[nodeDisp $top 1] / $L}]
    set V [expr {[getLoadFactor 2] / 1000.0}]
    set M [expr {[lindex [eleForce 1] 2] / 1.0e6}]
    set theta ""
    if {$hingeNode > 0} {
        set theta [format %.10g [expr {-[nodeDisp $hingeNode 3] - $M * 1.0e6 / $KR}]]
    }
    return [list $drift $V [format "%s,%.10g,%.10g,%.10g,%s" $name $drift $V $M $theta]]
}

# The column under its axial load, then each step until the drift reaches
# TARGET, as CSV rows.
proc pushover {name top node dof increments hingeNode} {
    global TARGET
    lassign [state $name $top $hingeNode] drift most row
    set rows [list $row]
    foreach du $increments {
        if {![step $node $dof $du]} {
            puts [format "%s: the pushover stops at a drift of %.4g: %s" $name $drift \
                "OpenSees finds no equilibrium past it"]
            break
        }
        lassign [state $name $top $hingeNode] drift V row
        lappend rows $row
        set most [expr {max($most, $V)}]
        if {$drift >= $TARGET} {
            break
        }
    }
    puts [format "%s: %d steps to a drift of %.4g, the greatest lateral force %.4g kN" \
        $name [expr {[llength $rows] - 1}] $drift $most]
    return $rows
}

# The base hinge's rotation, 20 steps to each point of its backbone, then
# on at a fiftieth of the last point's each.
proc lumped_steps {} {
    global HINGE
    set steps {}
    set last 0.0
    foreach rotation $HINGE {
        for {set i 0} {$i < 20} {incr i} {
            lappend steps [expr {-($rotation - $last) / 20.0}]
        }
        set last $rotation
    }
    for {set i 0} {$i < 2000} {incr i} {
        lappend steps [expr {-$last / 50.0}]
    }
    return $steps
}

set rows {}
fibre_model
gravity $FIBRE_TOP
set increments {}
for {set i 0} {$i < $STEPS} {incr i} {
    lappend increments [expr {$TARGET * $L / $STEPS}]
}
lappend rows {*}[pushover fibre $FIBRE_TOP $FIBRE_TOP 1 $increments 0]
lumped_model
gravity $LUMPED_TOP
lappend rows {*}[pushover lumped $LUMPED_TOP 2 3 [lumped_steps] 2]
set csv "[file rootname [file normalize [info script]]]-pushover.csv"
set out [open $csv.tmp w]
puts $out "model,drift,V_kN,M_kNm,theta_p_rad"
foreach row $rows {
    puts $out $row
}
close $out
file rename -force $csv.tmp $csv
puts "wrote $csv"
)tcl";

std::vector<std::string> header(const OpenSeesColumn& c, ScriptLanguage language,
                                const std::vector<std::string>& about) {
  const bool python = language == ScriptLanguage::Python;
  std::vector<std::string> lines = about;
  lines.push_back("");
  lines.push_back("Units N, mm, MPa; OpenSees' laws take compression negative.");
  lines.push_back(python ? "Run it as it is: python3 FILE.py (with openseespy)."
                         : "Run it as it is: OpenSees FILE.tcl.");
  lines.push_back("It writes FILE-pushover.csv beside itself, a row a step of each pushover:");
  lines.push_back("model,drift,V_kN,M_kNm,theta_p_rad (the lumped model's base hinge).");
  lines.push_back(std::string("The column is ") + curvatureWords(c) + ".");
  lines.push_back("");
  for (const std::string& line : figures(c)) lines.push_back(line);
  return lines;
}

}  // namespace

std::optional<ScriptLanguage> scriptLanguage(const std::string& name) {
  // The name must be longer than the suffix, and the test is case-sensitive: ".py" alone and
  // "run.PY" both yield no language.
  auto endsWith = [&name](const std::string& end) {
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
  };
  if (endsWith(".py")) return ScriptLanguage::Python;
  if (endsWith(".tcl")) return ScriptLanguage::Tcl;
  return std::nullopt;
}

std::string openSeesScript(const OpenSeesColumn& c, ScriptLanguage language,
                           const std::vector<std::string>& about) {
  // The functions' order is the order they are defined in the script; the driver, which calls
  // them, always comes last.
  const std::vector<Function> functions{materials(c), fibreSection(c), fibreModel(c),
                                        lumpedModel(c)};
  std::string out;
  if (language == ScriptLanguage::Python) {
    // Python gets a shebang and its imports before the header text's code; Tcl needs neither.
    out = "#!/usr/bin/env python3\n";
    for (const std::string& line : header(c, language, about)) out += commentLines("", line);
    out += "import os\nimport sys\n\nimport openseespy.opensees as ops\n\n";
    return out + pythonScript(functions, constants(c)) + kPythonDriver;
  }
  for (const std::string& line : header(c, language, about)) out += commentLines("", line);
  out += "\n";
  return out + tclScript(functions, constants(c)) + kTclDriver;
}

}  // namespace mphi

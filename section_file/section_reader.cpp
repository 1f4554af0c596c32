/*
 * Parses SECTION text top to bottom through a cursor over its lines, in a fixed order. First come
 * the title and the section and material records, whose reals are stored through echoRecord's
 * member pointers. Then come the table header, rows of four fields up to the initial-yield label,
 * the yield values, and the end of the file. Any departure throws a Failure carrying the 1-based
 * line and a message, which parseSectionFile turns into a ParsedSection. asWritten builds the same
 * result from a section and curve in memory, rounding each value through printedValue and passing
 * the rows through the same resultCurve.
 */
#include "section_file/section_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/specified_model.h"
#include "section/bar_layout.h"
#include "section_file/section_text.h"
#include "textio/real_field.h"

namespace mphi {
namespace {

constexpr int kFieldWidth = 15;
// A table of this many rows with a nonzero last row ends TableFull; parse rejects a 501st row.
constexpr std::size_t kTableRows = 500;
// Twenty abandoned steps in a row end a curve without equilibrium; every
// other end leaves at most twenty zero rows behind its last computed row.
constexpr std::size_t kNoEquilibriumRows = 20;

// A text record's line: the blank the record writer puts first, the text.
std::string textLine(const char* text) {
  return std::string(" ") + text;
}

struct Failure {
  int line;
  std::string message;
};

// The file's lines without their line ends, and the next one to read.
struct LineCursor {
  std::vector<std::string> lines;
  std::size_t next = 0;
};

// A final line end adds no empty line, but a blank line inside or after the text does. A trailing
// carriage return is dropped, so CRLF files read the same.
LineCursor splitLines(const std::string& text) {
  LineCursor cursor;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    cursor.lines.push_back(line);
    at = end + 1;
  }
  return cursor;
}

bool atEnd(const LineCursor& c) {
  return c.next >= c.lines.size();
}

// The 1-based number of the line takeLine would return next, so callers take it before reading in
// order to name the line they read.
int lineNumber(const LineCursor& c) {
  return static_cast<int>(c.next) + 1;
}

// The next line, or a failure naming what was expected there.
const std::string& takeLine(LineCursor& c, const std::string& expected) {
  if (atEnd(c)) throw Failure{lineNumber(c), "file ends where " + expected + " should follow"};
  return c.lines[c.next++];
}

// One 15-character real field: F or E form, blanks around it. The echo
// may also hold NaN and infinities, which a failed run prints as read.
float fieldValue(const std::string& field, int line, bool finiteOnly) {
  // Blanks are trimmed first, so "   1.2345E+03  " reads as 1234.5. Apart from the exact spellings
  // NaN, Infinity and -Infinity where finiteOnly is false, the text must be nonempty, made only of
  // digits, '.', '+', '-' and capital E, consumed whole by strtof, and finite; an all-blank field
  // fails.
  const std::size_t first = field.find_first_not_of(' ');
  const std::size_t last = field.find_last_not_of(' ');
  const std::string text = first == std::string::npos ? "" : field.substr(first, last - first + 1);
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  const bool digitsOnly = text.find_first_not_of("0123456789.+-E") == std::string::npos;
  if (!finiteOnly && (text == "NaN" || text == "Infinity" || text == "-Infinity")) return value;
  if (text.empty() || !digitsOnly || *end != '\0' || !std::isfinite(value)) {
    throw Failure{line, "\"" + field + "\" is not a number field"};
  }
  return value;
}

std::vector<float> fieldsOfLine(const std::string& line, std::size_t count, int number,
                                const std::string& what, bool finiteOnly) {
  // The length must be exact, trailing blanks included, so a short last field is an error rather
  // than a blank value.
  if (line.size() != count * kFieldWidth) {
    throw Failure{number, "expected " + what + " (" + std::to_string(count) +
                              " number fields of 15 characters)"};
  }
  std::vector<float> values;
  for (std::size_t i = 0; i < count; ++i) {
    values.push_back(fieldValue(line.substr(i * kFieldWidth, kFieldWidth), number, finiteOnly));
  }
  return values;
}

void expectText(LineCursor& lines, const char* text, const std::string& what) {
  const int number = lineNumber(lines);
  if (takeLine(lines, what) != textLine(text)) throw Failure{number, "expected " + what};
}

// A record of n reals, five to a line.
std::vector<float> realsRecord(LineCursor& lines, std::size_t n, const std::string& what) {
  std::vector<float> values;
  while (values.size() < n) {
    // For 12 values the record spans lines of 5, 5 and 2 fields. finiteOnly is false, so a failed
    // run's NaN or infinity in the echo is kept.
    const std::size_t onLine = std::min<std::size_t>(5, n - values.size());
    const int number = lineNumber(lines);
    const std::vector<float> got = fieldsOfLine(takeLine(lines, what), onLine, number, what, false);
    values.insert(values.end(), got.begin(), got.end());
  }
  return values;
}

bool zeroRow(const TableRow& r) {
  return r.k == 0 && r.m == 0 && r.e == 0 && r.c == 0;
}

// What the table itself tells of how the curve ended.
CurveEnd endOfTable(const std::vector<TableRow>& rows) {
  // Otherwise trailing zero rows are counted back from the end, never counting the first row. With
  // 35 rows, a last 20 all zero gives NoEquilibrium, while 19 gives NotKnown.
  if (rows.size() == kTableRows && !zeroRow(rows.back())) return CurveEnd::TableFull;
  std::size_t zeros = 0;
  for (std::size_t i = rows.size(); i > 1 && zeroRow(rows[i - 1]); --i) ++zeros;
  return zeros >= kNoEquilibriumRows ? CurveEnd::NoEquilibrium : CurveEnd::NotKnown;
}

// The curve the table gives as results: a curve without equilibrium gives
// none, and a section without main bars no first yield.
Curve resultCurve(std::vector<TableRow> rows, float My, float Ky, const SectionData& s,
                  CurveEnd end) {
  // rows is a copy, so blanking it leaves the caller's rows as they were. With no bars in any of
  // the four main groups, My and Ky become zero, and end is set after curveFromTable.
  if (end == CurveEnd::NoEquilibrium) std::fill(rows.begin(), rows.end(), TableRow{});
  if (s.num1 == 0 && s.num2 == 0 && s.num3 == 0 && s.num4 == 0) My = Ky = 0;
  Curve c = curveFromTable(rows, My, Ky, tensionLayerDepth(s));
  c.end = end;
  return c;
}

SectionCurve parse(const std::string& text) {
  LineCursor lines = splitLines(text);
  if (atEnd(lines)) throw Failure{1, "empty file: not a SECTION file written by mphi"};
  SectionCurve f;
  // The first line is checked by hand so the message names the expected title; expectText then
  // consumes it.
  if (lines.lines[0] != textLine(kEchoTitle)) {
    throw Failure{1,
                  "not a SECTION file written by mphi (its first line is not \"Section "
                  "data: in Ton-cm unit\")"};
  }
  expectText(lines, kEchoTitle, "the title");
  for (int record : {1, 2}) {
    const std::string what = record == 1 ? "the section data" : "the material data";
    expectText(lines, echoNames(record).c_str(), "the names of " + what);
    const std::vector<const SectionValue*> targets = echoRecord(record);
    const std::vector<float> values = realsRecord(lines, targets.size(), what);
    for (std::size_t i = 0; i < targets.size(); ++i) f.section.*targets[i]->member = values[i];
  }

  // Text that stops after the echo gets its own message, saying the run stopped before the
  // analysis.
  if (atEnd(lines)) {
    throw Failure{lineNumber(lines),
                  "file ends after the section data: the run that wrote it stopped before "
                  "the analysis (its diagnostic says why)"};
  }
  expectText(lines, kTableHeader, "the table header");
  const std::string row = "a table row";
  std::vector<TableRow> rows;
  // atEnd is tested first, so the label check never indexes past the last line.
  while (atEnd(lines) || lines.lines[lines.next] != textLine(kYieldLabel)) {
    if (atEnd(lines)) {
      throw Failure{lineNumber(lines), "the table is cut short: no \"Initial yield\" record"};
    }
    const int number = lineNumber(lines);
    // Checked before reading, so the 501st row fails on its own line; table rows pass finiteOnly
    // true, so NaN or infinity there fails.
    if (rows.size() == kTableRows) throw Failure{number, "more than 500 table rows"};
    const std::vector<float> v = fieldsOfLine(takeLine(lines, row), 4, number, row, true);
    rows.push_back({v[0], v[1], v[2], v[3]});
  }
  if (rows.empty()) throw Failure{lineNumber(lines), "the table has no rows"};
  takeLine(lines, "the initial-yield label");
  const int number = lineNumber(lines);
  const std::string values = takeLine(lines, "the initial-yield values");
  // The record's blank and the indent, My, two blanks, Ky.
  const std::string indent(1 + kYieldIndent, ' ');
  const std::size_t prefix = indent.size();
  // The values line must be exactly the blank and indent, a 15-character My, two blanks and a
  // 15-character Ky.
  if (values.size() != prefix + 2 * kFieldWidth + 2 || values.compare(0, prefix, indent) != 0 ||
      values.compare(prefix + kFieldWidth, 2, "  ") != 0) {
    throw Failure{number, "expected the initial-yield moment and curvature"};
  }
  const float My = fieldValue(values.substr(prefix, kFieldWidth), number, true);
  const float Ky = fieldValue(values.substr(prefix + kFieldWidth + 2, kFieldWidth), number, true);
  // Any further line, a blank one included, is an error.
  if (!atEnd(lines))
    throw Failure{lineNumber(lines), "unexpected text after the initial-yield values"};
  f.curve = resultCurve(rows, My, Ky, f.section, endOfTable(rows));
  return f;
}

}  // namespace

// Only a Failure is caught. ok is set only after parse returns, so on failure file stays default
// and errorLine names the first bad line.
ParsedSection parseSectionFile(const std::string& text) {
  ParsedSection result;
  try {
    result.file = parse(text);
    result.ok = true;
  } catch (const Failure& failure) {
    result.errorLine = failure.line;
    result.error = failure.message;
  }
  return result;
}

// Reads back the text singleField writes for value, so results compare equal to what a reader of
// the written file gets.
float printedValue(float value) {
  return std::strtof(singleField(value).c_str(), nullptr);
}

SectionCurve asWritten(const SectionData& section, const Curve& curve) {
  SectionCurve f;
  f.section = section;
  for (int record : {1, 2}) {
    for (const SectionValue* v : echoRecord(record)) {
      // Only the echo values are rounded; other members stay as the section holds them.
      f.section.*v->member = printedValue(section.*v->member);
    }
  }
  std::vector<TableRow> rows = tableOf(curve);
  for (TableRow& r : rows) {
    for (float* v : {&r.k, &r.m, &r.e, &r.c}) *v = printedValue(*v);
  }
  // The model knows what the file does not: rows whose search gave up.
  for (const CurvePoint& p : curve.points) {
    // A point's row is 1-based, hence the minus one. A row whose search lost balance becomes a
    // zero row, so it gives no result.
    if (!p.balanced) rows[static_cast<std::size_t>(p.row) - 1] = {};
  }
  const KeyPoint& yield = curve.keys.firstYield;
  const float My = yield.exists ? printedValue(static_cast<float>(yield.M)) : 0.0f;
  const float Ky = yield.exists ? printedValue(static_cast<float>(yield.phi)) : 0.0f;
  // curve.end is passed as the model knew it, not as endOfTable would infer it. The yield row,
  // events and constants are then copied from the model's curve.
  f.curve = resultCurve(rows, My, Ky, f.section, curve.end);
  f.curve.keys.firstYield.row = curve.keys.firstYield.row;
  f.curve.events = curve.events;
  f.curve.constants = curve.constants;
  return f;
}

}  // namespace mphi

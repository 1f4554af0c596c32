// The Python module's native half, `mphi._mphi`: sections checked as the
// tools check them, curves, sweeps and batches through the same functions
// as the tools, results as Python values and NumPy arrays. The analyses run
// without the GIL, on the tools' thread pool. The public API, its
// docstrings and its errors are the Python half's (mphi/__init__.py).
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "batch/batch_run.h"
#include "batch/section_table.h"
#include "frontend/parallel.h"
#include "frontend/tool_status.h"
#include "model/admission.h"
#include "model/model_table.h"
#include "model/named_section.h"
#include "model/results.h"
#include "report/curve_words.h"
#include "section/section_values.h"
#include "section_file/section_writer.h"
#include "sweep/load_sweep.h"
#include "textio/number_reader.h"
#include "textio/number_text.h"
#include "textio/version.h"

namespace py = pybind11;

namespace mphi {
namespace {

// Values as a NumPy array of `dtype`, made by NumPy itself from their
// bytes: the array's layout is NumPy's own, whichever NumPy is installed
// (1 or 2), never assumed here.
template <typename T>
py::object numpyArray(const std::vector<T>& values, const char* dtype) {
  const py::bytes raw(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
  return py::module_::import("numpy").attr("frombuffer")(raw, dtype).attr("copy")();
}

// (field, value, reason, message): the Python half raises InvalidSection
// with it.
using FaultTuple = std::tuple<std::string, std::string, std::string, std::string>;

// A refusal as Python raises it: the field and value the user gave where
// a value typed in the wrong unit made a derived constant fail; a value
// that is no number, or missing, in Python's words.
FaultTuple faultTuple(const Refusal& r) {
  const Fault& f = r.fault;
  switch (r.stage) {
    case RefusalStage::Value: {
      const std::string reason =
          f.value.empty() ? "the value is missing"
                          : (f.reason.rfind("is ", 0) == 0 ? "the value " : "") + f.reason;
      const Fault shown{f.field, f.value, reason};
      return {f.field, f.value, reason, invalidDataText(shown)};
    }
    case RefusalStage::RequestText:
      return {f.field, f.value, f.reason, invalidDataText(f)};
    default:
      break;
  }
  const Fault& named = r.slip && findSectionValue(f.field) == nullptr ? *r.slip : f;
  return {named.field, named.value, named.reason, r.message};
}

Units unitsNamedOrThrow(const std::string& name) {
  Units units;
  if (!unitsNamed(name, units))
    throw py::value_error("units: \"" + name + "\" is not t-cm, t-m or si");
  return units;
}

int jobsOf(std::optional<int> jobs) {
  if (!jobs) return defaultJobs();
  if (*jobs < 1) throw py::value_error("jobs: " + std::to_string(*jobs) + " is not 1 or more");
  return *jobs;
}

// A number as its shortest decimal text, read back by the admission as the
// tools read what is typed; None is not given. Not a number, or infinite,
// as a message names it.
std::string textOf(std::optional<double> value) {
  if (!value) return {};
  return std::isfinite(*value) ? doubleText(*value) : valueText(*value);
}

// A refusal of a call's model or length as the tools refuse their options:
// ValueError naming the argument.
[[noreturn]] void throwCallError(const Refusal& r, const Units& units) {
  if (r.stage == RefusalStage::Length) {
    throw py::value_error("length: " + r.message + "; length is in " +
                          units.text(Quantity::Length) + " with units=\"" +
                          unitsName(units.system) + "\"");
  }
  throw py::value_error((r.fault.field == "L" ? "length" : r.fault.field) + ": " + r.message);
}

// A load in the units' force stored in tons as the tools store one: in
// tons read as its decimal text, else converted from the double.
float storedLoad(double load, const Units& units) {
  float stored = 0;
  if (units.base() && readNumberToken(textOf(load), stored)) return stored;
  return loadOf(load, units);
}

// A section as Python gave it: the values and the request's parts as the
// admission takes them, each curve's load, model and length added when
// asked; the units of what it returns.
struct Section {
  TypedSection typed;
  Units units;

  // The section at one load through one model, with a length or none.
  TypedSection at(double load, const std::string& model, std::optional<double> length,
                  const std::optional<std::string>& bending) const {
    TypedSection t = typed;
    const float stored = storedLoad(load, units);
    // A load stored in tons reads back exactly; one beyond a float's range
    // is refused as typed.
    t.texts["P0"] = std::isfinite(stored) ? floatText(stored) : textOf(load);
    if (!std::isfinite(stored) && !units.base()) {
      t.units["P0"] = {"P0", units.text(Quantity::Force), units.from(Quantity::Force, 1)};
    }
    if (!units.base()) {
      t.named["P0"] = {"P0", units.text(Quantity::Force), units.from(Quantity::Force, 1)};
    }
    t.request.model = model;
    t.request.length = textOf(length);
    t.request.bending = bending.value_or("");
    t.format.units = units;
    return t;
  }
};

// The values, with None for those not given, and the request's parts as
// Python gives them; checked with every model that takes its bars, but
// for the shape, which a curve's model decides.
std::variant<Section, FaultTuple> makeSection(const py::dict& values, const py::dict& request,
                                              const std::string& units, const py::dict& inUnits) {
  Section section;
  section.units = unitsNamedOrThrow(units);
  TypedSection& typed = section.typed;
  for (const auto& [name, how] : inUnits) {
    const auto g = how.cast<std::tuple<std::string, std::string, double>>();
    typed.units[name.cast<std::string>()] = {std::get<0>(g), std::get<1>(g), std::get<2>(g)};
  }
  auto number = [](const py::dict& d, const char* name) {
    return d.contains(name) && !d[name].is_none() ? std::optional<double>(d[name].cast<double>())
                                                  : std::nullopt;
  };
  auto word = [&request](const char* name) {
    return request.contains(name) && !request[name].is_none() ? request[name].cast<std::string>()
                                                              : std::string();
  };
  for (const auto& [name, value] : values) {
    // A bar's designation as it was typed; every other value a number.
    typed.texts[name.cast<std::string>()] =
        py::isinstance<py::str>(value) ? value.cast<std::string>()
                                       : textOf(number(values, name.cast<std::string>().c_str()));
  }
  RequestTexts& texts = typed.request;
  texts.barsFace = textOf(number(request, "bars_face"));
  texts.barsSide = textOf(number(request, "bars_side"));
  texts.legsB = textOf(number(request, "legs_b"));
  texts.legsH = textOf(number(request, "legs_h"));
  texts.circleBars = textOf(number(request, "n_bars"));
  texts.shape = word("shape");
  texts.transverse = word("transverse");
  const bool bars = !texts.barsFace.empty() || !texts.barsSide.empty();
  for (const ModelEntry& m : modelTable()) {
    if (bars && !m.takesBars) continue;
    TypedSection t = section.at(0, m.name, std::nullopt, std::nullopt);
    const Admission a = admit(t);
    const Refusal* r = refusal(a);
    if (r != nullptr && !(r->stage == RefusalStage::Request && r->fault.field == "shape")) {
      return faultTuple(*r);
    }
  }
  return section;
}

// One curve and what the tools read off it, each worked out when asked.
struct CurveResult {
  SectionResult result;
  Units units;

  const ModelEntry& model() const { return *result.model; }

  py::object sectionText() const {
    if (!model().writesSection) return py::none();
    return py::bytes(mphi::sectionText(result.section, result.curve));
  }

  py::dict rows() const {
    std::vector<std::int32_t> row;
    std::vector<double> phi, M, ef, c;
    for (const CurvePoint& p : result.reported.curve.points) {
      row.push_back(p.row);
      phi.push_back(units.in(Quantity::Curvature, p.phi));
      M.push_back(units.in(Quantity::Moment, p.M));
      ef.push_back(p.eps);
      c.push_back(std::isfinite(p.c) ? units.in(Quantity::Length, p.c) : std::nan(""));
    }
    py::dict d;
    d["row"] = numpyArray(row, "int32");
    d["phi"] = numpyArray(phi, "float64");
    d["M"] = numpyArray(M, "float64");
    d["ef"] = numpyArray(ef, "float64");
    d["c"] = numpyArray(c, "float64");
    return d;
  }

  py::object end() const {
    const char* name = endName(result.curve.end);
    return *name == '\0' ? py::object(py::none()) : py::object(py::str(name));
  }
};

std::variant<CurveResult, FaultTuple> curveOf(const Section& section, double load,
                                              const std::string& model,
                                              std::optional<double> length,
                                              std::optional<std::string> bending) {
  const Admission a = admit(section.at(load, model, length, bending));
  if (const Refusal* r = refusal(a)) {
    if (r->stage == RefusalStage::RequestText || r->stage == RefusalStage::Length) {
      throwCallError(*r, section.units);
    }
    return faultTuple(*r);
  }
  CurveResult out;
  out.units = section.units;
  {
    py::gil_scoped_release unlocked;
    out.result = analyse(*admitted(a));
  }
  return out;
}

// A column of cells as NumPy: whole numbers when every cell is one,
// floats (NaN where empty) when every cell is a number or empty, else
// strings; strings always where the column is `text`.
py::object columnOf(const std::vector<std::vector<std::string>>& rows, std::size_t column,
                    bool text) {
  std::vector<std::int64_t> whole(rows.size());
  std::vector<double> numbers(rows.size());
  bool integers = !text, reals = !text;
  for (std::size_t i = 0; i < rows.size() && reals; ++i) {
    const std::string& cell = rows[i][column];
    char* end = nullptr;
    if (integers) {
      errno = 0;
      whole[i] = std::strtoll(cell.c_str(), &end, 10);
      integers = !cell.empty() && *end == '\0' && errno != ERANGE;
    }
    numbers[i] = cell.empty() ? std::nan("") : std::strtod(cell.c_str(), &end);
    reals = cell.empty() || (end != cell.c_str() && *end == '\0');
  }
  if (integers && reals) return numpyArray(whole, "int64");
  if (reals) return numpyArray(numbers, "float64");
  py::list strings(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) strings[i] = py::str(rows[i][column]);
  return py::module_::import("numpy").attr("array")(strings, py::arg("dtype") = "object");
}

// `text`: the columns that hold words whatever their cells look like.
py::list typedColumns(const std::vector<std::string>& header,
                      const std::vector<std::vector<std::string>>& rows,
                      const std::set<std::string>& text) {
  py::list columns;
  for (std::size_t c = 0; c < header.size(); ++c) {
    columns.append(columnOf(rows, c, text.count(header[c]) != 0));
  }
  return columns;
}

py::tuple sweepOf(const Section& section, std::optional<std::vector<double>> loads, int count,
                  const std::string& model, std::optional<double> length,
                  std::optional<std::string> bending, std::optional<int> jobs) {
  const Admission a = admit(section.at(0, model, length, bending));
  const int threads = jobsOf(jobs);
  if (const Refusal* r = refusal(a)) {
    if (r->stage == RefusalStage::RequestText || r->stage == RefusalStage::Length) {
      throwCallError(*r, section.units);
    }
    throw py::value_error(r->message);
  }
  const Admitted& admitted = std::get<Admitted>(a);
  std::vector<float> stored;
  if (loads) {
    for (double load : *loads) {
      if (!std::isfinite(load))
        throw py::value_error("loads: " + valueText(load) + " is not a load");
      stored.push_back(storedLoad(load, section.units));
    }
  } else {
    if (count < 2) throw py::value_error("count: " + std::to_string(count) + " is not 2 or more");
    stored = defaultLoads(admitted.section(), count, section.units, admitted.analysis());
  }
  TextTable table;
  {
    py::gil_scoped_release unlocked;
    table = sweepTable(sweepLoads(admitted, stored, threads, {}), admitted.model(), section.units);
  }
  return py::make_tuple(table.header, table.rows);
}

// A table's header and rows as the batch reads them, with whether its
// numbers have a decimal comma; ValueError when it cannot be read.
// A keyword such as "fc_MPa" or "b_mm", as a batch column's name: mphi's
// name, the factor to its unit and the unit as shown; None where it names
// no value; ValueError for a unit mphi does not know.
py::object valueUnit(const std::string& name) {
  if (const std::string why = unknownUnitText(name); !why.empty()) throw py::value_error(why);
  const SectionTable t = sectionTableOf({name}, {}, false);
  for (const auto& [mphiName, column] : t.columns) {
    if (!column.unit.empty()) return py::make_tuple(mphiName, column.factor, column.unit);
  }
  return py::none();
}

// A section written by name: its values' texts, their units (shown, factor
// to mphi's), its request's texts by mphi's names, and what turns its P0's
// number into the force of `unitsName`; ValueError "line 3: ..." where it
// cannot be read.
py::dict namedSection(const std::string& text, const std::string& unitsName) {
  const Units u = unitsNamedOrThrow(unitsName);
  TypedSection typed;
  NamedLines lines;
  if (const std::optional<NamedFault> f = readNamedSection(text, typed, lines)) {
    throw py::value_error((f->line > 0 ? "line " + std::to_string(f->line) + ": " : "") +
                          f->message);
  }
  py::dict values, units, request;
  for (const auto& [name, value] : typed.texts) values[py::str(name)] = value;
  for (const auto& [name, unit] : typed.units) {
    units[py::str(name)] = py::make_tuple(unit.unit, unit.factor);
  }
  for (const RequestTextField& f : requestTextFields()) {
    if (!(typed.request.*f.text).empty()) request[f.name] = typed.request.*f.text;
  }
  py::dict out;
  out["values"] = values;
  out["units"] = units;
  out["request"] = request;
  out["load_factor"] = givenUnit(typed.units, "P0", "T").factor * u.in(Quantity::Force, 1);
  return out;
}

py::tuple readTable(const py::bytes& bytes) {
  const SectionTable table = parseSectionTable(bytes);
  if (!table.error.empty()) throw py::value_error(table.error);
  const auto id = table.columns.find("id");
  return py::make_tuple(table.header, table.rows, table.decimalComma,
                        id == table.columns.end() ? -1 : id->second.index);
}

// The model and length of a batch call, as the tools' --model and
// --length; ValueError naming the argument when they cannot be read.
Request callRequest(const std::string& model, std::optional<double> length,
                    std::optional<std::string> bending, const Units& units) {
  RequestTexts texts;
  texts.model = model;
  texts.length = textOf(length);
  texts.bending = bending.value_or("");
  RequestFormat format;
  format.units = units;
  const std::variant<Request, Refusal> r = admitRequest(texts, format);
  if (const Refusal* refused = std::get_if<Refusal>(&r)) throwCallError(*refused, units);
  return std::get<Request>(r);
}

// Rows of a table through the batch. Returns the result columns' names
// (status first), their cells row by row, and which models ran.
py::tuple batchRows(std::vector<std::string> header, std::vector<std::vector<std::string>> rows,
                    bool decimalComma, std::size_t firstRow,
                    std::map<std::string, std::size_t> earlierIds, const std::string& model,
                    const std::string& units, std::optional<double> length,
                    std::optional<std::string> bending, std::optional<int> jobs) {
  BatchRequest request;
  request.units = unitsNamedOrThrow(units);
  request.request = callRequest(model, length, bending, request.units);
  request.jobs = jobsOf(jobs);
  request.firstRow = firstRow;
  request.earlierIds = std::move(earlierIds);
  const std::size_t given = header.size();
  BatchResult result;
  std::string error;
  {
    py::gil_scoped_release unlocked;
    const SectionTable table = sectionTableOf(std::move(header), std::move(rows), decimalComma);
    error = table.error;
    if (error.empty()) result = runBatch(table, request);
  }
  if (!error.empty()) throw py::value_error(error);
  std::vector<std::string> names(result.table.header.begin() + given, result.table.header.end());
  std::vector<std::vector<std::string>> cells;
  cells.reserve(result.table.rows.size());
  for (std::vector<std::string>& row : result.table.rows) {
    cells.emplace_back(std::make_move_iterator(row.begin() + given),
                       std::make_move_iterator(row.end()));
  }
  std::vector<std::string> ran;
  for (const ModelEntry* m : result.modelsRan) ran.push_back(m->name);
  return py::make_tuple(names, cells, ran);
}

}  // namespace
}  // namespace mphi

PYBIND11_MODULE(_mphi, m) {
  using namespace mphi;
  m.doc() = "mphi's analysis; use the mphi package, not this module";
  m.attr("version") = kVersion;
  m.def("make_section", &makeSection);
  m.def("read_table", &readTable);
  m.def("named_section", &namedSection);
  m.def("value_unit", &valueUnit);
  m.def("governed_words", [](const std::string& code) { return std::string(governedWords(code)); });
  m.def("batch_rows", &batchRows);
  m.def("typed_columns", &typedColumns);
  m.def("batch_columns", [](const std::vector<std::string>& ran, const std::string& model,
                            const std::string& units) {
    const Units u = unitsNamedOrThrow(units);
    std::vector<const ModelEntry*> models;  // in the table's order, as a batch gives them
    for (const ModelEntry& m : modelTable()) {
      if (std::find(ran.begin(), ran.end(), m.name) != ran.end()) models.push_back(&m);
    }
    return batchColumns(models, *callRequest(model, std::nullopt, std::nullopt, u).model, u);
  });
  py::class_<Section>(m, "Section").def("curve", &curveOf).def("sweep", &sweepOf);
  py::class_<CurveResult>(m, "Curve")
      .def("json", [](const CurveResult& c) { return resultJson(c.result, c.units); })
      .def("section_text", &CurveResult::sectionText)
      .def("rows", &CurveResult::rows)
      .def("end", &CurveResult::end)
      .def("status", [](const CurveResult& c) { return resultStatus(c.result, c.units); })
      .def("key_points",
           [](const CurveResult& c) { return c.model().keyPointsJson(c.result, c.units).dump(); })
      .def(
          "idealisation",
          [](const CurveResult& c) { return c.model().idealisationJson(c.result, c.units).dump(); })
      .def("model", [](const CurveResult& c) { return c.model().name; })
      .def("opensees",
           [](const CurveResult& c, const std::string& fileName, const std::string& source) {
             std::string why;
             const std::optional<std::string> script =
                 resultOpenSees(c.result, fileName, source, "mphi for Python", why);
             return script ? py::make_tuple(*script, py::none()) : py::make_tuple(py::none(), why);
           })
      .def("svg", [](const CurveResult& c) { return resultPlot(c.result, c.units); });
}

/*
 * Turns each data row of a section table into an admitted section or a refusal, analyses every
 * admitted row at its own load or at each requested load, and builds the results table with one
 * line per analysis. prepareRow runs in order before any analysis, because the id map it fills is
 * shared across rows and seeded with earlier parts' ids. runBatch then runs rows × loads analyses
 * in parallel, and each task writes only its own slot k. Afterwards it assembles the header,
 * cells, optional SECTION files and refused row numbers in row order.
 */
#include "batch/batch_run.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "frontend/output_file.h"
#include "frontend/parallel.h"
#include "frontend/tool_status.h"
#include "model/model_table.h"
#include "model/results.h"
#include "section_file/section_writer.h"
#include "textio/blanks.h"
#include "textio/number_reader.h"
#include "textio/number_text.h"

namespace mphi {
namespace {

// One row made ready: its admitted section, or why it is refused.
struct PreparedRow {
  // Set only on the path that leaves refusal empty; runBatch analyses only rows holding it.
  std::optional<Admitted> admitted;
  std::string id;
  std::string refusal;  // empty when the row runs
};

// The id becomes a folder of the SECTION output, so empty ids, "." and "..", and ids with '/' or
// NUL are turned down.
bool safeName(const std::string& id) {
  return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos &&
         id.find('\0') == std::string::npos;
}

// A column the table lacks comes back with index -1, which callers test before indexing a row.
TableColumn columnOf(const SectionTable& t, const std::string& name) {
  const auto at = t.columns.find(name);
  return at == t.columns.end() ? TableColumn{} : at->second;
}

// A column's header as the table writes it ("fc_MPa"); mphi's name where
// the table has none.
std::string headerOf(const SectionTable& t, const std::string& name) {
  const int column = columnOf(t, name).index;
  return column < 0 ? name : trimmed(t.header[static_cast<std::size_t>(column)]);
}

// The cell of a column; empty where the table has none.
std::string cellOf(const SectionTable& t, const std::vector<std::string>& row,
                   const std::string& name) {
  const int column = columnOf(t, name).index;
  return column < 0 ? std::string() : row[static_cast<std::size_t>(column)];
}

// The row's cells as the admission takes them: the values and D in their
// columns' units, the request's texts, the length in the L column's own
// unit ("L_mm") or else the units' length.
TypedSection typedRow(const SectionTable& t, const std::vector<std::string>& row,
                      const BatchRequest& request) {
  TypedSection typed;
  typed.base = request.request;
  // D is not a required column but is read like one, so it is added here.
  std::vector<std::string> names = requiredColumns();
  names.push_back("D");
  for (const std::string& name : names) {
    typed.texts[name] = cellOf(t, row, name);
    const TableColumn column = columnOf(t, name);
    // A unit is recorded only where the header named one; its factor converts the cell to mphi's
    // unit.
    if (!column.unit.empty()) typed.units[name] = {headerOf(t, name), column.unit, column.factor};
  }
  for (const RequestTextField& f : requestTextFields()) {
    typed.request.*f.text = cellOf(t, row, f.name);
  }
  const TableColumn length = columnOf(t, "L");
  typed.format.units = request.units;
  typed.format.decimalComma = t.decimalComma;
  // A factor of 0 marks an L column without a unit, so the length is taken in the request's units.
  typed.format.lengthFactor = length.unit.empty() ? 0 : length.factor;
  typed.format.lengthUnit = length.unit;
  return typed;
}

// "column L_mm: L = ... (...); column L_mm is in mm", or "--length: ...;
// --length is in cm with --units t-cm" for the length all rows take.
std::string lengthRefusal(const SectionTable& t, const Units& units, const Refusal& refusal,
                          bool own) {
  const TableColumn column = columnOf(t, "L");
  // own is true when the row gave its own L; then the message names the L column, otherwise
  // --length and the units system.
  const bool named = own && !column.unit.empty();
  const std::string unit = named ? column.unit : units.text(Quantity::Length);
  const std::string where =
      own ? "column " + t.header[static_cast<std::size_t>(column.index)] : "--length";
  return where + ": " + refusal.message + "; " + where + " is in " + unit +
         (named ? "" : std::string(" with --units ") + unitsName(units.system));
}

PreparedRow prepareRow(const SectionTable& t, std::size_t index, const BatchRequest& request,
                       std::map<std::string, std::size_t>& ids) {
  PreparedRow p;
  const std::vector<std::string>& row = t.rows[index];
  // Data rows count from 1 after the rows of earlier parts: with firstRow 100, index 0 is "data
  // row 101".
  const std::size_t number = request.firstRow + index + 1;
  const std::string where = "data row " + std::to_string(number);
  // A row already refused while the table was read keeps that reason and is not read further.
  if (index < t.rowErrors.size() && !t.rowErrors[index].empty()) {
    p.refusal = where + " " + t.rowErrors[index];
    return p;
  }
  const TypedSection typed = typedRow(t, row, request);
  const std::variant<ReadSection, Refusal> read = readTyped(typed);
  if (const Refusal* r = std::get_if<Refusal>(&read)) {
    p.refusal = where + ", column " + headerOf(t, r->fault.field) + ": " + r->message;
    return p;
  }
  const int idColumn = columnOf(t, "id").index;
  // Without an id column the row number is the id.
  p.id = idColumn < 0 ? std::to_string(number) : row[static_cast<std::size_t>(idColumn)];
  // emplace keeps the first row for an id, so a repeat names that first row. The id is recorded
  // before admission, so a row refused later still holds it.
  const auto earlier = ids.emplace(p.id, number);
  if (!earlier.second) {
    p.refusal =
        where + ": id \"" + p.id + "\" repeats data row " + std::to_string(earlier.first->second);
    return p;
  }
  if (request.sectionFiles && !safeName(p.id)) {
    p.refusal = where + ": id \"" + p.id + "\" is not a safe folder name";
    return p;
  }
  const Admission admission = admit(std::get<ReadSection>(read));
  if (const Admitted* a = admitted(admission)) {
    p.admitted = *a;
    return p;
  }
  const Refusal& r = *refusal(admission);
  p.refusal =
      r.stage != RefusalStage::Length
          ? r.message
          : where + ", " + lengthRefusal(t, request.units, r, !isBlank(typed.request.length));
  return p;
}

// A number with a decimal comma, for a table that writes them; words as
// they are.
std::string withDecimalComma(std::string cell) {
  double number = 0;
  // Only a cell that reads as a number has its dots replaced, e.g. "2.5" becomes "2,5".
  if (readNumberToken(cell, number)) std::replace(cell.begin(), cell.end(), '.', ',');
  return cell;
}

// A result's cells in `columns`.
std::vector<std::string> cellsIn(const SectionResult& r, const std::vector<std::string>& columns,
                                 const Units& units) {
  std::vector<std::string> cells;
  // Columns are matched by name, so a column this result's model does not write stays empty.
  const std::vector<std::string> own = resultHeader(*r.model, units);
  const std::vector<std::string> values = resultCells(r, *r.model, units);
  for (const std::string& c : columns) {
    const auto at = std::find(own.begin(), own.end(), c);
    cells.push_back(at == own.end() ? std::string() : values[at - own.begin()]);
  }
  return cells;
}

}  // namespace

std::vector<std::string> batchColumns(const std::vector<const ModelEntry*>& ran,
                                      const ModelEntry& fallback, const Units& units) {
  // With no model run, the fallback's header is used, so the table still has result columns.
  if (ran.empty()) return resultHeader(fallback, units);
  std::vector<std::string> columns;
  // Walking backwards puts the last model's columns first, then each earlier model's new ones: A
  // [x,y] then B [y,z] gives [y,z,x].
  for (auto m = ran.rbegin(); m != ran.rend(); ++m) {
    for (const std::string& c : resultHeader(**m, units)) {
      if (std::find(columns.begin(), columns.end(), c) == columns.end()) columns.push_back(c);
    }
  }
  return columns;
}

std::size_t analysesOf(const SectionTable& table, const BatchRequest& request) {
  // No loads means one analysis per row.
  return table.rows.size() * std::max<std::size_t>(1, request.loads.size());
}

BatchResult runBatch(const SectionTable& t, const BatchRequest& request) {
  // A copy, so that repeats of earlier parts' ids are caught while the request stays unchanged.
  std::map<std::string, std::size_t> ids = request.earlierIds;
  std::vector<PreparedRow> rows;
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    rows.push_back(prepareRow(t, i, request, ids));
  }
  const bool crossed = !request.loads.empty();
  const std::size_t perRow = crossed ? request.loads.size() : 1;
  BatchResult result;
  result.analyses = rows.size() * perRow;
  // Slots are made up front so each parallel task writes only index k, with no locking. Task k
  // takes row k / perRow and load k % perRow: with 3 loads, k = 7 is row 2 at load 1.
  std::vector<SectionResult> analyses(result.analyses);
  std::vector<std::string> loadRefusals(result.analyses);  // a load the section cannot take
  runInParallel(
      result.analyses, request.jobs,
      [&](std::size_t k) {
        const PreparedRow& row = rows[k / perRow];
        // A refused row leaves its slots default-made.
        if (!row.admitted) return;
        if (!crossed) {
          analyses[k] = analyse(*row.admitted);
          return;
        }
        const Admission at = atLoad(*row.admitted, request.loads[k % perRow]);
        if (const Admitted* a = admitted(at)) {
          analyses[k] = analyse(*a);
        } else {
          // The section cannot be admitted at this load; only this analysis is refused, not its
          // row's other loads.
          loadRefusals[k] = refusal(at)->message;
        }
      },
      request.done);

  std::vector<std::string>& header = result.table.header;
  header = t.header;
  header.push_back("status");
  if (crossed) header.push_back("P0_" + request.units.key(Quantity::Force));
  // Each model that some admitted row uses is listed once, in the model table's order.
  for (const ModelEntry& m : modelTable()) {
    for (const PreparedRow& r : rows) {
      if (r.admitted && &r.admitted->model() == &m) {
        result.modelsRan.push_back(&m);
        break;
      }
    }
  }
  const std::vector<std::string> columns =
      batchColumns(result.modelsRan, *request.request.model, request.units);
  header.insert(header.end(), columns.begin(), columns.end());
  header.push_back("warnings");
  for (std::size_t k = 0; k < result.analyses; ++k) {
    const PreparedRow& row = rows[k / perRow];
    std::vector<std::string> cells = t.rows[k / perRow];
    // An analysis has results only if its row was admitted and its load accepted.
    const bool ran = row.admitted && loadRefusals[k].empty();
    // A row refusal wins over a load refusal, which wins over the analysis's status.
    cells.push_back(!row.refusal.empty()       ? row.refusal
                    : !loadRefusals[k].empty() ? loadRefusals[k]
                                               : resultStatus(analyses[k], request.units));
    if (crossed) cells.push_back(loadText(request.loads[k % perRow], request.units));
    std::vector<std::string> results(columns.size());
    if (ran) {
      results = cellsIn(analyses[k], columns, request.units);
      if (request.sectionFiles && row.admitted->model().writesSection) {
        const std::string folder =
            crossed ? row.id + "/" + loadFolder(k % perRow + 1, perRow) : row.id;
        result.sections.push_back({folder, sectionText(analyses[k].section, analyses[k].curve)});
      }
    }
    if (request.decimalComma) {
      for (std::string& c : results) c = withDecimalComma(c);
      // The last cell is the load text pushed above, so it gets the same comma.
      if (crossed) cells.back() = withDecimalComma(cells.back());
    }
    cells.insert(cells.end(), results.begin(), results.end());
    std::string warnings;
    for (const Warning& w : analyses[k].warnings) {
      warnings += (warnings.empty() ? "" : "; ") + w.text;
    }
    cells.push_back(warnings);
    result.table.rows.push_back(std::move(cells));
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto load = loadRefusals.begin() + static_cast<std::ptrdiff_t>(i * perRow);
    // A row counts as refused if any one of its loads was refused, even when the others ran.
    const bool loadRefused = std::any_of(load, load + static_cast<std::ptrdiff_t>(perRow),
                                         [](const std::string& why) { return !why.empty(); });
    if (!rows[i].refusal.empty() || loadRefused) {
      // Rows are reported by data row number, offset by firstRow like the messages.
      result.refusedRows.push_back(request.firstRow + i + 1);
    }
  }
  result.refused = result.refusedRows.size();
  result.tableRows = rows.size();
  return result;
}

}  // namespace mphi

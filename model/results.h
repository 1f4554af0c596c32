// A section through its model, and what the tools show of the result:
// the report's JSON, text and plot, its status, and its cells in a table
// of results. Each looks the result's model up in the table; none of it
// branches on which model it is.
#pragma once

#include <string>
#include <vector>

#include "model/admission.h"
#include "model/model_table.h"
#include "model/section_result.h"
#include "report/opensees_script.h"
#include "section/units.h"

namespace mphi {

// The admitted section through its model, with its figures and warnings.
SectionResult analyse(const Admitted& admitted);
// The figures of a SECTION file read back, as the model that writes
// SECTION gives them, for the request's length and tie legs.
SectionResult resultOfFile(const AdmittedFile& file);

// The report's JSON (with the warnings), text and plot of the result.
std::string resultJson(const SectionResult& result, const Units& units = {});
std::string resultText(const SectionResult& result, const Units& units = {});
std::string resultPlot(const SectionResult& result, const Units& units = {});
// The column's plastic hinges, from its curve and from ASCE 41, as CSV:
// source,point,theta_p_rad,M_<unit>,M_over_My.
std::string resultHingeCsv(const SectionResult& result, const Units& units = {});

// The column as an OpenSees script (report/opensees_script.h), its
// language by the ending of `fileName`, its header naming the `source` of
// the section and the `writer`; nullopt with `why` where there is none: a
// name neither .py nor .tcl, or a model or column that gives none.
std::optional<std::string> resultOpenSees(const SectionResult& result, const std::string& fileName,
                                          const std::string& source, const std::string& writer,
                                          std::string& why);

// "ok", or why the result gives fewer figures: "no equilibrium: the axial
// load exceeds ...", "too few rows to idealise (...)".
std::string resultStatus(const SectionResult& result, const Units& units = {});

// The result columns of a model, from how the curve ended on, each with
// its unit in its name ("Mu_Tcm", "Mu_kNm").
std::vector<std::string> resultHeader(const ModelEntry& model, const Units& units = {});
// Their cells, in the columns of `model` (a result of another model
// leaves the columns it has no figure for empty); a value that does not
// exist is an empty cell.
std::vector<std::string> resultCells(const SectionResult& result, const ModelEntry& model,
                                     const Units& units = {});

}  // namespace mphi

/*
 * Runs one section from standard input to the SECTION file. It writes the banner and an example
 * input, reads the values, lays out the bars and echoes the data, then traces and writes the
 * specified curve. The section is echoed before it is checked, so a run that ends on invalid data
 * has already written its echo.
 */
#include "driver/section_run.h"

#include "analysis/section_check.h"
#include "analysis/specified_model.h"
#include "driver/channels.h"
#include "driver/console_lines.h"
#include "driver/section_dialogue.h"
#include "section_file/section_writer.h"
#include "textio/exit_status.h"

namespace mphi {

void runSection(NumberReader& reader, RecordWriter& writer) {
  const int inputChannel = kStdinChannel;
  const int exampleChannel = kStderrChannel;
  writeBanner(writer);
  writeExampleInput(writer, exampleChannel);

  SectionData section;
  const ReadResult read = readSectionValues(reader, section);
  // A nonzero read diagnostic stops the run as severe, against the input channel.
  if (read.diagnostic != 0) raiseSevere(read.diagnostic, inputChannel);

  applyBarLayout(writer, section);
  writeTextRecord(writer, kStdoutChannel, "Data output in file SECTION");
  writeEcho(writer, kSectionChannel, section);
  if (const std::optional<Fault> fault = sectionDataFault(section)) {
    endRunWithError("mphi: " + invalidDataText(*fault), kExitInvalidData);
  }

  const Curve curve = specifiedCurve(section);
  writeConsoleLines(writer, curve);
  writeResults(writer, kSectionChannel, curve);
}

}  // namespace mphi

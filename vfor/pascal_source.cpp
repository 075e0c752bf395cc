// Placeholder until the Pascal source generator is built.
#include "vfor/pascal_source.h"

#include "vfor/status_report.h"

void GeneratePascalSource(const std::string&, ScreenBuffer&) {
  ReportStatus("Pascal source is not built yet.");
}
void EncodePascalSource(ScreenBuffer&, ByteOutput&) {}

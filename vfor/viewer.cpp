// Placeholder until the viewer is built.
#include "vfor/viewer.h"

#include "vfor/status_report.h"

void ViewScreen(const std::string&, ScreenBuffer&) { ReportStatus("The viewer is not built yet."); }

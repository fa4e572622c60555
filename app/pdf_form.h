#pragma once
// "tubulao pdf": the printed pages in a PDF file, drawn by the windows' own printing on windows that are
// never put on a screen (Qt's offscreen platform, chosen here, so no display is needed).

#include "cli/options.h"

// The locale must already be the one the numbers are read and shown in.
int RunPdfForm(const CommandOptions& options, const char* argv0);

#pragma once
// The schedule painted on a printer, page by page, in the layout and the painting of its PDF.

#include "document/building/building.h"
#include "document/building/schedule.h"

class QPrinter;

// On A4 landscape paper, which the printer is set to. False when the printer could not take the document
// or a page, which the error box of the Dialogs has been told.
bool PaintScheduleOnPrinter(QPrinter& printer, const Schedule& schedule, const Building& building);

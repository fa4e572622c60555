#pragma once
// The process-wide document state both windows share: whether the typed texts may differ from the
// file, whether the shown solution is usable, and the path of the open project.

#include <QString>

extern bool DataChanged;         // set by user edits; cleared only by a successful new, open or save
extern bool SolutionValid;       // true at start; cleared by a failed solve and by an edited dimension
extern QString CurrentFileName;  // full path of the open project; empty when unnamed

// The open project's folder, where its file dialogs and the load reports' start; empty when unnamed.
QString CurrentProjectFolder();

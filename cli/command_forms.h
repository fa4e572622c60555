#pragma once
// The program's command forms: report, export, pdf, --help and --version. main() hands them the words
// after the program's name when IsCommandForm says they ask for one.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "cli/options.h"

// The schedule of a building as PDF bytes, with what else it holds (pillars' pages and reports, the
// drawing), or empty with the reason in `error`.
struct Building;
struct Schedule;
struct SchedulePdfExtras;
using BuildingPdfWriter = QByteArray (*)(const Schedule& schedule, const Building& building,
                                         const SchedulePdfExtras& extras, QString* error);

// A drawing as SVG, or empty with the reason in `error`. Both writers draw with Qt Gui (the SVG with Qt
// SVG too), which only the window module links.
struct Drawing;
using DrawingSvgWriter = QByteArray (*)(const Drawing& drawing, const QString& title, QString* error);
struct DrawingWriters {
    DrawingSvgWriter svg = nullptr;
};

// What the forms take from the program around them.
struct CommandEnvironment {
    const char* argv0 = nullptr;  // the program's own path
    // The pdf form prints with the windows' code, which only the window module links; without it the
    // pdf form cannot run here.
    int (*pdf)(const CommandOptions& options, const char* argv0) = nullptr;
    unsigned threads = 0;  // of a batch; 0: one per core
    // The building's schedule as PDF, likewise drawn with Qt Gui, which only the window module links.
    BuildingPdfWriter buildingPdf = nullptr;
    DrawingWriters drawings;  // likewise
};

// Runs the form and returns the exit status: 0 when all went well, 1 when a project could not be read,
// solved or written, 2 when the words are no valid use of the program (said on standard error with a
// pointer to --help, before anything is read or written).
int RunCommandForm(const ParsedCommand& parsed, const CommandEnvironment& environment);
int RunCommandForm(const QStringList& arguments, const CommandEnvironment& environment);

// The locale the command forms show numbers in: the one the windows use, or one that has the decimal point
// asked for; returns its decimal separator.
char UseCommandLocale(std::optional<char> wanted);

// A usage error on standard error, and its status.
int ReportUsageError(const QString& why);

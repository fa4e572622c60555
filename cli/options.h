#pragma once
// The command forms' arguments: which form, its files and its options, or why the words typed are no
// valid use of the program (exit status 2).

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "document/import/load_import.h"
#include "document/report/study_texts.h"
#include "engine/caisson.h"
#include "engine/sweep.h"

enum class CommandForm { Help, Version, Report, Export, Pdf, Study, CasesImport, Building, Drawing };
enum class ExportFormat { Csv, Json, Xlsx };

struct CommandOptions {
    CommandForm form = CommandForm::Help;
    QStringList files;
    QString output;  // -o; empty: standard output (report and export)
    ExportFormat format = ExportFormat::Csv;
    std::optional<std::uint16_t> sections;  // --sections, in place of the project's line 22
    std::optional<QString> sectionsText;    // as typed, for the report's line 23
    std::optional<Extended> tadm;           // --tadm, in place of line 23
    std::optional<QString> tadmText;
    std::optional<char> decimalSeparator;  // --decimal-separator
    bool diagrams = true;                  // pdf: the diagrams page
    bool figure = false;                   // pdf: the figure page
    std::optional<QString> caseChoice;     // report and pdf: --case, the load case printed (name or number)
    // study: the quantity that varies and, when typed, its range; the criteria and the price.
    SweepQuantity vary = SweepQuantity::L;
    std::optional<std::array<Extended, 3>> varyRange;  // from, to, step
    std::optional<Extended> minSafety;                 // absent: the project's own least safety factor
    std::optional<Extended> maxDisplacementMm;
    std::optional<Extended> price;
    bool keepAngle = true;  // --keep-angle / --fixed-s: s follows Db or Df so the bell stays buildable
    // --checks: the design checks each value must pass too, by CheckKey, against the project's limits.
    std::array<bool, kCheckCount> checks = GeometricDesignChecks();
    // cases import: the project whose cases are replaced, and how the load report's columns map (its
    // decimal separator is the one in effect when the form runs).
    QString into;
    ImportMapping mapping;
    // --force-unit and --moment-unit typed: they win over the units the report's heading names.
    bool forceUnitGiven = false;
    bool momentUnitGiven = false;
    bool skipBadRows = false;
    // building: the words after "building", which its own forms read.
    QStringList buildingWords;
    // drawing: the words after "drawing", which its form reads.
    QStringList drawingWords;
};

struct ParsedCommand {
    CommandOptions options;
    QString usageError;  // empty when the arguments are valid
};

// --checks: none, geometric, all or the checks' keys, separated by commas (the words may be mixed: each
// one adds its checks). The first word that is none of these, when there is one.
struct ChecksList {
    std::array<bool, kCheckCount> checks{};
    std::optional<QString> unknown;
};
ChecksList ParseChecksList(const QString& value);
// The checks' keys, for a message that lists them.
QString CheckKeyNames();
// A number typed on the command line: '.' or ',' as its decimal point, whatever the locale.
std::optional<Extended> CommandLineNumber(QString text);

// A word of the load import that takes a value (--into, --columns, --force-unit, --moment-unit, --kind,
// --pillar, --directions) read into the options; false when the value does not read, and then the hint
// that says what it takes.
bool ParseImportOption(const QString& word, const QString& value, CommandOptions& o);
QString ImportOptionHint(const QString& word);

// The words after the program's name: the form first, then its files and options in any order;
// "--opt value" or "--opt=value"; "--" ends the options.
ParsedCommand ParseCommand(const QStringList& arguments);

// What the words after the program's name ask for: a command form, the windows (with the project to
// open), or nothing valid. Decided once, in main(), and handed to whichever part runs.
struct StartRequest {
    enum class Kind { Windows, Command, UsageError };
    Kind kind = Kind::Windows;
    ParsedCommand command;  // Command: the form and its options; UsageError: why (usageError)
    QString project;        // Windows: the project to open, empty for none
    QStringList ignored;    // Windows: further projects named, which are not opened
};

// `isFile` tells whether a word names an existing file, `sameFile` whether two words lead to one file. Words
// the windows take: the project (an existing file, or any name ending in ".vrd", whose failure to open the
// windows report) and Qt's own window options ("-platform offscreen"); any other first word, or an unknown
// option, is a usage error. A project named twice is opened once.
StartRequest ClassifyStart(const QStringList& words, const std::function<bool(const QString&)>& isFile,
                           const std::function<bool(const QString&, const QString&)>& sameFile);

// The note on standard error when the windows are asked to open more projects than one.
QString IgnoredProjectsNote(const StartRequest& request);

// The same file named twice is one file for the windows: the names in order, repeats left out (compared
// by the file they lead to, through `sameFile`).
QStringList WithoutRepeats(const QStringList& names,
                           const std::function<bool(const QString&, const QString&)>& sameFile);

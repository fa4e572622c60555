#pragma once
// The command forms' arguments: which form, its files and its options, or why the words typed are no
// valid use of the program (exit status 2).

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

#include "engine/caisson.h"
#include "document/study_texts.h"
#include "engine/sweep.h"

enum class CommandForm { Help, Version, Report, Export, Pdf, Study };
enum class ExportFormat { Csv, Json };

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
    // study: the quantity that varies and, when typed, its range; the criteria and the price.
    SweepQuantity vary = SweepQuantity::L;
    std::optional<std::array<Extended, 3>> varyRange;  // from, to, step
    Extended minSafety = kDefaultMinSafetyFactor;
    std::optional<Extended> maxDisplacementMm;
    std::optional<Extended> price;
};

struct ParsedCommand {
    CommandOptions options;
    QString usageError;  // empty when the arguments are valid
};

// The words after the program's name: the form first, then its files and options in any order;
// "--opt value" or "--opt=value"; "--" ends the options.
ParsedCommand ParseCommand(const QStringList& arguments);

// True when the words after the program's name ask for a command form rather than the windows.
bool IsCommandForm(const QStringList& arguments);

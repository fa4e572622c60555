#pragma once
// One project file taken through what the windows do with it: read, solved in a state of its own (never
// the process-wide one, so files can be solved on every core at once), scanned and tabulated. A failure
// ends the job with the message the windows would give, or the system's reason for the file.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/project/project_reading.h"
#include "document/report/report_layout.h"
#include "engine/caisson.h"
#include "engine/load_cases.h"
#include "engine/profiles.h"

struct JobSettings {
    char decimalSeparator = ',';                   // of the numbers in the file
    std::optional<std::uint16_t> sections;         // in place of the file's line 22
    std::optional<QString> sectionsText;           // shown in its place
    std::optional<Extended> tadm;                  // in place of line 23
    std::optional<QString> tadmText;               // shown in its place
    std::optional<std::uint16_t> defaultSections;  // when neither gives a count; none: no section table
    std::optional<QString> caseChoice;             // the load case solved, in place of the first
    bool needsTadm = false;     // the notable values observe the allowable stress: read it, fail without it
    bool sectionValues = true;  // each section's values (the count is read and checked either way)
    unsigned scanSteps = 1000;
};

struct SectionValues {
    Extended depth, stress, shear, moment;  // m, kgf/m², kgf, kgm
};

struct ProjectOutcome {
    QString file;
    bool read = false;    // texts hold the project's 23 texts
    bool solved = false;  // state holds its inputs and solution
    bool isShort = false;
    QStringList texts;            // with the options' texts in lines 22 and 23
    std::vector<LoadCase> cases;  // as read: the first case's loads are lines 14–16
    std::size_t caseIndex = 0;    // the case solved, whose loads texts holds on lines 14–16
    CheckLimits checks;           // the design checks' limits, as read
    CaissonState state{};
    // The chosen case's one evaluation (its state is `state`, its checks the design checks' verdicts).
    CaseEvaluation evaluation;
    std::optional<std::array<ScanResult, 3>> maxima;  // moment, shear, stress: largest magnitudes
    std::uint16_t sectionCount = 0;
    std::vector<SectionValues> sections;  // sectionCount + 1 rows, when a count was given
    Extended tadm = 0;
    // The allowable stress the design checks use: the one given on the command line, else line 23 when
    // it reads; absent otherwise, and the stress checks cannot be computed.
    std::optional<Extended> checksTadm;
    QString error;  // empty when everything succeeded
    // Every case solved, in the order of `cases`, the first from the fields above, and why each that
    // failed did (empty for one that solved); filled by SolveEveryCase, for the export.
    std::vector<CaseResult> caseResults;
    QStringList caseErrors;
};

ProjectOutcome RunProjectJob(const QString& path, const JobSettings& settings);
// The printed report's texts of a solved project, as "Imprimir" prints them: the report of the case
// solved with its checks and, with more than one case, the cases' page. Throws ArithmeticFailure when a
// cell cannot be computed.
ReportTexts OutcomeReportTexts(const ProjectOutcome& outcome, unsigned scanSteps, char decimalSeparator);
// The same for a project already in memory (the windows' own, as "Salvar" would write it), named `file`.
ProjectOutcome RunProjectContents(ProjectContents contents, const QString& file, const JobSettings& settings);

// A project named on the command line: "-" is standard input.
ProjectReading ReadCommandProject(const QString& path);
// Why a project's numbers did not solve, for a script's user: the first field that does not read, or
// the windows' message when every field reads.
QString SolveFailureText(const QStringList& texts, char decimalSeparator);
// A number typed on the command line ('.' or ',' as its point) written with the decimal separator the
// project's numbers and the printed report use, so paper shows "3,5" among comma numbers.
QString InDecimalSeparator(QString typed, char decimalSeparator);

// The allowable stress of a project: the one given on the command line, else the project's own line;
// without either, or with a line that is no number, the message that says why there is none.
struct AllowableStress {
    std::optional<Extended> value;
    QString error;
};
AllowableStress AllowableStressFor(const std::optional<Extended>& given, const QStringList& texts,
                                   char decimalSeparator);

struct CommandOptions;
// What the command line asked for: the file's decimal separator, and the count and allowable stress
// typed in place of the file's.
JobSettings JobSettingsFor(const CommandOptions& options, char decimalSeparator);
// The same for a report (text or paper): 10 sections when nothing gives a count, the allowable stress
// required, and the load case chosen.
JobSettings ReportJobSettings(const CommandOptions& options, char decimalSeparator);

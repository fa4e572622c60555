#pragma once
// A project's load cases and their block in the project file. The first case's H, M and N are the
// project's lines 14, 15 and 16, so every reader of the fields alone still gets a whole project (the
// first case); the block holds the first case's name, then one line NAME;H;M;N per further case, the
// texts as typed. An ultimate (ELU) case adds ";ELU" to its line; a case without a kind is a service case,
// so files written before kinds existed read unchanged and a project of service cases is saved as
// before. A project with one unnamed service case writes no block, so it is saved as it always was. Names
// follow the one rule of case_name.h, on reading as on writing.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "document/project/project_blocks.h"
#include "engine/case_kind.h"
#include "engine/load_cases.h"

inline constexpr int kLargestCaseCount = 1000;

struct LoadCase {
    QString name, h, m, n;  // as typed; an empty name is shown as "Caso N"
    CaseKind kind = CaseKind::Service;
    friend bool operator==(const LoadCase&, const LoadCase&) = default;
};

// "Caso N" (N from 1) for an empty name, else the name.
QString CaseDisplayName(const std::vector<LoadCase>& cases, std::size_t index);

struct LoadCasesReading {
    std::vector<LoadCase> cases;  // at least the first case when read
    QString error;                // empty when read; names the line and why
};

// The cases of a project: its kProjectFieldCount texts and the blocks read after them. Without the block,
// one unnamed case with the loads of lines 14–16. A name two cases have refuses the block, naming both
// lines.
LoadCasesReading ReadLoadCases(const QStringList& projectTexts, const std::vector<ProjectBlock>& blocks);

struct LoadCasesBlock {
    std::optional<ProjectBlock> block;  // absent when the project needs none
    QString error;                      // a text the block cannot hold, naming the case; block absent
};

// The block for these cases (the first case's loads go to lines 14–16, see WithFirstCaseLoads). Refuses
// a name or load text holding ';' or a line break, or a character Windows-1252 cannot store, a name two
// cases have (which the reader refuses too), and more than kLargestCaseCount cases. Nothing is checked when
// no block is needed, as today's saving did not.
LoadCasesBlock WriteLoadCasesBlock(const std::vector<LoadCase>& cases);

// The cases as the engine solves them: their loads as typed (UTF-8) and their kinds.
std::vector<CaseLoads> EngineCaseLoads(const std::vector<LoadCase>& cases);

// The project's texts with the first case's H, M and N on lines 14–16.
QStringList WithFirstCaseLoads(QStringList projectTexts, const std::vector<LoadCase>& cases);

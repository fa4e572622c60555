#pragma once
// A load case's H, M and N must each read as a number: the cases' editor refuses a load that does not,
// marks one that came in another way (a new row, a file), and Save names it. One rule and one wording
// for the three.

#include <QString>

#include <optional>
#include <vector>

#include "document/project/load_cases_block.h"

enum class LoadText { H, M, N };

// What is wrong with a case's load typed as `text`, in a sentence naming the case and the load; empty
// when it reads as a number with `separator`.
QString LoadTextFault(const QString& caseName, LoadText load, const QString& text, char separator);

struct UnreadableLoad {
    std::size_t caseIndex = 0;
    LoadText load = LoadText::H;
    QString why;  // LoadTextFault's sentence
};

// The first load, from the case `from` on, that is not a number.
std::optional<UnreadableLoad> FirstUnreadableLoad(const std::vector<LoadCase>& cases, std::size_t from,
                                                  char separator);

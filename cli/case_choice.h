#pragma once
// The load case a report is printed for, as --case names it: by its name, or by its number from 1.

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

#include "document/project/load_cases_block.h"

struct CaseChoice {
    std::optional<std::size_t> index;  // from 0
    QString error;                     // when no case answers to the words
};

// A case's shown name ("Caso 3" for an unnamed third case) matches first, so a case named "2" is found by
// its name; otherwise a whole number from 1 to the number of cases.
CaseChoice ChooseCase(const std::vector<LoadCase>& cases, const QString& typed);

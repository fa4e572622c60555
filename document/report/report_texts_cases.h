#pragma once
// The page that follows the printed report of a project with more than one load case: one row per case
// (its loads as typed, the notable values its own report would show, its verdict against the allowable
// stress, or why it has no results) and, for each notable quantity, the value that governs with its case.

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "document/project/load_cases_block.h"
#include "engine/caisson.h"
#include "engine/load_cases.h"

// Name, H, M, N, rotation, top displacement, stress at a, stress at b, largest |moment|, safety factor,
// verdict.
inline constexpr int kCaseColumns = 11;
// Quantity, depth, value, case, observation.
inline constexpr int kGoverningColumns = 5;
using CaseRowTexts = std::array<QString, kCaseColumns>;
using GoverningRowTexts = std::array<QString, kGoverningColumns>;

struct CasesPageTexts {
    QString title;
    QString reportCase;                  // which case the pages before are the report of
    std::array<CaseRowTexts, 2> header;  // the quantities, then their units
    std::vector<CaseRowTexts> rows;      // one per case; none when the project has a single case
    QString envelopeTitle;
    GoverningRowTexts envelopeHeader;
    std::vector<GoverningRowTexts> governing;  // in the order of the notable values
};

// The page's texts for cases evaluated in their order (results[i] is cases[i]); `reportCase` is the case
// whose report precedes the page; `tadm` (kgf/cm²) judges the base stress as the notable values do; each
// case's verdict is its checks' verdict. Empty
// rows, and so no page, for fewer than two cases.
CasesPageTexts ComputeCasesPageTexts(const std::vector<LoadCase>& cases, std::span<const CaseResult> results,
                                     std::size_t reportCase, Extended tadm, unsigned scanSteps);

// The same from a project's texts (its kProjectFieldCount lines; lines 14–16 give way to each case's
// loads) and cases, each solved in a state of its own, with the decimal separator of its numbers.
CasesPageTexts SolveCasesPage(const QStringList& projectTexts, const std::vector<LoadCase>& cases,
                              std::size_t reportCase, char decimalSeparator, Extended tadm,
                              const CheckLimits& limits, unsigned scanSteps);

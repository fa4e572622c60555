#pragma once
// The texts of the load cases in the results window: the selector's items (a case that failed says
// why beside its name) and the envelope table, each governing value as the notable-values table writes
// it for the case that gives it, with that case's name.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "document/project/load_cases_block.h"
#include "engine/load_cases.h"

// "Caso:", the selector's caption, and "Envoltória", its last item.
QString CaseSelectorCaption();
QString EnvelopeItemText();

// Why a case shows no results, or empty when it shows them.
QString CaseFailureText(CaseFailure failure);
// The case's name, followed by its failure when it has one: "Vento y — falha: …".
QString CaseItemText(const std::vector<LoadCase>& cases, std::size_t index, CaseFailure failure);
// The failure where a case's tables would be: "Falha neste caso: …".
QString CaseFailureLine(CaseFailure failure);

// ---- The envelope table: five columns, headings in row 0, one row per notable quantity.
inline constexpr int kEnvelopeColumns = 5;
inline constexpr int kEnvelopeCaseColumn = 3;
inline constexpr int kEnvelopeRows = 11;

QStringList EnvelopeHeadings();
// Rows 1 … 10: rotation, top displacement, settlement, the larger and the smaller edge stress of the
// base ("Maior tensão na base", "Menor tensão na base", the edge in the observation), zero-stress depth,
// safety factor, largest |moment|, |shear| and |lateral stress|. Each other row is the notable-values row
// of the case that governs the quantity (label, depth, value, observation), its name in the case column;
// a quantity no case gives leaves its row empty. Without an allowable stress the larger stress carries no
// verdict. The window and the printed cases page both show these rows. Throws ArithmeticFailure as the
// notable table does.
using EnvelopeRow = std::array<QString, kEnvelopeColumns>;
std::vector<EnvelopeRow> EnvelopeRows(const std::vector<LoadCase>& cases, std::span<const CaseResult> results,
                                      const LoadEnvelope& envelope, std::optional<Extended> tadm,
                                      unsigned scanSteps);

// The numbers of rows 1 … 10 as those rows show them (their depth and value, in the units of the notable
// table), for a spreadsheet's cells; a quantity no case gives has neither.
struct EnvelopeNumbers {
    std::optional<Extended> depth, value;
};
std::vector<EnvelopeNumbers> EnvelopeRowNumbers(const LoadEnvelope& envelope);

// "borda a" or "borda b".
QString BaseEdgeText(BaseEdge edge);

// What the diagrams' readout says of the case that governs under the pointer: "Caso: NAME".
QString ReadoutCaseText(const std::vector<LoadCase>& cases, std::size_t index);

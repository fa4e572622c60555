/*
 * Checks that load texts read as numbers and words the Portuguese sentence for one that does not.
 * The scan over the cases asks the single-text check about each load and stops at the first
 * sentence it gets, so both report a fault in the same words.
 */
#include "document/project/load_numbers.h"

#include <string>

#include "engine/caisson.h"

namespace {

QString LoadWord(LoadText load) {
    switch (load) {
        case LoadText::H:
            return QStringLiteral("H");
        case LoadText::M:
            return QStringLiteral("M");
        default:
            return QStringLiteral("N");
    }
}

}  // namespace

QString LoadTextFault(const QString& caseName, LoadText load, const QString& text, char separator) {
    // The analysis reads a load exactly as it reads a field.
    if (ParseNumber(text.toStdString(), separator)) {
        // An empty sentence is the sign of a good load, and FirstUnreadableLoad relies on it.
        return {};
    }
    if (text.trimmed().isEmpty()) {
        return QStringLiteral("A carga %1 do caso de carga \"%2\" está vazia: informe um número.")
            .arg(LoadWord(load), caseName);
    }
    // One arg() call fills all four places in a single pass, so a "%1" typed in a case name stays
    // as typed.
    return QStringLiteral(
               "A carga %1 do caso de carga \"%2\" precisa ser um número com o separador decimal "
               "\"%3\", e \"%4\" não é.")
        .arg(LoadWord(load), caseName, QString(QLatin1Char(separator)), text);
}

std::optional<UnreadableLoad> FirstUnreadableLoad(const std::vector<LoadCase>& cases, std::size_t from,
                                                  char separator) {
    for (std::size_t i = from; i < cases.size(); ++i) {
        const LoadCase& c = cases[i];
        const std::pair<LoadText, const QString*> loads[] = {
            {LoadText::H, &c.h}, {LoadText::M, &c.m}, {LoadText::N, &c.n}};
        // Within a case the order is H, M, N: with M and N both unreadable, M is reported. A
        // `from` at or past the end finds nothing.
        for (const auto& [load, text] : loads) {
            if (QString why = LoadTextFault(CaseDisplayName(cases, i), load, *text, separator);
                !why.isEmpty()) {
                return UnreadableLoad{i, load, std::move(why)};
            }
        }
    }
    return std::nullopt;
}

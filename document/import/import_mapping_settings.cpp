/*
 * Stores an import mapping in the user's settings as words and rebuilds it from them, fitted to
 * the data at hand. Each setting is read on its own, so one that is missing or unreadable falls
 * back to its default without losing the others.
 */
#include "document/import/import_mapping_settings.h"

#include <QSettings>

#include <algorithm>

#include "document/import/import_words.h"

namespace {

// Reading and writing meet only through these keys; renaming one makes the program forget what
// users have stored under it.
const QString kColumnsKey = QStringLiteral("importacao/colunas");
const QString kForceKey = QStringLiteral("importacao/forcas");
const QString kMomentKey = QStringLiteral("importacao/momentos");
const QString kDirectionsKey = QStringLiteral("importacao/direcoes");

}  // namespace

QString ProgramSettingsName() {
    return QStringLiteral("tubulao");
}

ImportMapping RememberedImportMapping(const QSettings& settings, int columnCount, char decimalSeparator) {
    ImportMapping mapping;
    mapping.columns = ReadImportColumns(settings.value(kColumnsKey).toString(), &mapping.negated)
                          .value_or(std::vector<ImportColumn>{ImportColumn::Name, ImportColumn::N,
                                                              ImportColumn::H, ImportColumn::M});
    // With nothing remembered, six columns give name, N, H, M and two skipped, and two columns
    // give name and N. A negative count is taken as 0.
    mapping.columns.resize(std::size_t(std::max(columnCount, 0)), ImportColumn::Skip);
    // One sign flag for each column, so the two lists must keep the same length.
    mapping.negated.resize(mapping.columns.size(), false);
    mapping.forceUnit = ReadForceUnit(settings.value(kForceKey).toString()).value_or(ForceUnit::Kgf);
    mapping.momentUnit = ReadMomentUnit(settings.value(kMomentKey).toString()).value_or(MomentUnit::KgfM);
    mapping.directions =
        ReadImportDirections(settings.value(kDirectionsKey).toString()).value_or(ImportDirections::Separate);
    mapping.decimalSeparator = decimalSeparator;
    return mapping;
}

void RememberImportMapping(QSettings& settings, const ImportMapping& mapping) {
    settings.setValue(kColumnsKey, ImportColumnsWords(mapping.columns, mapping.negated));
    settings.setValue(kForceKey, ForceUnitWord(mapping.forceUnit));
    settings.setValue(kMomentKey, MomentUnitWord(mapping.momentUnit));
    settings.setValue(kDirectionsKey, ImportDirectionsWord(mapping.directions));
}

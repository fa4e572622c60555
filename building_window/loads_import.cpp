/*
 * Leads the user from a report file to a new building, one step at a time: choose the file, read
 * and split it, propose a mapping, let the dialog settle it, then import. A step that fails or is
 * given up returns nothing, and the caller's building is not modified, since the result is a
 * separate Building. Errors are shown here, while the summary of a successful import travels back
 * as text. The mapping the user accepted is kept in the settings and serves as the next proposal.
 */
#include "building_window/loads_import.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>

#include "data_window/load_import_dialog.h"
#include "document/building/building_import.h"
#include "document/import/derived_service_cases.h"
#include "document/import/import_file.h"
#include "document/import/import_mapping_settings.h"
#include "document/import/import_rows.h"
#include "document/number_format.h"
#include "platform/dialogs.h"

namespace {

QString ImportedText(const BuildingImport& imported, const ImportMapping& mapping) {
    QStringList said;
    // A mapping of places alone brings no loads, so the pillars placed are counted; otherwise the
    // count joins those created and those replaced.
    if (MapsPlacesAlone(mapping)) {
        said << QStringLiteral("Posições de %1 pilares importadas.").arg(imported.placed.size());
    } else {
        said << QStringLiteral("Cargas de %1 pilares importadas.")
                    .arg(imported.created.size() + imported.replaced.size());
    }
    if (!imported.untouched.isEmpty()) {
        said << QStringLiteral("Fora do relatório, mantidos como estavam: %1.")
                    .arg(imported.untouched.join(QStringLiteral(", ")));
    }
    if (!imported.skipped.empty()) {
        said << QStringLiteral("%1 linhas não convertidas foram ignoradas.").arg(imported.skipped.size());
    }
    return said.join(QLatin1Char(' '));
}

}  // namespace

std::optional<ImportedLoads> ImportLoads(QWidget* parent, const Building& building, const QString& folder) {
    const QString path = CurrentDialogs().openImportFileName(parent, folder);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    const ImportFileReading report = ReadImportFile(path);
    if (!report.error.isEmpty()) {
        CurrentDialogs().error(report.error);
        return std::nullopt;
    }
    const SplitImport split = SplitImportText(report.text);
    int columns = 0;
    for (const ImportRow& row : split.rows) {
        // The widest row sets the number of columns to map, since rows may differ in length: rows
        // of 3, 7 and 5 fields give 7.
        columns = std::max(columns, int(row.fields.size()));
    }
    // Zero covers both a text without rows and rows without fields.
    if (columns == 0) {
        CurrentDialogs().message(QStringLiteral("O arquivo \"%1\" não tem dados.").arg(path));
        return std::nullopt;
    }
    const char separator = DecimalSeparator();
    QSettings settings(ProgramSettingsName(), ProgramSettingsName());
    ImportMapping proposed =
        RememberedImportMapping(settings, columns, ProposedDecimalSeparator(split, separator));
    // The units the report's heading names come before the ones chosen last time; two directions give
    // the resultant here, an upper bound whatever the report's signs.
    const HeadingUnits named = UnitsNamedInHeading(split.rows);
    // A unit the heading does not name keeps the remembered one; force and moment are settled
    // apart.
    proposed.forceUnit = named.force.value_or(proposed.forceUnit);
    proposed.momentUnit = named.moment.value_or(proposed.momentUnit);
    proposed.directions = ImportDirections::Resultant;
    LoadImportDialog dialog(split, proposed, separator, {}, parent);
    dialog.acceptPlacesAlone(building);
    if (!CurrentDialogs().runDialog(dialog)) {
        return std::nullopt;
    }
    // Remembered before the import is tried, so the choices survive a report that is then refused,
    // while a cancelled dialog leaves the settings as they were.
    RememberImportMapping(settings, dialog.mapping());
    bool derive = false;
    // The question is put only when the dialog's cases include an ultimate one; answering no does
    // not stop the import, it just goes on without derived cases.
    if (AnyUltimateCase(dialog.imported().cases)) {
        // The soil is judged under service loads only: a report of design values alone leaves it unjudged.
        derive =
            CurrentDialogs().confirm(
                QStringLiteral("Os dados têm casos últimos (ELU). Acrescentar, depois de cada um, um caso "
                               "de serviço (ELS) com as cargas ÷ %1 (γf da obra)?")
                    .arg(LoadFactorText(building.limits.gammaF, separator)),
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    const BuildingImport imported = ImportIntoBuilding(building, split.rows, dialog.mapping(), derive);
    if (!imported.error.isEmpty()) {
        CurrentDialogs().error(imported.error);  // the building stays as it was
        return std::nullopt;
    }
    return ImportedLoads{imported.building, ImportedText(imported, dialog.mapping())};
}

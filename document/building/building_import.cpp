// Reading a load report into a building, pillar by pillar.

#include "document/building/building_import.h"

#include <algorithm>

#include "document/building/building_check.h"
#include "document/import/derived_service_cases.h"

namespace {

// The index of the first column with this role, or -1 when the mapping has none. Field turns -1
// into an empty text, so callers may pass it on unchecked.
int ColumnOf(const ImportMapping& mapping, ImportColumn role) {
    const auto found = std::find(mapping.columns.begin(), mapping.columns.end(), role);
    return found == mapping.columns.end() ? -1 : int(found - mapping.columns.begin());
}

// A row shorter than the mapping gives an empty text for the columns it lacks.
QString Field(const ImportRow& row, int column) {
    return column >= 0 && column < row.fields.size() ? row.fields[column].trimmed() : QString();
}

bool HasLoads(const ImportMapping& mapping) {
    return std::any_of(mapping.columns.begin(), mapping.columns.end(), IsLoadColumn);
}

// The pointer goes into the building's vector, so adding a pillar may invalidate it: use it before
// the next push_back.
Pillar* FindPillar(Building& building, const QString& name) {
    const auto found = std::find_if(building.pillars.begin(), building.pillars.end(),
                                    [&](const Pillar& p) { return p.name == name; });
    return found == building.pillars.end() ? nullptr : &*found;
}

// A place as the building keeps it ("." decimal), or absent when the field is no number.
std::optional<QString> PlaceText(const QString& field, char decimalSeparator) {
    // With "," as the separator, "12,50" becomes "12.50", the form BuildingFault accepts later.
    QString text = field.trimmed();
    if (decimalSeparator == ',') {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return IsBuildingNumber(text) && !text.isEmpty() ? std::optional(text) : std::nullopt;
}

// The x, y and level of each row that names a pillar; rows before the first with a place are its heading.
void ReadPlaces(BuildingImport& result, const std::vector<ImportRow>& rows, const ImportMapping& mapping) {
    const int pillarAt = ColumnOf(mapping, ImportColumn::Pillar);
    const std::pair<ImportColumn, QString Pillar::*> places[] = {
        {ImportColumn::X, &Pillar::x}, {ImportColumn::Y, &Pillar::y}, {ImportColumn::Level, &Pillar::level}};
    // Stays false until a row gives at least one readable place. A mapping with no place column
    // never sets it, so a report with loads alone passes through here without effect.
    bool inData = false;
    for (const ImportRow& row : rows) {
        const QString name = Field(row, pillarAt);
        if (name.isEmpty()) {
            continue;
        }
        bool any = false, bad = false;
        // Values wait here until the whole row is read, so a row with a good x and a bad y is
        // skipped without changing the pillar.
        std::vector<std::pair<QString Pillar::*, QString>> values;
        for (const auto& [role, member] : places) {
            const int at = ColumnOf(mapping, role);
            if (at < 0) {
                continue;
            }
            const QString field = Field(row, at);
            if (field.isEmpty()) {
                continue;  // a place not given leaves the pillar's as it was
            }
            if (const std::optional<QString> text = PlaceText(field, mapping.decimalSeparator)) {
                values.emplace_back(member, *text);
                any = true;
            } else {
                bad = true;
            }
        }
        // A heading such as "Pilar, X, Y" has a name but no readable place, and is dropped without
        // a report. The same row after the first data row would be listed in `skipped`.
        if (!inData && !any) {
            continue;
        }
        inData = true;
        if (bad) {
            result.skipped.push_back({row.line, row.fields,
                                      QStringLiteral("a posição do pilar %1 não é um número com o separador "
                                                     "decimal \"%2\"")
                                          .arg(name, QString(QLatin1Char(mapping.decimalSeparator)))});
            continue;
        }
        Pillar* pillar = FindPillar(result.building, name);
        if (pillar == nullptr) {
            Pillar created;
            created.name = name;
            result.building.pillars.push_back(created);
            // Taken after push_back, which may have moved the vector.
            pillar = &result.building.pillars.back();
            result.created << name;
        }
        // When several rows name one pillar, the last one to give a value wins, value by value.
        for (const auto& [member, text] : values) {
            (*pillar).*member = text;
        }
        if (!result.placed.contains(name)) {
            result.placed << name;
        }
    }
}

}  // namespace

bool MapsPlacesAlone(const ImportMapping& mapping) {
    const bool places = ColumnOf(mapping, ImportColumn::X) >= 0 || ColumnOf(mapping, ImportColumn::Y) >= 0 ||
                        ColumnOf(mapping, ImportColumn::Level) >= 0;
    // Under such a mapping ImportIntoBuilding passes over its load step, and ReadPlaces does all
    // the work.
    return ColumnOf(mapping, ImportColumn::Pillar) >= 0 && places && !HasLoads(mapping);
}

BuildingImport ImportIntoBuilding(const Building& building, const std::vector<ImportRow>& rows,
                                  ImportMapping mapping, bool deriveService) {
    BuildingImport result;
    // The work is done on a copy; the caller's building stays as it was.
    result.building = building;
    if (ColumnOf(mapping, ImportColumn::Pillar) < 0) {
        result.error = QStringLiteral("Indique a coluna do pilar.");
        return result;
    }
    // An empty pillar lets the first ImportLoadCases pass go over the whole report and list its
    // pillars; the loop below then reads the rows again for one pillar at a time.
    mapping.pillar.clear();
    if (HasLoads(mapping)) {
        const LoadImport whole = ImportLoadCases(rows, mapping, '.');
        if (!whole.error.isEmpty()) {
            result.error = whole.error;
            return result;
        }
        // Taken from the whole pass alone, while renamed cases are gathered from the pillar
        // passes.
        result.skipped = whole.skipped;
        for (const QString& name : whole.pillars) {
            ImportMapping one = mapping;
            one.pillar = name;
            LoadImport pillarCases = ImportLoadCases(rows, one, '.');
            if (!pillarCases.error.isEmpty()) {
                result.error = QStringLiteral("Pilar %1: %2").arg(name, pillarCases.error);
                return result;
            }
            result.renamed.insert(result.renamed.end(), pillarCases.renamed.begin(),
                                  pillarCases.renamed.end());
            std::vector<LoadCase> cases = std::move(pillarCases.cases);
            if (cases.empty()) {
                continue;  // every row of this pillar was passed over: it stays as it was
            }
            if (deriveService) {
                cases = WithDerivedServiceCases(cases, building.limits.gammaF, '.', ',');
            }
            if (Pillar* pillar = FindPillar(result.building, name)) {
                // Only the cases are replaced: the pillar keeps its own values, geometry and
                // sizing result.
                pillar->cases = std::move(cases);
                result.replaced << name;
            } else {
                Pillar created;
                created.name = name;
                created.cases = std::move(cases);
                result.building.pillars.push_back(std::move(created));
                result.created << name;
            }
        }
    }
    // Runs after the loads, so a pillar they created is found by name and not added a second time.
    ReadPlaces(result, rows, mapping);
    // Goes over the original building, so pillars created by the import are not considered. One
    // whose load rows were all passed over counts as untouched unless it was placed.
    for (const Pillar& pillar : building.pillars) {
        if (!result.replaced.contains(pillar.name) && !result.placed.contains(pillar.name)) {
            result.untouched << pillar.name;
        }
    }
    // Checks the finished building, so limits such as the case count also cover the derived
    // service cases and the pillars that were already there.
    if (const QString fault = BuildingFault(result.building); !fault.isEmpty()) {
        BuildingImport refused;
        refused.error = fault;
        return refused;
    }
    return result;
}

/*
 * Converts rows of text fields into load cases under a column mapping chosen by the user. PlacesOf
 * first turns the mapping into a column index per kind of load and refuses one that cannot give
 * cases. ImportLoadCases then passes over blank rows, sets leading rows without a number aside as
 * headings, and gives the rest to RowConverter. That yields one or two cases, or the reason the
 * row is skipped, so a bad row does not stop the import. Only a bad mapping or too many cases
 * does, and then the error is the whole result.
 */
#include "document/load_import.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "document/project_file.h"

namespace {

QString Caption(ImportColumn column) {
    switch (column) {
        case ImportColumn::Name:
            return QStringLiteral("nome");
        case ImportColumn::N:
            return QStringLiteral("N");
        case ImportColumn::H:
            return QStringLiteral("H");
        case ImportColumn::M:
            return QStringLiteral("M");
        case ImportColumn::Hx:
            return QStringLiteral("Hx");
        case ImportColumn::Hy:
            return QStringLiteral("Hy");
        case ImportColumn::Mx:
            return QStringLiteral("Mx");
        case ImportColumn::My:
            return QStringLiteral("My");
        case ImportColumn::Skip:
            break;
    }
    return {};
}

bool IsForce(ImportColumn column) {
    return column == ImportColumn::N || column == ImportColumn::H || column == ImportColumn::Hx ||
           column == ImportColumn::Hy;
}

// Name and Skip are left out because they hold no number. The order also decides which fault
// convert reports when a row has several: N comes before H even if its column is further right.
constexpr ImportColumn kLoadColumns[] = {ImportColumn::N,  ImportColumn::H,  ImportColumn::M,
                                         ImportColumn::Hx, ImportColumn::Hy, ImportColumn::Mx,
                                         ImportColumn::My};

// Where each load column is (-1: absent), and why the mapping cannot give cases.
struct ColumnPlaces {
    // Indexed by the enumerator's value, Skip = 0 to My = 8, so a new ImportColumn needs a larger
    // array. Skip and Name stay at -1 here.
    int of[9];
    // Every name column, left to right; unlike a load, a name may be spread over several.
    std::vector<int> names;
    // Set by any one of Hx, Hy, Mx and My; it can be relied on only when error is empty, which
    // means that all four are there.
    bool twoDirections = false;
    QString error;
    int at(ImportColumn column) const { return of[int(column)]; }
};

ColumnPlaces PlacesOf(const ImportMapping& mapping) {
    ColumnPlaces places;
    std::fill(std::begin(places.of), std::end(places.of), -1);
    for (std::size_t i = 0; i < mapping.columns.size(); ++i) {
        const ImportColumn column = mapping.columns[i];
        if (column == ImportColumn::Name) {
            places.names.push_back(int(i));
        } else if (column != ImportColumn::Skip) {
            // Without this test the later column would silently replace the earlier one.
            if (places.of[int(column)] >= 0) {
                places.error = QStringLiteral("A coluna de %1 foi indicada duas vezes.").arg(Caption(column));
                return places;
            }
            places.of[int(column)] = int(i);
        }
    }
    const bool one = places.at(ImportColumn::H) >= 0 || places.at(ImportColumn::M) >= 0;
    const bool two = places.at(ImportColumn::Hx) >= 0 || places.at(ImportColumn::Hy) >= 0 ||
                     places.at(ImportColumn::Mx) >= 0 || places.at(ImportColumn::My) >= 0;
    places.twoDirections = two;
    // Either H and M, or all four of the others, but no mixture: N,H,M passes, while N,H,M,Hx has
    // both flags set and fails, as does N alone with neither.
    const bool complete = one ? !two && places.at(ImportColumn::H) >= 0 && places.at(ImportColumn::M) >= 0
                              : two && places.at(ImportColumn::Hx) >= 0 && places.at(ImportColumn::Hy) >= 0 &&
                                    places.at(ImportColumn::Mx) >= 0 && places.at(ImportColumn::My) >= 0;
    if (places.at(ImportColumn::N) < 0) {
        places.error = QStringLiteral("Indique a coluna de N.");
    } else if (!complete) {
        places.error = QStringLiteral("Indique as colunas de H e M, ou as de Hx, Hy, Mx e My.");
    } else if (mapping.decimalSeparator != ',' && mapping.decimalSeparator != '.') {
        places.error = QStringLiteral("O separador decimal é a vírgula ou o ponto.");
    }
    return places;
}

QString Field(const ImportRow& row, int column) {
    // Rows may be shorter than the mapping, so a column past the end reads as empty. convert tests
    // the length itself for loads, in order to tell a missing field from an empty one.
    return column >= 0 && column < row.fields.size() ? row.fields[column] : QString();
}

bool AllBlank(const ImportRow& row) {
    // A row with no fields at all also counts as blank, since all_of holds for an empty range.
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const QString& field) { return field.trimmed().isEmpty(); });
}

bool AnyLoadIsNumber(const ImportRow& row, const ColumnPlaces& places, char decimalSeparator) {
    // One readable number is enough to make a row data. A first data row with one mistyped load is
    // thus reported by convert with its reason instead of passing for a heading.
    return std::any_of(std::begin(kLoadColumns), std::end(kLoadColumns), [&](ImportColumn column) {
        const int at = places.at(column);
        return at >= 0 && ReadTypedNumber(Field(row, at).toStdString(), decimalSeparator).has_value();
    });
}

// Why a name cannot be kept in the project file, or empty.
QString UnwritableName(const QString& name) {
    // Tested at import, so that one such name costs its own row here rather than stopping the save
    // of the whole project later in WriteLoadCasesBlock.
    if (name.contains(QLatin1Char(';'))) {
        return QStringLiteral("o nome \"%1\" contém \";\", que o arquivo de projeto não pode guardar")
            .arg(name);
    }
    if (name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'))) {
        return QStringLiteral("o nome contém uma quebra de linha, que o arquivo de projeto não pode guardar");
    }
    const EncodedProject encoded = EncodeProject({name});
    if (encoded.unencodableField >= 0) {
        return QStringLiteral(
                   "o nome contém o caractere \"%1\" (U+%2), que o arquivo de projeto não pode "
                   "guardar")
            .arg(QString(encoded.unencodableChar))
            .arg(encoded.unencodableChar.unicode(), 4, 16, QLatin1Char('0'));
    }
    return {};
}

// One row's cases, or why it does not convert.
struct RowCases {
    std::vector<LoadCase> cases;
    // Empty when the row converted; otherwise cases is empty, since convert adds cases only after
    // its last test.
    QString why;
};

// Converts single rows under a mapping that PlacesOf has accepted. It keeps references to the
// mapping and the places, so both must outlive it.
class RowConverter {
public:
    RowConverter(const ImportMapping& mapping, const ColumnPlaces& places, char projectSeparator)
        : m_mapping(mapping), m_places(places), m_project(projectSeparator) {}

    RowCases convert(const ImportRow& row) const {
        RowCases result;
        QStringList parts;
        for (const int at : m_places.names) {
            // Empty parts are dropped before joining, so "P1", "" and "C2" give "P1 C2" with a
            // single blank.
            if (const QString part = Field(row, at).trimmed(); !part.isEmpty()) {
                parts.append(part);
            }
        }
        const QString name = parts.join(QLatin1Char(' '));
        if (QString why = UnwritableName(name); !why.isEmpty()) {
            result.why = std::move(why);
            return result;
        }
        // This pass must come before any conversion: converted and resultant index row.fields
        // without a check, and resultant dereferences the number it reads without testing it.
        for (const ImportColumn column : kLoadColumns) {
            const int at = m_places.at(column);
            if (at < 0) {
                continue;
            }
            // Columns count from 0 here and from 1 in the message: N at index 4 in a row of three
            // fields reports that column 5 is missing and that the line has 3.
            if (at >= row.fields.size()) {
                result.why = QStringLiteral("falta a coluna %1 (%2): a linha tem %3 campos")
                                 .arg(at + 1)
                                 .arg(Caption(column))
                                 .arg(row.fields.size());
                return result;
            }
            if (!ReadTypedNumber(row.fields[at].toStdString(), m_mapping.decimalSeparator)) {
                result.why =
                    row.fields[at].trimmed().isEmpty()
                        ? QStringLiteral("a coluna %1 (%2) está vazia").arg(at + 1).arg(Caption(column))
                        : QStringLiteral(
                              "\"%1\" na coluna %2 (%3) não é um número com o separador "
                              "decimal \"%4\"")
                              .arg(row.fields[at])
                              .arg(at + 1)
                              .arg(Caption(column))
                              .arg(QLatin1Char(m_mapping.decimalSeparator));
                return result;
            }
        }
        // Each load has been read by now, so an empty result from here on can only mean that the
        // converted value is out of range.
        const std::optional<QString> n = converted(row, ImportColumn::N);
        if (!m_places.twoDirections) {
            const std::optional<QString> h = converted(row, ImportColumn::H);
            const std::optional<QString> m = converted(row, ImportColumn::M);
            if (!n || !h || !m) {
                result.why = OutOfRange();
                return result;
            }
            result.cases.push_back({name, *h, *m, *n});
            return result;
        }
        // The resultants are magnitudes: the signs of the components are lost, and both cases of
        // Separate become one.
        if (m_mapping.directions == ImportDirections::Resultant) {
            const std::optional<QString> h = resultant(row, ImportColumn::Hx, ImportColumn::Hy);
            const std::optional<QString> m = resultant(row, ImportColumn::Mx, ImportColumn::My);
            if (!n || !h || !m) {
                result.why = OutOfRange();
                return result;
            }
            result.cases.push_back({name, *h, *m, *n});
            return result;
        }
        // Each direction on its own: a force along x turns the caisson about y.
        const std::optional<QString> hx = converted(row, ImportColumn::Hx);
        const std::optional<QString> my = converted(row, ImportColumn::My);
        const std::optional<QString> hy = converted(row, ImportColumn::Hy);
        const std::optional<QString> mx = converted(row, ImportColumn::Mx);
        if (!n || !hx || !my || !hy || !mx) {
            result.why = OutOfRange();
            return result;
        }
        // The suffixes alone would give every unnamed row the same two names, so its line number
        // stands in: "linha 7 x" and "linha 7 y".
        const QString base = name.isEmpty() ? QStringLiteral("linha %1").arg(row.line) : name;
        // Both cases carry the full N; only H and M are divided between the directions.
        result.cases.push_back({base + QStringLiteral(" x"), *hx, *my, *n});
        result.cases.push_back({base + QStringLiteral(" y"), *hy, *mx, *n});
        return result;
    }

private:
    static QString OutOfRange() { return QStringLiteral("um valor convertido passa do alcance dos números"); }

    Extended factor(ImportColumn column) const {
        // Forces and moments have separate units, so a report may give tf with kN·m and each
        // column still gets its own factor.
        return IsForce(column) ? KgfPer(m_mapping.forceUnit) : KgfMPer(m_mapping.momentUnit);
    }

    std::optional<QString> converted(const ImportRow& row, ImportColumn column) const {
        // With the comma as separator, "12,5" in tf becomes "12500" exactly, while "1182,9" in kN,
        // typed with five digits, is rounded to seven: "120622,2".
        return ConvertedLoadText(row.fields[m_places.at(column)].toStdString(), m_mapping.decimalSeparator,
                                 factor(column), m_project);
    }

    // √(a² + b²) of the converted values, to two significant digits more than the more precise of the two.
    std::optional<QString> resultant(const ImportRow& row, ImportColumn a, ImportColumn b) const {
        const TypedNumber x =
            *ReadTypedNumber(row.fields[m_places.at(a)].toStdString(), m_mapping.decimalSeparator);
        const TypedNumber y =
            *ReadTypedNumber(row.fields[m_places.at(b)].toStdString(), m_mapping.decimalSeparator);
        // hypot does not overflow in the squares, so a value is lost only when a converted
        // component or the result itself is too large. a and b are of the same kind, hence have
        // the same factor.
        const Extended value = std::hypot(x.value * factor(a), y.value * factor(b));
        // Written as a negation so that NaN is refused along with infinity.
        if (!(value <= std::numeric_limits<Extended>::max())) {
            return std::nullopt;
        }
        // "3,0" and "4" in kgf have two digits and one, so the result 5 is written with 2 + 2 = 4
        // digits: "5,000".
        return SignificantText(value, std::max(x.digits, y.digits) + 2, m_project);
    }

    const ImportMapping& m_mapping;
    const ColumnPlaces& m_places;
    char m_project;
};

}  // namespace

LoadImport ImportLoadCases(const std::vector<ImportRow>& rows, const ImportMapping& mapping,
                           char projectSeparator) {
    LoadImport result;
    const ColumnPlaces places = PlacesOf(mapping);
    if (!places.error.isEmpty()) {
        result.error = places.error;
        return result;
    }
    const RowConverter converter(mapping, places, projectSeparator);
    bool data = false;  // a row with a number among its loads has been seen: headings are over
    for (const ImportRow& row : rows) {
        if (AllBlank(row)) {
            continue;
        }
        // Headings are recognised only before the first data row; a later row without numbers,
        // such as a repeated heading, goes to convert and ends among the skipped with its reason.
        if (!data && !AnyLoadIsNumber(row, places, mapping.decimalSeparator)) {
            result.headingLines.push_back(row.line);
            continue;
        }
        data = true;
        RowCases cases = converter.convert(row);
        if (!cases.why.isEmpty()) {
            result.skipped.push_back({row.line, row.fields, cases.why});
            continue;
        }
        result.cases.insert(result.cases.end(), cases.cases.begin(), cases.cases.end());
    }
    // Counted in cases, not rows, because separate directions give two per row: 501 converted rows
    // make 1002 cases. The limit is tested after the loop so that the message can give the full
    // count.
    if (result.cases.size() > std::size_t(kLargestCaseCount)) {
        // Taken before the reset below, which empties the cases along with the headings and
        // skipped rows.
        const std::size_t count = result.cases.size();
        result = LoadImport{};
        result.error =
            QStringLiteral("Os dados dão %1 casos de carga, e um projeto guarda até 1 000.").arg(count);
    }
    return result;
}

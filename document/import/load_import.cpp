/*
 * Turns split rows and a column mapping into load cases, with an account of the rows refused and
 * the names changed. ImportLoadCases has PlacesOf check the mapping and find each role's column,
 * then takes the rows in order: blank ones are passed over, those before the first number among
 * the loads are headings, and the rest go to RowConverter, which gives one or two cases or a
 * reason. A bad row costs only itself; a bad mapping, an unknown pillar or too many cases empties
 * the import and sets its error. UnitsNamedInHeading works without a mapping, to help propose one.
 */
#include "document/import/load_import.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <set>

#include <QRegularExpression>

#include "document/project/case_name.h"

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
        case ImportColumn::Pillar:
            return QStringLiteral("pilar");
        case ImportColumn::Kind:
            return QStringLiteral("tipo");
        case ImportColumn::X:
            return QStringLiteral("x");
        case ImportColumn::Y:
            return QStringLiteral("y");
        case ImportColumn::Level:
            return QStringLiteral("cota");
        case ImportColumn::Skip:
            break;
    }
    return {};
}

bool IsForce(ImportColumn column) {
    return column == ImportColumn::N || column == ImportColumn::H || column == ImportColumn::Hx ||
           column == ImportColumn::Hy;
}

// The order matters to the user: a row's loads are checked in it, and the first that fails is the
// one reported.
constexpr ImportColumn kLoadColumns[] = {ImportColumn::N,  ImportColumn::H,  ImportColumn::M,
                                         ImportColumn::Hx, ImportColumn::Hy, ImportColumn::Mx,
                                         ImportColumn::My};

// Where each load column is (-1: absent), and why the mapping cannot give cases.
struct ColumnPlaces {
    // Indexed by the enum's value, so kImportColumnRoles must keep up with ImportColumn. Skip and
    // Name stay at -1 here: name columns may be several and go to their own list, in column order.
    int of[kImportColumnRoles];
    std::vector<int> names;
    bool twoDirections = false;
    QString error;
    int at(ImportColumn column) const { return of[int(column)]; }
};

// Finds each role's column and checks that the roles together can give cases. A non-empty error
// means the places must not be used: the return on a repeated role leaves later columns unplaced
// and twoDirections unset.
ColumnPlaces PlacesOf(const ImportMapping& mapping) {
    ColumnPlaces places;
    std::fill(std::begin(places.of), std::end(places.of), -1);
    for (std::size_t i = 0; i < mapping.columns.size(); ++i) {
        const ImportColumn column = mapping.columns[i];
        if (column == ImportColumn::Name) {
            places.names.push_back(int(i));
        } else if (column != ImportColumn::Skip) {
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
    // Exactly one of the two sets must be there, and whole. H and M with a stray Hx fail, as do
    // Hx, Hy and Mx without My, and so does a mapping with neither set.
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

// A short row or an unmapped role (-1) gives an empty text, so callers need no check of their own;
// they cannot tell a missing field from an empty one this way.
QString Field(const ImportRow& row, int column) {
    return column >= 0 && column < row.fields.size() ? row.fields[column] : QString();
}

// A number as a spreadsheet in Portuguese writes it, "1.025,5": with the decimal comma a dot can only
// group thousands, and it is dropped where every group after the first has three digits. "1.02,5" is
// kept as typed, and does not read.
std::string NumberText(const QString& field, char decimalSeparator) {
    static const QRegularExpression grouped(QStringLiteral("^\\s*[+-]?\\d{1,3}(\\.\\d{3})+(,\\d*)?\\s*$"));
    // With the decimal comma "1.025" becomes "1025", a thousand and more; with the decimal point
    // it stays "1.025", a little over one.
    if (decimalSeparator == ',' && grouped.match(field).hasMatch()) {
        return QString(field).remove(QLatin1Char('.')).toStdString();
    }
    return field.toStdString();
}

// A row without fields counts as blank too, since all_of holds for an empty list.
bool AllBlank(const ImportRow& row) {
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const QString& field) { return field.trimmed().isEmpty(); });
}

// One readable load is enough. A row with N = 100 and a word under M is thus data, and is later
// refused with a reason instead of passing for a heading.
bool AnyLoadIsNumber(const ImportRow& row, const ColumnPlaces& places, char decimalSeparator) {
    return std::any_of(std::begin(kLoadColumns), std::end(kLoadColumns), [&](ImportColumn column) {
        const int at = places.at(column);
        return at >= 0 &&
               ReadTypedNumber(NumberText(Field(row, at), decimalSeparator), decimalSeparator).has_value();
    });
}

// Why a name cannot be kept in the project file, or empty: the rule the file's writer and reader follow,
// so such a row is refused here rather than the whole import at saving. A name holding a control
// character or a line break is not shown.
QString UnwritableName(const QString& name) {
    const CaseNameCheck check = CheckCaseName(name);
    switch (check.fault) {
        case CaseNameFault::None:
            return {};
        case CaseNameFault::Separator:
        case CaseNameFault::Brackets:
            return QStringLiteral("o nome \"%1\" %2").arg(name, CaseNameFaultText(check));
        default:
            return QStringLiteral("o nome %1").arg(CaseNameFaultText(check));
    }
}

// Trimmed and put in capitals before the lookup, so " elu " is looked up as "ELU".
std::optional<CaseKind> KindOfField(const QString& field) {
    const QString word = field.trimmed().toUpper();
    return ReadCaseKindWord(word);
}

// One row's cases, or why it does not convert.
struct RowCases {
    // Filled only when why is empty: convert adds cases after its last check, so a refused row
    // never leaves half of its cases behind.
    std::vector<LoadCase> cases;
    QString why;
};

// Converts rows one at a time under a fixed mapping. It keeps references to the mapping and the
// places, so both must outlive it, and the places must have come from PlacesOf without an error.
class RowConverter {
public:
    RowConverter(const ImportMapping& mapping, const ColumnPlaces& places, char projectSeparator)
        : m_mapping(mapping), m_places(places), m_project(projectSeparator) {}

    RowCases convert(const ImportRow& row) const {
        RowCases result;
        QStringList parts;
        // The pillar leads the name only when every pillar is imported: pillar P1 and name ELU1
        // give "P1 ELU1", but just "ELU1" when P1 was asked for.
        if (const int at = m_places.at(ImportColumn::Pillar); at >= 0 && m_mapping.pillar.isEmpty()) {
            if (const QString part = Field(row, at).trimmed(); !part.isEmpty()) {
                parts.append(part);
            }
        }
        for (const int at : m_places.names) {
            if (const QString part = Field(row, at).trimmed(); !part.isEmpty()) {
                parts.append(part);
            }
        }
        const QString name = parts.join(QLatin1Char(' '));
        if (QString why = UnwritableName(name); !why.isEmpty()) {
            result.why = std::move(why);
            return result;
        }
        // Every mapped load is proved present and readable before any is converted. The helpers
        // below index the row and dereference the parsed number without checks, so this loop must
        // stay ahead of them.
        for (const ImportColumn column : kLoadColumns) {
            const int at = m_places.at(column);
            if (at < 0) {
                continue;
            }
            // Tested apart from an empty field so that the reason can say the row is short.
            // Columns are counted from 1 for the user: index 4 in a row of three fields is
            // reported as column 5.
            if (at >= row.fields.size()) {
                result.why = QStringLiteral("falta a coluna %1 (%2): a linha tem %3 campos")
                                 .arg(at + 1)
                                 .arg(Caption(column))
                                 .arg(row.fields.size());
                return result;
            }
            if (!ReadTypedNumber(NumberText(row.fields[at], m_mapping.decimalSeparator),
                                 m_mapping.decimalSeparator)) {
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
        // The name's kind is only the start: a kind set for the whole import replaces it without
        // reading the kind column, and otherwise a filled kind column does.
        CaseKind kind = KindFromName(name);
        if (m_mapping.kind != ImportKind::Auto) {
            kind = m_mapping.kind == ImportKind::Ultimate ? CaseKind::Ultimate : CaseKind::Service;
        } else if (const int at = m_places.at(ImportColumn::Kind);
                   at >= 0 && !Field(row, at).trimmed().isEmpty()) {
            // An empty kind says nothing: the name decides.
            const std::optional<CaseKind> given = KindOfField(Field(row, at));
            if (!given) {
                result.why = QStringLiteral("\"%1\" na coluna %2 (tipo) não é ELU nem ELS")
                                 .arg(Field(row, at))
                                 .arg(at + 1);
                return result;
            }
            kind = *given;
        }
        // Each text has already been read as a number above, so an absent value from here on is
        // reported as one out of range.
        const std::optional<QString> n = converted(row, ImportColumn::N);
        if (!m_places.twoDirections) {
            const std::optional<QString> h = converted(row, ImportColumn::H);
            const std::optional<QString> m = converted(row, ImportColumn::M);
            if (!n || !h || !m) {
                result.why = OutOfRange();
                return result;
            }
            result.cases.push_back({name, *h, *m, *n, kind});
            return result;
        }
        if (m_mapping.directions == ImportDirections::Resultant) {
            const std::optional<QString> h = resultant(row, ImportColumn::Hx, ImportColumn::Hy);
            const std::optional<QString> m = resultant(row, ImportColumn::Mx, ImportColumn::My);
            if (!n || !h || !m) {
                result.why = OutOfRange();
                return result;
            }
            result.cases.push_back({name, *h, *m, *n, kind});
            return result;
        }
        // Each direction on its own, with the moment that turns the caisson the way its force does: a
        // force along x turns it about y (My = +h·Fx), a force along y about x the other way (Mx = −h·Fy).
        const std::optional<QString> hx = converted(row, ImportColumn::Hx);
        const std::optional<QString> my = converted(row, ImportColumn::My);
        const std::optional<QString> hy = converted(row, ImportColumn::Hy);
        const std::optional<QString> mx = converted(row, ImportColumn::Mx);
        if (!n || !hx || !my || !hy || !mx) {
            result.why = OutOfRange();
            return result;
        }
        // Without a name, each such row would give the same " x" and " y"; the line number tells
        // them apart.
        const QString base = name.isEmpty() ? QStringLiteral("linha %1").arg(row.line) : name;
        result.cases.push_back({base + QStringLiteral(" x"), *hx, *my, *n, kind});
        // A force Fy = 10 at height 2 comes as Hy = 10 and Mx = -20; the sign change makes that H
        // = 10 with M = 20. Both directions carry the row's whole N.
        result.cases.push_back({base + QStringLiteral(" y"), *hy, NegatedLoadText(*mx), *n, kind});
        return result;
    }

private:
    static QString OutOfRange() { return QStringLiteral("um valor convertido passa do alcance dos números"); }

    // Whatever is not a force takes the moment's factor, so this is meant for load columns only.
    Extended factor(ImportColumn column) const {
        return IsForce(column) ? KgfPer(m_mapping.forceUnit) : KgfMPer(m_mapping.momentUnit);
    }

    bool negated(ImportColumn column) const {
        // The signs go by column position, not by role, and the list may be shorter than the
        // columns.
        const std::size_t at = std::size_t(m_places.at(column));
        return at < m_mapping.negated.size() && m_mapping.negated[at];
    }

    // The row must have passed the checks in convert, as its field is indexed directly. The sign
    // is changed on the converted text, so the digits stay exactly as converted.
    std::optional<QString> converted(const ImportRow& row, ImportColumn column) const {
        std::optional<QString> text =
            ConvertedLoadText(NumberText(row.fields[m_places.at(column)], m_mapping.decimalSeparator),
                              m_mapping.decimalSeparator, factor(column), m_project);
        if (text && negated(column)) {
            text = NegatedLoadText(*text);
        }
        return text;
    }

    // √(a² + b²) of the converted values, to two significant digits more than the more precise of the two.
    std::optional<QString> resultant(const ImportRow& row, ImportColumn a, ImportColumn b) const {
        // Dereferenced unchecked: convert has already read this same text with the same separator.
        // The mapping's minus signs are not looked at, since squaring removes them.
        const NumberAsTyped x = *ReadTypedNumber(
            NumberText(row.fields[m_places.at(a)], m_mapping.decimalSeparator), m_mapping.decimalSeparator);
        const NumberAsTyped y = *ReadTypedNumber(
            NumberText(row.fields[m_places.at(b)], m_mapping.decimalSeparator), m_mapping.decimalSeparator);
        // Both values are converted before they are combined; 3 and 4 with a factor of 1 give 5,
        // asked for with three significant digits as each input has one. hypot does not overflow
        // in the squares when the result itself fits.
        const Extended value = std::hypot(x.value * factor(a), y.value * factor(b));
        // Written as a negation so that a NaN, which fails every comparison, is refused along with
        // infinity.
        if (!(value <= std::numeric_limits<Extended>::max())) {
            return std::nullopt;
        }
        return SignificantText(value, std::max(x.digits, y.digits) + 2, m_project);
    }

    const ImportMapping& m_mapping;
    const ColumnPlaces& m_places;
    char m_project;
};

}  // namespace

bool IsLoadColumn(ImportColumn column) {
    return std::find(std::begin(kLoadColumns), std::end(kLoadColumns), column) != std::end(kLoadColumns);
}

HeadingUnits UnitsNamedInHeading(const std::vector<ImportRow>& rows) {
    static const QRegularExpression bracketed(QStringLiteral("\\(([^()]*)\\)"));
    // A leading digit is enough, so a caption such as "2 pilares" ends the heading as well.
    // ImportLoadCases draws its line differently, by the mapped load columns, which are not known
    // here.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?[0-9]"));
    std::set<ForceUnit> forces;
    std::set<MomentUnit> moments;
    for (const ImportRow& row : rows) {
        if (std::any_of(row.fields.begin(), row.fields.end(),
                        [](const QString& field) { return number.match(field).hasMatch(); })) {
            break;
        }
        for (const QString& field : row.fields) {
            for (const QRegularExpressionMatch& match : bracketed.globalMatch(field)) {
                // Spellings are brought together before comparing: "kN · m" and "kN*m" both become
                // "kn.m".
                QString unit = match.captured(1).toLower().remove(QLatin1Char(' '));
                unit.replace(QChar(0x00B7), QLatin1Char('.')).replace(QLatin1Char('*'), QLatin1Char('.'));
                if (unit == QLatin1String("kn")) {
                    forces.insert(ForceUnit::KN);
                } else if (unit == QLatin1String("tf")) {
                    forces.insert(ForceUnit::Tf);
                } else if (unit == QLatin1String("kgf")) {
                    forces.insert(ForceUnit::Kgf);
                } else if (unit == QLatin1String("kn.m") || unit == QLatin1String("knm")) {
                    moments.insert(MomentUnit::KNM);
                } else if (unit == QLatin1String("tf.m") || unit == QLatin1String("tfm")) {
                    moments.insert(MomentUnit::TfM);
                } else if (unit == QLatin1String("kgf.m") || unit == QLatin1String("kgfm")) {
                    moments.insert(MomentUnit::KgfM);
                }
            }
        }
    }
    HeadingUnits units;
    // A set, so the same unit under several columns counts once. With both kN and tf named the
    // force stays absent, while the moment is still decided on its own.
    if (forces.size() == 1) {
        units.force = *forces.begin();
    }
    if (moments.size() == 1) {
        units.moment = *moments.begin();
    }
    return units;
}

CaseKind KindFromName(const QString& name) {
    // Only a word's beginning counts, in either case: "P1 elu1 - Vento" is ELU, "Vento-ELU" is
    // not. The first word that matches decides, so "ELS ELU" is ELS.
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1String("ELU"), Qt::CaseInsensitive)) {
            return CaseKind::Ultimate;
        }
        if (word.startsWith(QLatin1String("ELS"), Qt::CaseInsensitive)) {
            return CaseKind::Service;
        }
    }
    return CaseKind::Service;
}

// Works on the text and never parses it, so no digit is rounded or reformatted.
QString NegatedLoadText(const QString& text) {
    if (text.startsWith(QLatin1Char('-'))) {
        return text.mid(1);
    }
    // Zero has no sign to change: "0" stays "0", never "-0".
    const bool zero =
        std::all_of(text.begin(), text.end(), [](QChar c) { return !c.isDigit() || c == u'0'; });
    // Separators are ignored when looking for a digit other than 0, so "0,00" also comes back
    // unchanged.
    return zero ? text : QLatin1Char('-') + text;
}

LoadImport ImportLoadCases(const std::vector<ImportRow>& rows, const ImportMapping& mapping,
                           char projectSeparator) {
    LoadImport result;
    const ColumnPlaces places = PlacesOf(mapping);
    // Must come before the converter is used: with a bad mapping a needed load's place may be -1,
    // and its fields are indexed by place.
    if (!places.error.isEmpty()) {
        result.error = places.error;
        return result;
    }
    const RowConverter converter(mapping, places, projectSeparator);
    const int pillarAt = places.at(ImportColumn::Pillar);
    std::set<QString> used;  // the names given so far
    bool data = false;       // a row with a number among its loads has been seen: headings are over
    for (const ImportRow& row : rows) {
        if (AllBlank(row)) {
            continue;
        }
        // Only rows ahead of the first data row can be headings. A wordy row further down goes to
        // the converter and is reported as skipped, so a broken line in the middle does not vanish
        // unseen.
        if (!data && !AnyLoadIsNumber(row, places, mapping.decimalSeparator)) {
            result.headingLines.push_back(row.line);
            continue;
        }
        // Set before the pillar is compared, so another pillar's row also ends the headings.
        data = true;
        if (pillarAt >= 0) {
            const QString pillar = Field(row, pillarAt).trimmed();
            // Collected ahead of the filter and of the conversion, so the list holds the other
            // pillars and those of refused rows; the check after the loop depends on it.
            if (!pillar.isEmpty() && !result.pillars.contains(pillar)) {
                result.pillars.append(pillar);
            }
            // Rows of other pillars, or with an empty pillar, are left out without an entry in
            // skipped: they were not asked for. The match is exact but for blanks around it.
            if (!mapping.pillar.isEmpty() && pillar != mapping.pillar.trimmed()) {
                continue;
            }
        }
        RowCases cases = converter.convert(row);
        if (!cases.why.isEmpty()) {
            result.skipped.push_back({row.line, row.fields, cases.why});
            continue;
        }
        for (LoadCase& c : cases.cases) {
            // The envelope and a case chosen by name must each name one case.
            if (!c.name.isEmpty() && used.count(c.name) > 0) {
                QString unique;
                // Numbers are tried until one is free: a second "ELU1" becomes "ELU1 (2)", or
                // "ELU1 (3)" if the rows already gave a case that name. Unnamed cases are not
                // numbered and may repeat.
                for (int k = 2; unique.isEmpty() || used.count(unique) > 0; ++k) {
                    unique = QStringLiteral("%1 (%2)").arg(c.name).arg(k);
                }
                result.renamed.push_back({row.line, c.name, unique});
                c.name = unique;
            }
            // The final name is what goes in, so later rows are compared with the changed names
            // too.
            used.insert(c.name);
            result.cases.push_back(std::move(c));
        }
    }
    // A pillar the rows do not have; rows without any pillar say nothing of it.
    if (pillarAt >= 0 && !mapping.pillar.isEmpty() && !result.pillars.isEmpty() &&
        !result.pillars.contains(mapping.pillar.trimmed())) {
        // Copied before the reset, because the pillars found are the one thing kept beside the
        // error and are also listed in its message.
        const QStringList pillars = result.pillars;
        result = LoadImport{};
        result.pillars = pillars;
        result.error = QStringLiteral("Nenhuma linha do pilar \"%1\"; os pilares dos dados são: %2.")
                           .arg(mapping.pillar, pillars.join(QStringLiteral(", ")));
        return result;
    }
    // The limit is on cases, not rows: with separate directions each converted row counts twice.
    // Nothing is cut to fit; the whole import is dropped.
    if (result.cases.size() > std::size_t(kLargestCaseCount)) {
        // Taken before the reset, which would leave a count of zero for the message.
        const std::size_t count = result.cases.size();
        result = LoadImport{};
        result.error =
            QStringLiteral("Os dados dão %1 casos de carga, e um projeto guarda até 1 000.").arg(count);
    }
    return result;
}

/*
 * Builds the JSON text of a building from the inside out: small functions return finished values
 * as bytes, and Members joins them into objects and arrays. Nothing is re-indented afterwards, so
 * each multi-line value is told beforehand the column where its closing bracket will stand, and
 * its own members go two columns further in. Texts typed into the building are written as JSON
 * strings, exactly as typed, so no digit is rounded on the way. EncodeBuilding is the entry point
 * and fixes the order of the top-level keys.
 */
#include "document/building/building_json.h"

#include "document/number_format.h"
#include "document/project/case_name.h"
#include "document/project/check_limits_block.h"

namespace {

// A JSON string: the text in UTF-8, with the quote, the backslash and control characters escaped.
QByteArray Quoted(const QString& text) {
    QByteArray out;
    // Two more for the quotes. This is a first guess: accented letters and escapes take more bytes
    // than characters, and the array then grows.
    out.reserve(text.size() + 2);
    out += '"';
    // Going byte by byte is sound in UTF-8: the bytes of a multi-byte letter are all 0x80 or
    // above, so none can be taken for a quote, a backslash or a control character.
    for (const char c : text.toUtf8()) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += QByteArray("\\u00") +
                           QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

// An object's members, written one a line at `indent`, or on one line.
class Members {
public:
    // `indent` is the column of the closing bracket, not of the members; the one-line form ignores
    // it.
    explicit Members(int indent, bool oneLine = false) : m_indent(indent), m_oneLine(oneLine) {}
    // Here and below `value` must already be JSON: only the key is quoted. The quoted key is a
    // QByteArray, which selects the private overload.
    void add(const char* key, const QByteArray& value) { add(Quoted(QLatin1String(key)), value); }
    void add(const QString& key, const QByteArray& value) { add(Quoted(key), value); }
    QByteArray object() const { return Braced('{', '}'); }
    QByteArray array() const { return Braced('[', ']'); }
    void addItem(const QByteArray& value) { m_items.append(value); }

private:
    // Members keep the order they were added in, and a key added twice would be written twice.
    void add(const QByteArray& quotedKey, const QByteArray& value) {
        m_items.append(quotedKey + ": " + value);
    }
    QByteArray Braced(char open, char close) const {
        // Without members the brackets stay together, "{}" or "[]", at whatever indent.
        if (m_items.isEmpty()) {
            return QByteArray(1, open) + close;
        }
        if (m_oneLine) {
            return open + m_items.join(", ") + close;
        }
        const QByteArray inner(std::size_t(m_indent + 2), ' ');
        // With an indent of 2, each member starts on a new line after four spaces and the closing
        // bracket after two. The parentheses around "\n" + inner are needed: a char plus a string
        // literal would be pointer arithmetic.
        return open + ("\n" + inner) + m_items.join(",\n" + inner) + "\n" +
               QByteArray(std::size_t(m_indent), ' ') + close;
    }

    QList<QByteArray> m_items;
    int m_indent;
    bool m_oneLine;
};

// Site keys in the order of the project's lines; a key no site has (a building BuildingFault refuses)
// after them, so even that building has one writing.
QByteArray SiteValues(const std::map<QString, QString>& values, int indent) {
    Members members(indent);
    // A key missing from `values` is left out, not written as an empty text.
    for (const SiteField& field : SiteFields()) {
        if (const auto value = values.find(QLatin1String(field.key)); value != values.end()) {
            members.add(field.key, Quoted(value->second));
        }
    }
    // The map iterates in key order, so the unknown keys come out sorted.
    for (const auto& [key, text] : values) {
        if (FindSiteField(key) == nullptr) {
            members.add(key, Quoted(text));
        }
    }
    return members.object();
}

// Only limits that differ from the defaults are written, so a building with default limits gives
// "{}". An omitted limit therefore follows the defaults of the program that reads the file.
QByteArray Limits(const CheckLimits& limits, int indent) {
    const CheckLimits defaults;
    Members members(indent);
    for (const CheckLimitField& field : CheckLimitFields()) {
        if (limits.*field.member != defaults.*field.member) {
            QString text = TypedNumber(limits.*field.member);
            // The number's text carries the program's separator, while the file uses the point:
            // "0,75" is stored as "0.75".
            text.replace(QLatin1Char(DecimalSeparator()), QLatin1Char('.'));
            members.add(field.key, Quoted(text));
        }
    }
    return members.object();
}

// The checks go on one line, so the indent given to their list has no effect; an empty set gives
// "[]".
QByteArray Sizing(const BuildingSizing& sizing, int indent) {
    Members checks(indent + 2, true);
    for (const QString& check : sizing.checks) {
        checks.addItem(Quoted(check));
    }
    Members members(indent);
    members.add("maxDf", Quoted(sizing.maxDf));
    members.add("maxDb", Quoted(sizing.maxDb));
    members.add("step", Quoted(sizing.step));
    members.add("sRounding", Quoted(sizing.sRounding));
    members.add("clearDistance", Quoted(sizing.clearDistance));
    members.add("price", Quoted(sizing.price));
    members.add("checks", checks.array());
    members.add("types", Quoted(sizing.types));
    return members.object();
}

QByteArray Geometry(const PillarGeometry& geometry, bool withFixed) {
    Members members(0, true);
    members.add("Df", Quoted(geometry.Df));
    members.add("Db", Quoted(geometry.Db));
    members.add("s", Quoted(geometry.s));
    // The flag is left out for the caisson kept in `sized`, and is a bare JSON boolean, unlike the
    // three texts.
    if (withFixed) {
        members.add("fixed", geometry.fixed ? "true" : "false");
    }
    return members.object();
}

// Each case is an object on a line of its own, in the pillar's order, which matters because the
// first case is the one whose loads go on the project's lines.
QByteArray Cases(const std::vector<LoadCase>& cases, int indent) {
    Members list(indent);
    for (const LoadCase& loadCase : cases) {
        Members members(0, true);
        members.add("name", Quoted(loadCase.name));
        members.add("H", Quoted(loadCase.h));
        members.add("M", Quoted(loadCase.m));
        members.add("N", Quoted(loadCase.n));
        members.add("kind", Quoted(CaseKindWord(loadCase.kind)));
        list.addItem(members.object());
    }
    return list.array();
}

QByteArray PillarObject(const Pillar& pillar, int indent) {
    Members members(indent);
    members.add("name", Quoted(pillar.name));
    members.add("x", Quoted(pillar.x));
    members.add("y", Quoted(pillar.y));
    members.add("level", Quoted(pillar.level));
    members.add("own", SiteValues(pillar.own, indent + 2));
    members.add("geometry", Geometry(pillar.geometry, true));
    // A pillar that was not moved to a larger caisson has no "sized" key at all, rather than an
    // empty object.
    if (pillar.sized) {
        members.add("sized", Geometry(*pillar.sized, false));
    }
    members.add("cases", Cases(pillar.cases, indent + 2));
    return members.object();
}

}  // namespace

// The same building gives the same bytes: keys have a fixed order and pillars keep that of the
// list. The indents passed here must match the nesting: "site" closes at column 2, so its "fields"
// and "limits" close at 4.
QByteArray EncodeBuilding(const Building& building) {
    Members site(2);
    site.add("fields", SiteValues(building.site, 4));
    site.add("limits", Limits(building.limits, 4));
    Members pillars(2);
    for (const Pillar& pillar : building.pillars) {
        pillars.addItem(PillarObject(pillar, 4));
    }
    Members file(0);
    file.add("format", Quoted(QStringLiteral("tubulao-obra")));
    file.add("version", QByteArray::number(kBuildingFormatVersion));
    file.add("site", site.object());
    file.add("sizing", Sizing(building.sizing, 2));
    file.add("pillars", pillars.array());
    return file.object() + '\n';
}

/*
 * Turns the bytes of a building file into a Building, or into one message that says why not.
 * DecodeBuilding checks the size, the JSON syntax and the format's name and version, then passes
 * one Reader through the site, limits, sizing and pillars. The Reader's `fault` is the state they
 * share: once it is set, further lookups return empty values, so a run of keys can be read without
 * a check after each. The values' own rules are left to BuildingFault, which runs only on a
 * building read to the end.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

#include "document/building/building_check.h"
#include "document/building/building_json.h"
#include "document/building/building_messages.h"
#include "document/project/case_name.h"
#include "document/project/check_limits_block.h"
#include "engine/caisson.h"

namespace {

// Reads the JSON's shape into a building; the first fault stops it, and the caller gets nothing.
class Reader {
public:
    // Empty while all is well. The free functions below also write to it, for faults that a plain
    // member lookup cannot see.
    QString fault;

    // The member `key` of `object` as a JSON type; none (with the fault said) when missing or another.
    std::optional<QJsonValue> member(const QJsonObject& object, const char* key, const QString& place,
                                     QJsonValue::Type type) {
        // With a fault already set nothing more is looked up, so the message is not replaced by
        // one about a later key.
        if (!fault.isEmpty()) {
            return std::nullopt;
        }
        const QJsonValue value = object.value(QLatin1String(key));
        // Undefined means the key is absent. A key given as null is present, and fails the type
        // check below instead.
        if (value.isUndefined()) {
            fault = MissingKeyFault(QLatin1String(key), place);
            return std::nullopt;
        }
        if (value.type() != type) {
            fault = MistypedKeyFault(QLatin1String(key), place, TypeName(type));
            return std::nullopt;
        }
        return value;
    }

    // An empty result can be a typed "" or a failed lookup; only `fault` tells them apart. The
    // object and array readers below work the same way.
    QString text(const QJsonObject& object, const char* key, const QString& place) {
        const std::optional<QJsonValue> value = member(object, key, place, QJsonValue::String);
        return value ? value->toString() : QString();
    }
    QJsonObject object(const QJsonObject& object, const char* key, const QString& place) {
        const std::optional<QJsonValue> value = member(object, key, place, QJsonValue::Object);
        return value ? value->toObject() : QJsonObject();
    }
    QJsonArray array(const QJsonObject& object, const char* key, const QString& place) {
        const std::optional<QJsonValue> value = member(object, key, place, QJsonValue::Array);
        return value ? value->toArray() : QJsonArray();
    }

    // An object whose every member is a text: site values and limits.
    // `place` says where `key` stands, `membersPlace` where its members do.
    std::map<QString, QString> texts(const QJsonObject& object, const char* key, const QString& place,
                                     const QString& membersPlace) {
        std::map<QString, QString> texts;
        // The parameter hides the method of the same name, hence the "this->".
        const QJsonObject values = this->object(object, key, place);
        // The loop also ends at the first member that is not a text.
        for (auto it = values.begin(); fault.isEmpty() && it != values.end(); ++it) {
            if (!it.value().isString()) {
                fault = MistypedKeyFault(it.key(), membersPlace, TypeName(QJsonValue::String));
            }
            texts[it.key()] = it.value().toString();
        }
        return texts;
    }

private:
    static QString TypeName(QJsonValue::Type type) {
        switch (type) {
            case QJsonValue::String:
                return QStringLiteral("um texto entre aspas");
            case QJsonValue::Object:
                return QStringLiteral("um objeto entre chaves");
            case QJsonValue::Array:
                return QStringLiteral("uma lista entre colchetes");
            case QJsonValue::Bool:
                return QStringLiteral("true ou false");
            // The lookups here ask only for the four types above.
            default:
                return QStringLiteral("um número");
        }
    }
};

CheckLimits ReadLimits(Reader& reader, const QJsonObject& site) {
    // Starts from the defaults, so a limit the file does not give keeps its default value.
    CheckLimits limits;
    const std::map<QString, QString> texts = reader.texts(site, "limits", SitePlace(), LimitsPlace());
    for (const auto& [key, text] : texts) {
        const CheckLimitField* field = nullptr;
        for (const CheckLimitField& candidate : CheckLimitFields()) {
            field = key == QLatin1String(candidate.key) ? &candidate : field;
        }
        if (field == nullptr) {
            reader.fault = UnknownKeyFault(key, LimitsPlace());
            return {};
        }
        // Limits are held as numbers, unlike site values, which stay texts. They have to be parsed
        // here, and BuildingFault does not look at them again.
        const std::optional<Extended> value = ParseNumber(text.toStdString(), '.');
        if (!value) {
            reader.fault = NotANumberFault(text, key, LimitsPlace());
            return {};
        }
        // The field table holds a pointer to the member each key stands for, so a new limit needs
        // an entry there and no code here.
        limits.*field->member = *value;
    }
    return limits;
}

BuildingSizing ReadSizing(Reader& reader, const QJsonObject& file) {
    const QString place = SizingPlace();
    const QJsonObject object = reader.object(file, "sizing", QStringLiteral("da obra"));
    BuildingSizing sizing;
    sizing.maxDf = reader.text(object, "maxDf", place);
    sizing.maxDb = reader.text(object, "maxDb", place);
    sizing.step = reader.text(object, "step", place);
    sizing.sRounding = reader.text(object, "sRounding", place);
    sizing.clearDistance = reader.text(object, "clearDistance", place);
    sizing.price = reader.text(object, "price", place);
    for (const QJsonValue check : reader.array(object, "checks", place)) {
        // The test on `fault` keeps an earlier message. A non-text entry is still added as an
        // empty text, but the building is dropped because of the fault.
        if (!check.isString() && reader.fault.isEmpty()) {
            reader.fault = MistypedKeyFault(QStringLiteral("checks"), place,
                                            QStringLiteral("uma lista de textos entre aspas"));
        }
        // Unknown and repeated names are accepted at this stage; SizingFault refuses them.
        sizing.checks.push_back(check.toString());
    }
    sizing.types = reader.text(object, "types", place);
    return sizing;
}

// Reads both the typed geometry and the sizing's result. `withFixed` is true for the first, which
// must then have the "fixed" key, and it also picks the place named in the faults.
PillarGeometry ReadGeometry(Reader& reader, const QJsonObject& pillar, const char* key, const QString& place,
                            bool withFixed) {
    const QJsonObject object = reader.object(pillar, key, place);
    const QString geometryPlace = withFixed ? GeometryPlace(place) : SizedGeometryPlace(place);
    PillarGeometry geometry;
    geometry.Df = reader.text(object, "Df", geometryPlace);
    geometry.Db = reader.text(object, "Db", geometryPlace);
    geometry.s = reader.text(object, "s", geometryPlace);
    if (withFixed) {
        const std::optional<QJsonValue> fixed =
            reader.member(object, "fixed", geometryPlace, QJsonValue::Bool);
        // A failed lookup leaves this false, with the fault already set.
        geometry.fixed = fixed && fixed->toBool();
    }
    return geometry;
}

std::vector<LoadCase> ReadCases(Reader& reader, const QJsonObject& pillar, const QString& place,
                                const QString& name) {
    const QJsonArray list = reader.array(pillar, "cases", place);
    // Refused before the cases are decoded, so an oversized list is not built in memory first.
    // CasesFault applies the same limit to buildings that do not come from a file.
    if (list.size() > kLargestCaseCount) {
        reader.fault = TooManyCasesFault(name, std::size_t(list.size()));
        return {};
    }
    std::vector<LoadCase> cases;
    for (qsizetype i = 0; reader.fault.isEmpty() && i < list.size(); ++i) {
        if (!list[i].isObject()) {
            reader.fault =
                QStringLiteral("O caso %1 %2 deveria ser um objeto entre chaves.").arg(i + 1).arg(place);
            break;
        }
        const QJsonObject object = list[i].toObject();
        LoadCase loadCase;
        // The name is not known yet, so a fault in it can only point to the case by its number;
        // the keys after it use the place with the name.
        loadCase.name = reader.text(object, "name", QStringLiteral("do caso %1 ").arg(i + 1) + place);
        const QString casePlace = CasePlace(loadCase.name, std::size_t(i), place);
        loadCase.h = reader.text(object, "H", casePlace);
        loadCase.m = reader.text(object, "M", casePlace);
        loadCase.n = reader.text(object, "N", casePlace);
        const QString kind = reader.text(object, "kind", casePlace);
        // Without this test a missing "kind" would be reported as a wrong word, since its text
        // comes back empty.
        if (reader.fault.isEmpty()) {
            if (const std::optional<CaseKind> read = ReadCaseKindWord(kind)) {
                loadCase.kind = *read;
            } else {
                reader.fault = QStringLiteral("A chave \"kind\" %1 é \"ELS\" ou \"ELU\", não \"%2\".")
                                   .arg(casePlace, kind);
            }
        }
        cases.push_back(std::move(loadCase));
    }
    return cases;
}

Pillar ReadPillar(Reader& reader, const QJsonValue& value, std::size_t index) {
    Pillar pillar;
    // The caller stops at the first fault, so none is set on entry and this message overwrites
    // nothing.
    if (!value.isObject()) {
        reader.fault =
            QStringLiteral("O pilar %1 da lista deveria ser um objeto entre chaves.").arg(index + 1);
        return pillar;
    }
    const QJsonObject object = value.toObject();
    // Until the name is read, the place is made from the index alone.
    pillar.name = reader.text(object, "name", PillarPlace({}, index));
    const QString place = PillarPlace(pillar.name, index);
    pillar.x = reader.text(object, "x", place);
    pillar.y = reader.text(object, "y", place);
    pillar.level = reader.text(object, "level", place);
    pillar.own = reader.texts(object, "own", place, OwnValuesPlace(place));
    pillar.geometry = ReadGeometry(reader, object, "geometry", place, true);
    // The one key of a pillar that may be absent, so it is tested before the lookup, which would
    // take its absence for a fault. When present, it must have all three values.
    if (object.contains(QLatin1String("sized"))) {
        pillar.sized = ReadGeometry(reader, object, "sized", place, false);
    }
    pillar.cases = ReadCases(reader, object, place, pillar.name);
    return pillar;
}

// The format's name and a version this program reads; the fault otherwise.
QString FormatFault(const QJsonObject& file) {
    // Comes before the version, so that some other JSON file is told it is not a building and not
    // that its version is wrong. A missing key also fails the comparison.
    if (file.value(QLatin1String("format")) != QJsonValue(QStringLiteral("tubulao-obra"))) {
        return QStringLiteral("O arquivo não é uma obra: falta \"format\": \"tubulao-obra\".");
    }
    const QJsonValue version = file.value(QLatin1String("version"));
    // JSON has a single number type, so wholeness is tested by comparing the two readings: 1 and
    // 1.0 pass, 1.5 does not, nor does the text "1".
    if (!version.isDouble() || version.toDouble() != double(version.toInteger()) || version.toInteger() < 1) {
        return QStringLiteral(
            "A chave \"version\" da obra deveria ser a versão do formato, um número inteiro de "
            "1 em diante.");
    }
    // Has its own message because the file may be sound: at version 2 the remedy is a newer
    // program, not a correction.
    if (version.toInteger() > kBuildingFormatVersion) {
        return QStringLiteral(
                   "A obra está na versão %1 do formato, mais nova que a deste programa (versão %2): "
                   "abra-a com uma versão mais nova do programa.")
            .arg(version.toInteger())
            .arg(kBuildingFormatVersion);
    }
    return {};
}

}  // namespace

BuildingDecoding DecodeBuilding(const QByteArray& bytes) {
    BuildingDecoding decoding;
    // Tested before parsing, so bytes over the limit cost no JSON tree.
    if (bytes.size() > kLargestBuildingBytes) {
        decoding.error = QStringLiteral("O arquivo tem %1 bytes, e o programa abre obras de até 64 MiB.")
                             .arg(bytes.size());
        return decoding;
    }
    QJsonParseError parsing;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsing);
    if (parsing.error != QJsonParseError::NoError) {
        decoding.error = QStringLiteral("O arquivo não é um JSON válido: %1 (no byte %2).")
                             .arg(parsing.errorString())
                             .arg(parsing.offset);
        return decoding;
    }
    // Valid JSON can also be a list at the top, which has no "format" key to look for.
    if (!document.isObject()) {
        decoding.error = QStringLiteral("O arquivo não é uma obra: falta \"format\": \"tubulao-obra\".");
        return decoding;
    }
    const QJsonObject file = document.object();
    if (QString fault = FormatFault(file); !fault.isEmpty()) {
        decoding.error = fault;
        return decoding;
    }
    Reader reader;
    Building building;
    const QJsonObject site = reader.object(file, "site", QStringLiteral("da obra"));
    building.site = reader.texts(site, "fields", SitePlace(), SitePlace());
    building.limits = ReadLimits(reader, site);
    building.sizing = ReadSizing(reader, file);
    const QJsonArray pillars = reader.array(file, "pillars", QStringLiteral("da obra"));
    // An earlier fault leaves this list empty, and the loop below is then passed over as well.
    if (reader.fault.isEmpty() && pillars.size() > kLargestPillarCount) {
        reader.fault = TooManyPillarsFault(std::size_t(pillars.size()));
    }
    for (qsizetype i = 0; reader.fault.isEmpty() && i < pillars.size(); ++i) {
        building.pillars.push_back(ReadPillar(reader, pillars[i], std::size_t(i)));
    }
    if (reader.fault.isEmpty()) {
        // A half-read building would show missing keys that the file does have, so the rules run
        // only when the reading found no fault.
        reader.fault = BuildingFault(building);
    }
    if (!reader.fault.isEmpty()) {
        decoding.error = reader.fault;
        return decoding;
    }
    // The result is filled only here, so on any error the caller gets a default Building next to
    // the message.
    decoding.building = std::move(building);
    return decoding;
}

/*
 * Decides whether a building may be kept, by walking it from the outside in: site values, sizing,
 * the pillar count, then each pillar with its own values, geometry and load cases. Each step
 * returns a fault text, and a non-empty one goes straight up to the caller, so BuildingFault
 * reports the first fault met and an empty string means none. Numbers stay texts here: they are
 * parsed only to be judged, and nothing in the building is changed. The order matters, since some
 * steps rely on what an earlier one has already refused.
 */
#include "document/building/building_check.h"

#include <QSet>

#include <cmath>
#include <optional>

#include "document/building/building_messages.h"
#include "document/project/case_name.h"
#include "document/report/check_texts.h"
#include "engine/caisson.h"

namespace {

std::optional<Extended> BuildingNumber(const QString& text) {
    return ParseNumber(text.toStdString(), '.');
}

// The fault of a value that must be a number; `optional`: an empty text is no fault.
QString NumberFault(const QString& text, const QString& key, const QString& place, bool optional) {
    if (text.isEmpty()) {
        return optional ? QString() : EmptyValueFault(key, place);
    }
    return BuildingNumber(text) ? QString() : NotANumberFault(text, key, place);
}

// The field's kind picks the rule: a Text value passes as it is, a number must parse, and only an
// OptionalNumber may be empty. It serves both the site's values and a pillar's own, which differ
// only in `place`.
QString SiteValueFault(const QString& key, const QString& text, const QString& place) {
    const SiteField* field = FindSiteField(key);
    if (field == nullptr) {
        return UnknownKeyFault(key, place);
    }
    if (field->value == SiteValue::Text) {
        return {};
    }
    return NumberFault(text, key, place, field->value == SiteValue::OptionalNumber);
}

// The first loop finds missing keys and the second unknown ones, so a site that passes has exactly
// the keys of SiteFields.
QString SiteFault(const std::map<QString, QString>& site) {
    for (const SiteField& field : SiteFields()) {
        if (!site.contains(QLatin1String(field.key))) {
            return MissingKeyFault(QLatin1String(field.key), SitePlace());
        }
    }
    for (const auto& [key, text] : site) {
        if (QString fault = SiteValueFault(key, text, SitePlace()); !fault.isEmpty()) {
            return fault;
        }
    }
    return {};
}

QString SizingFault(const BuildingSizing& sizing) {
    const QString place = SizingPlace();
    const struct {
        const char* key;
        const QString& text;
        // Set where parsing is not enough: a step of "0" is a number yet is refused, while a
        // clearDistance of "0" passes.
        bool positive;
    } numbers[] = {{"maxDf", sizing.maxDf, false},
                   {"maxDb", sizing.maxDb, false},
                   {"step", sizing.step, true},
                   {"sRounding", sizing.sRounding, true},
                   {"clearDistance", sizing.clearDistance, false}};
    for (const auto& number : numbers) {
        const QString key = QLatin1String(number.key);
        if (QString fault = NumberFault(number.text, key, place, false); !fault.isEmpty()) {
            return fault;
        }
        // The grid is walked in these steps: none would never end.
        if (number.positive && !(*BuildingNumber(number.text) > 0)) {
            return QStringLiteral("A chave \"%1\" %2 precisa ser maior que zero.").arg(key, place);
        }
    }
    if (QString fault = NumberFault(sizing.price, QStringLiteral("price"), place, true); !fault.isEmpty()) {
        return fault;
    }
    if (!sizing.types.isEmpty()) {
        const std::optional<Extended> types = BuildingNumber(sizing.types);
        // "3" passes; "2.5" fails because its floor is 2, and "0" fails for being below 1.
        if (!types || *types < 1 || std::floor(*types) != *types) {
            return QStringLiteral(
                       "A chave \"types\" %1 precisa ser um número inteiro de tipos, de 1 em diante: "
                       "\"%2\" não é.")
                .arg(place, sizing.types);
        }
    }
    // Holds the key names already met, so the second occurrence of a check is the one refused.
    QSet<QString> seen;
    for (const QString& check : sizing.checks) {
        if (!CheckFromKeyName(check)) {
            return QStringLiteral("A verificação \"%1\" %2 é desconhecida.").arg(check, place);
        }
        if (seen.contains(check)) {
            return QStringLiteral("A verificação \"%1\" aparece duas vezes %2.").arg(check, place);
        }
        seen.insert(check);
    }
    return {};
}

// Df, Db and s all typed or all empty; `sized` when the sizing wrote them, which it always does whole.
QString GeometryFault(const PillarGeometry& geometry, const QString& pillarPlace, bool sized) {
    const QString place = sized ? SizedGeometryPlace(pillarPlace) : GeometryPlace(pillarPlace);
    const struct {
        const char* key;
        const QString& text;
    } values[] = {{"Df", geometry.Df}, {"Db", geometry.Db}, {"s", geometry.s}};
    // Counts the filled values. With Df "5", Db empty and s "3" it ends at 2, which is neither
    // none nor all, and the geometry is refused. A sized geometry cannot get that far with a gap,
    // as its empty values already fail in NumberFault.
    int typed = 0;
    for (const auto& value : values) {
        if (QString fault = NumberFault(value.text, QLatin1String(value.key), place, !sized);
            !fault.isEmpty()) {
            return fault;
        }
        typed += value.text.isEmpty() ? 0 : 1;
    }
    if (typed != 0 && typed != 3) {
        return QStringLiteral("As chaves \"Df\", \"Db\" e \"s\" %1 têm todas um número, ou nenhuma.")
            .arg(place);
    }
    if (geometry.fixed && typed == 0) {
        return QStringLiteral("A geometria %1 está fixada (\"fixed\") sem \"Df\", \"Db\" e \"s\".")
            .arg(pillarPlace);
    }
    return {};
}

QString CasesFault(const Pillar& pillar, const QString& place) {
    // The count comes before the walk, so an oversized list costs no work per case.
    if (pillar.cases.size() > std::size_t(kLargestCaseCount)) {
        return TooManyCasesFault(pillar.name, pillar.cases.size());
    }
    for (std::size_t i = 0; i < pillar.cases.size(); ++i) {
        const LoadCase& loadCase = pillar.cases[i];
        const CaseNameCheck name = CheckCaseName(loadCase.name);
        if (name.fault != CaseNameFault::None) {
            return QStringLiteral("O nome \"%1\" do caso %2 %3 %4.")
                .arg(loadCase.name)
                .arg(i + 1)
                .arg(place, CaseNameFaultText(name));
        }
        // Built once the name has passed its check, so that a fault in H, M or N can point to the
        // case by name.
        const QString casePlace = CasePlace(loadCase.name, i, place);
        const std::pair<const char*, const QString*> loads[] = {
            {"H", &loadCase.h}, {"M", &loadCase.m}, {"N", &loadCase.n}};
        for (const auto& [key, text] : loads) {
            if (QString fault = NumberFault(*text, QLatin1String(key), casePlace, false); !fault.isEmpty()) {
                return fault;
            }
        }
    }
    return {};
}

QString PillarFault(const Pillar& pillar, std::size_t index) {
    // Checked first because the place text used by the later faults is made from the name.
    if (pillar.name.isEmpty()) {
        return QStringLiteral("O pilar %1 da lista está sem nome.").arg(index + 1);
    }
    const QString place = PillarPlace(pillar.name, index);
    const std::pair<const char*, const QString*> plan[] = {
        {"x", &pillar.x}, {"y", &pillar.y}, {"level", &pillar.level}};
    for (const auto& [key, text] : plan) {
        if (QString fault = NumberFault(*text, QLatin1String(key), place, true); !fault.isEmpty()) {
            return fault;
        }
    }
    // Only the keys present are checked: unlike the site, a pillar may have few own values or
    // none, and a missing key is no fault.
    for (const auto& [key, text] : pillar.own) {
        if (QString fault = SiteValueFault(key, text, OwnValuesPlace(place)); !fault.isEmpty()) {
            return fault;
        }
    }
    if (QString fault = GeometryFault(pillar.geometry, place, false); !fault.isEmpty()) {
        return fault;
    }
    // A pillar without a sizing result skips this; one that has it must have it whole.
    if (pillar.sized) {
        if (QString fault = GeometryFault(*pillar.sized, place, true); !fault.isEmpty()) {
            return fault;
        }
    }
    return CasesFault(pillar, place);
}

}  // namespace

bool IsBuildingNumber(const QString& text) {
    return BuildingNumber(text).has_value();
}

QString BuildingFault(const Building& building) {
    if (QString fault = SiteFault(building.site); !fault.isEmpty()) {
        return fault;
    }
    if (QString fault = SizingFault(building.sizing); !fault.isEmpty()) {
        return fault;
    }
    if (building.pillars.size() > std::size_t(kLargestPillarCount)) {
        return TooManyPillarsFault(building.pillars.size());
    }
    QSet<QString> names;
    for (std::size_t i = 0; i < building.pillars.size(); ++i) {
        const Pillar& pillar = building.pillars[i];
        if (QString fault = PillarFault(pillar, i); !fault.isEmpty()) {
            return fault;
        }
        // Names are compared exactly, so "P1" and "p1" are two pillars. Empty names never get
        // here, as PillarFault has refused them.
        if (names.contains(pillar.name)) {
            return QStringLiteral("Dois pilares se chamam \"%1\".").arg(pillar.name);
        }
        names.insert(pillar.name);
    }
    return {};
}

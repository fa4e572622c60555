/*
 * Converts between a pillar inside a building and a project that stands alone. Going out,
 * PillarProject merges the site's values with the pillar's own and lays them on the project's
 * lines; coming back, PillarFromProject compares each line with the site and keeps just the
 * differences. SwappedDecimal is its own inverse, so both directions use the same helpers.
 * NewBuilding supplies the site that later projects are compared with.
 */
#include "document/building/pillar_project.h"

#include "document/building/decimal_swap.h"
#include "document/project/project_fields.h"
#include "document/project/project_file.h"

namespace {

// Only numeric fields are swapped; a point in a plain text is part of the text.
QString SiteText(const SiteField& field, const QString& text, char decimalSeparator) {
    return field.value == SiteValue::Text ? text : SwappedDecimal(text, decimalSeparator);
}

LoadCase SwappedCase(LoadCase loadCase, char decimalSeparator) {
    loadCase.h = SwappedDecimal(loadCase.h, decimalSeparator);
    loadCase.m = SwappedDecimal(loadCase.m, decimalSeparator);
    loadCase.n = SwappedDecimal(loadCase.n, decimalSeparator);
    return loadCase;
}

// A list shorter than expected reads as empty lines instead of failing. Just the upper end is
// tested, so `line` must not be negative.
QString Line(const QStringList& texts, int line) {
    return line < texts.size() ? texts[line] : QString();
}

}  // namespace

ProjectContents PillarProject(const Building& building, std::size_t index, char decimalSeparator) {
    // An index past the last pillar throws std::out_of_range.
    const Pillar& pillar = building.pillars.at(index);
    ProjectContents project;
    QStringList& texts = project.texts;
    // The list gets its full length first, because the lines below are assigned by index and not
    // in order.
    for (int i = 0; i < kProjectFieldCount; ++i) {
        texts.append(QString());
    }
    for (const SiteField& field : SiteFields()) {
        texts[field.line] =
            SiteText(field, PillarValue(building, pillar, QLatin1String(field.key)), decimalSeparator);
    }
    // What counts is that the key is present: an own caisson text wins even when empty. Otherwise
    // the name replaces the site's text.
    if (!pillar.own.contains(QStringLiteral("caisson"))) {
        texts[kCaissonLine] = pillar.name;
    }
    texts[kDfLine] = SwappedDecimal(pillar.geometry.Df, decimalSeparator);
    texts[kDbLine] = SwappedDecimal(pillar.geometry.Db, decimalSeparator);
    texts[kBellHeightLine] = SwappedDecimal(pillar.geometry.s, decimalSeparator);
    for (const LoadCase& loadCase : pillar.cases) {
        project.cases.push_back(SwappedCase(loadCase, decimalSeparator));
    }
    if (project.cases.empty()) {
        project.cases.push_back({});
    }
    // Runs after the cases are complete, including the empty one added above, because it needs a
    // first case to take the loads from.
    texts = WithFirstCaseLoads(texts, project.cases);
    project.checks = building.limits;
    return project;
}

Building NewBuilding(const ProjectContents& site, char decimalSeparator) {
    Building building;
    for (const SiteField& field : SiteFields()) {
        building.site[QLatin1String(field.key)] =
            SiteText(field, Line(site.texts, field.line), decimalSeparator);
    }
    building.limits = site.checks;
    return building;
}

Pillar PillarFromProject(const ProjectContents& project, const QString& name, const Building& building,
                         char decimalSeparator) {
    Pillar pillar;
    pillar.name = name;
    for (const SiteField& field : SiteFields()) {
        const QString key = QLatin1String(field.key);
        const QString text = SiteText(field, Line(project.texts, field.line), decimalSeparator);
        const auto site = building.site.find(key);
        // A key the site lacks counts as different. So does an empty text where the site has a
        // value, which keeps a value the pillar deliberately leaves blank.
        const bool sameAsSite = site != building.site.end() && site->second == text;
        // The caisson line of a pillar's project carries its name.
        const bool caissonIsName = field.line == kCaissonLine && text == name;
        if (!sameAsSite && !caissonIsName) {
            pillar.own[key] = text;
        }
    }
    pillar.geometry = {SwappedDecimal(Line(project.texts, kDfLine), decimalSeparator),
                       SwappedDecimal(Line(project.texts, kDbLine), decimalSeparator),
                       SwappedDecimal(Line(project.texts, kBellHeightLine), decimalSeparator), false};
    const PillarGeometry& geometry = pillar.geometry;
    // One typed text is enough to fix the geometry, so a partly filled caisson is kept as typed
    // and not handed over to the sizing.
    pillar.geometry.fixed = !geometry.Df.isEmpty() || !geometry.Db.isEmpty() || !geometry.s.isEmpty();
    // Undoes the empty case PillarProject adds, so a pillar without cases comes back without any.
    // The case must equal a default one in full; a name alone makes it a real case.
    const bool noCase = project.cases.size() == 1 && project.cases.front() == LoadCase{};
    if (!noCase) {
        for (const LoadCase& loadCase : project.cases) {
            pillar.cases.push_back(SwappedCase(loadCase, decimalSeparator));
        }
    }
    return pillar;
}

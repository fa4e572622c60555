/*
 * Builds a copy of the building with the chosen project files added as pillars, all of them or
 * none. Each file is read, turned into a pillar and put into the copy, which is checked as a whole
 * at the end. The caller's building is never touched, so any early return leaves it as it was.
 */
#include "building_window/projects_adding.h"

#include <QFileInfo>

#include <algorithm>

#include "document/building/building_check.h"
#include "document/building/pillar_project.h"
#include "document/number_format.h"
#include "document/project/project_reading.h"
#include "platform/dialogs.h"

std::optional<AddedProjects> AddProjects(QWidget* parent, const Building& building, const QString& folder) {
    const QStringList files = CurrentDialogs().openProjectFileNames(parent, folder);
    if (files.isEmpty()) {
        return std::nullopt;
    }
    AddedProjects added{building, {}};
    for (const QString& file : files) {
        const ProjectReading project = ReadProjectFile(file);
        if (!project.error.isEmpty()) {
            CurrentDialogs().error(project.error);  // nothing of this choice is taken
            return std::nullopt;
        }
        const QString name = QFileInfo(file).completeBaseName();
        // The copy is passed, not the original, so each pillar is made against a building that
        // already holds those from the files before it.
        Pillar pillar = PillarFromProject(project.contents, name, added.building,
                                          ProjectNumberSeparator(project.contents, DecimalSeparator()));
        auto& pillars = added.building.pillars;
        const auto same =
            std::find_if(pillars.begin(), pillars.end(), [&](const Pillar& p) { return p.name == name; });
        // Replacing in place keeps the pillar's position in the list. Two chosen files with the
        // same base name also meet here, and the later one wins.
        if (same != pillars.end()) {
            *same = std::move(pillar);
        } else {
            pillars.push_back(std::move(pillar));
        }
        // The pillar is taken in all the same; only its name is noted, for TellOtherLimits.
        if (!(project.contents.checks == added.building.limits)) {
            added.otherLimits << name;
        }
    }
    // Checked once, after the last file, so a fault that comes from the pillars taken together is
    // found too.
    if (const QString fault = BuildingFault(added.building); !fault.isEmpty()) {
        CurrentDialogs().error(fault);
        return std::nullopt;
    }
    return added;
}

void TellOtherLimits(const QStringList& projects) {
    if (projects.isEmpty()) {
        return;
    }
    CurrentDialogs().message(
        QStringLiteral("Os limites das verificações destes projetos não são os da obra; valem os da obra: %1")
            .arg(projects.join(QStringLiteral(", "))));
}

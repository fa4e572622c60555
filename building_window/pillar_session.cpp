/*
 * Hands one pillar to the data window as a project, together with a callback that brings the
 * edited contents back. The callback runs later, so it reads the building afresh, changes a copy
 * and sets it only once it passes the check; false means the building was left as it was.
 */
#include "building_window/pillar_session.h"

#include <QPointer>

#include <algorithm>

#include "building_window/building_texts.h"
#include "building_window/building_window.h"
#include "building_window/pillar_return.h"
#include "data_window/form_dados.h"
#include "document/building/building_check.h"
#include "document/building/pillar_project.h"
#include "document/number_format.h"
#include "platform/dialogs.h"

void OpenPillarInDataWindow(BuildingWindow& building, TFormDados& data, std::size_t index) {
    if (index >= building.building().pillars.size()) {
        return;
    }
    const char separator = DecimalSeparator();
    const QString name = building.building().pillars[index].name;
    const ProjectContents project = PillarProject(building.building(), index, separator);
    // The building window may be destroyed while the pillar is still being edited; the pointer
    // then reads null and the return is refused.
    QPointer<BuildingWindow> window(&building);
    const auto returnPillar = [window, name, separator](const ProjectContents& contents) {
        if (window == nullptr) {
            return false;
        }
        Building changed = window->building();
        // Found by name, not by the index it was opened with, because pillars may have been added
        // or reordered since.
        const auto found = std::find_if(changed.pillars.begin(), changed.pillars.end(),
                                        [&](const Pillar& p) { return p.name == name; });
        if (found == changed.pillars.end()) {
            CurrentDialogs().error(QStringLiteral("A obra não tem mais o pilar %1.").arg(name));
            return false;
        }
        *found = ReturnedPillar(changed, std::size_t(found - changed.pillars.begin()), contents, separator);
        // The whole building is checked, with the returned pillar in place.
        if (const QString fault = BuildingFault(changed); !fault.isEmpty()) {
            CurrentDialogs().error(fault);
            return false;
        }
        window->setBuilding(std::move(changed));
        return true;
    };
    // The data window comes to the front only when it took the pillar.
    if (data.ShowPillar(project, name, PillarWindowTitle(name, building.path()), returnPillar)) {
        data.show();
        data.raise();
        data.activateWindow();
    }
}

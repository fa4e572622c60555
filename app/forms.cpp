#include "app/forms.h"

#include <QFileInfo>
#include <QtGlobal>

#include "building_window/building_window.h"
#include "building_window/pillar_session.h"

#include "data_window/form_dados.h"
#include "data_window/project_drop.h"
#include "results_window/form_res.h"

TFormDados* FormDados = nullptr;
TFormRes* FormRes = nullptr;
BuildingWindow* FormObra = nullptr;

void CreateForms() {
    Q_INIT_RESOURCE(tubulao);  // the resources live in a static library
    FormDados = new TFormDados;
    new ProjectDrop(*FormDados, &OpenDocumentFile);
    FormRes = new TFormRes;
}

BuildingWindow& BuildingForm() {
    if (FormObra == nullptr) {
        FormObra = new BuildingWindow;
        new ProjectDrop(*FormObra, &OpenDocumentFile);
        QObject::connect(FormObra, &BuildingWindow::pillarOpened,
                         [](std::size_t pillar) { OpenPillarInDataWindow(*FormObra, *FormDados, pillar); });
    }
    return *FormObra;
}

bool IsBuildingPath(const QString& path) {
    return path.endsWith(QLatin1String(".obra"), Qt::CaseInsensitive);
}

bool OpenBuildingWindow(const QString& path) {
    BuildingWindow& window = BuildingForm();
    window.show();
    window.raise();
    window.activateWindow();
    // The building keeps its full path, so later saves do not depend on the folder the program started in.
    return window.openBuilding(QFileInfo(path).absoluteFilePath());
}

bool CloseBuildingWindow() {
    // Asked also when the window is hidden: its building may still hold changes. Never made: nothing to ask.
    if (FormObra == nullptr || !FormObra->mayClose(false)) {
        return FormObra == nullptr;
    }
    FormObra->hide();
    return true;
}

void StartBuildingWindow() {
    BuildingWindow& window = BuildingForm();
    window.show();
    window.raise();
    window.activateWindow();
    window.BtnNovaClick();
}

void OpenDocumentFile(const QString& path) {
    if (IsBuildingPath(path)) {
        OpenBuildingWindow(path);
    } else {
        FormDados->OpenProject(path);
    }
}

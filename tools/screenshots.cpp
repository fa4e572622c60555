// Renders the windows of a typed project into PNG files for the documentation: the data entry
// window, with the reference tables shown, every tab of the results window, and the load cases' editor
// and envelope of the same project with three cases, and, given a building file, every tab of the
// building window. Every box is answered at once. Run it on the screen size the pictures are for (under
// xvfb-run).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include "app/forms.h"
#include "building_window/building_window.h"
#include "data_window/form_dados.h"
#include "platform/dialogs.h"
#include "platform/look.h"
#include "results_window/form_res.h"
#include "results_window/study_chart/study_chart.h"
#include "results_window/study_chart_loading.h"
#include "results_window/study_tab.h"
#include "tools/sample_project.h"

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    UseLayoutDensity();
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    InstallProgramLook();
    UseStudyChartMaker(NewStudyChart);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    AnswerEveryDialog dialogs;
    SetDialogs(&dialogs);
    CreateForms();
    BuildingForm();
    FormDados->showMaximized();
    // Xvfb has no window manager to carry out the maximising: do what it would.
    FormDados->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    Settle();

    TypeSampleProject(true);
    FormRes->sectionCountEdit()->setText(QStringLiteral("10"));
    FormRes->allowableStressEdit()->setText(QStringLiteral("6"));
    Settle();
    FormDados->grab().save(out.filePath(QStringLiteral("data-window%1.png").arg(suffix)));
    FormDados->BitBtnValClick();
    Settle();
    FormDados->grab().save(out.filePath(QStringLiteral("reference-values%1.png").arg(suffix)));
    FormDados->BitBtnValClick();

    FormDados->BitBtnAvancarClick();
    FormRes->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    Settle();
    FormRes->grab().save(out.filePath(QStringLiteral("results-tables%1.png").arg(suffix)));
    auto* pages = FormRes->findChild<QTabWidget*>(QStringLiteral("PageControlRes"));
    pages->setCurrentIndex(1);
    Settle();
    FormRes->grab().save(out.filePath(QStringLiteral("diagrams%1.png").arg(suffix)));
    if (auto* study = FormRes->findChild<StudyTab*>(QStringLiteral("TabSheetEstudo"))) {
        pages->setCurrentWidget(study);
        // Db, whose cone keeps its angle: the sample's typed bell is flatter than the checks allow, so a
        // study of L would show every length failing the bell's angle.
        study->findChild<QComboBox*>(QStringLiteral("ComboStudyVary"))->setCurrentText(QStringLiteral("Db"));
        study->refreshNow();
        Settle();
        FormRes->grab().save(out.filePath(QStringLiteral("study%1.png").arg(suffix)));
    }
    pages->setCurrentIndex(pages->count() - 1);
    Settle();
    FormRes->grab().save(out.filePath(QStringLiteral("checks%1.png").arg(suffix)));

    // Three load cases: the editor, then the envelope of the results and of the diagrams.
    std::vector<LoadCase> cases = FormDados->loadCases();
    cases.front().name = QStringLiteral("ELU-1");
    cases.push_back({QStringLiteral("ELU-2 vento x"), QStringLiteral("8000"), QStringLiteral("3500"),
                     QStringLiteral("90000")});
    cases.push_back(
        {QStringLiteral("ELS-1"), QStringLiteral("3000"), QStringLiteral("1200"), QStringLiteral("70000")});
    FormDados->setLoadCases(cases);
    FormDados->BitBtnCasosClick();
    Settle();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != FormDados && window != FormRes) {
            window->grab().save(out.filePath(QStringLiteral("load-cases%1.png").arg(suffix)));
            window->close();
        }
    }
    FormDados->BitBtnAvancarClick();
    FormRes->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    if (auto* selector = FormRes->findChild<QComboBox*>(QStringLiteral("ComboCaso"))) {
        selector->setCurrentIndex(selector->count() - 1);
        emit selector->activated(selector->count() - 1);
    }
    pages->setCurrentIndex(0);
    Settle();
    FormRes->grab().save(out.filePath(QStringLiteral("envelope%1.png").arg(suffix)));
    pages->setCurrentIndex(1);
    Settle();
    FormRes->grab().save(out.filePath(QStringLiteral("envelope-diagrams%1.png").arg(suffix)));

    if (argc > 3 && FormObra->openBuilding(QString::fromLocal8Bit(argv[3]))) {
        FormObra->show();
        FormObra->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        auto* tabs = FormObra->findChild<QTabWidget*>(QStringLiteral("TabsObra"));
        const char* names[] = {"building-pillars", "building-schedule", "building-site"};
        for (int tab = 0; tab < tabs->count() && tab < 3; ++tab) {
            tabs->setCurrentIndex(tab);
            Settle();
            FormObra->grab().save(
                out.filePath(QStringLiteral("%1%2.png").arg(QLatin1String(names[tab]), suffix)));
        }
    }
    return 0;
}

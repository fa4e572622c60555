#pragma once
// The building window: the pillars, the schedule of caissons and the site with its rules, and the
// building's commands. It holds the open building and its file; every edit re-checks the pillars at
// their caissons, and "Dimensionar" sizes them off the window's thread.

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

#include "document/building/building.h"
#include "document/building/building_sizing.h"
#include "document/building/schedule.h"

class FailingPillarsFilter;
class PillarsModel;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class SiteTab;
class SizingJob;

class BuildingWindow : public QWidget {
    Q_OBJECT
public:
    explicit BuildingWindow(QWidget* parent = nullptr);
    ~BuildingWindow() override;

    const Building& building() const { return m_building; }
    const QString& path() const { return m_path; }
    bool changed() const { return m_changed; }
    const Schedule& schedule() const { return m_schedule; }
    bool sizing() const { return m_job != nullptr; }

    // Shows `building` as the open one, read from `path` (empty: unnamed), with no changes.
    void showBuilding(Building building, const QString& path);
    // Opens a building file given without the open dialog (the command line, a drop, the data window's
    // "Abrir"), the save prompt first; false when it was not opened.
    bool openBuilding(const QString& path);
    // The building's save prompt (with a pillar of it changed in the data window, one question for both);
    // false when the user keeps the window open. `askForPillar` false: the data window has asked already.
    bool mayClose(bool askForPillar = true);
    // Starts a building, the save prompt first: on the data window's project, or on nothing.
    bool startBuilding(const Building& building);
    // The building with an edit made elsewhere (a pillar returned from the data window): unsaved changes.
    void setBuilding(Building building);

public slots:
    void BtnNovaClick();
    void BtnAbrirClick();
    bool BtnSalvarClick();
    bool BtnSalvarComoClick();
    void BtnImportarClick();
    void BtnAdicionarClick();
    void BtnDimensionarClick();
    void BtnCancelarClick();
    void BtnUniformizarClick();
    void BtnImprimirClick();
    void BtnExportarClick();

signals:
    void pillarOpened(std::size_t pillar);  // double-click or Enter on a pillar's row
    void sizingFinished();                  // "Dimensionar" ended, done or cancelled

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const QString& caption, const char* name);
    // Where the file dialogs start: the building's folder, else the open project's.
    QString folder() const;
    QString besideBuilding(const QString& name) const;
    // "Imprimir…" and "Exportar…" propose the building's name as a PDF beside it.
    QString schedulePdfName() const;
    bool saveChangesIfWanted();  // false: the pending command stops
    bool saveTo(const QString& path);
    void setChanged(bool changed);
    // The pillars checked again and every tab shown; `keepUnsolved` keeps the last sizing's "sem solução".
    void recheck(bool keepUnsolved = true);
    void showSchedule();  // the tabs from m_schedule
    void siteEdited();
    std::vector<std::size_t> chosenPillars() const;  // the selected rows, or every pillar not fixed
    void pillarSized(std::size_t pillar, const PillarSizing& sizing);
    void sizingDone();
    // Cancels a running sizing and returns once the pillars it finished are in the building.
    void stopSizing();
    void setSizingState(bool running);

    Building m_building;
    QString m_path;
    bool m_changed = false;
    Schedule m_schedule;
    BuildingSizingInputs m_inputs;        // the building's values as the sizing reads them
    std::vector<PillarSizing> m_sizings;  // every pillar checked at its caisson, or the last sizing's answer

    QTabWidget* m_tabs;
    PillarsModel* m_pillars;
    FailingPillarsFilter* m_filter;
    QTableView* m_pillarsView;
    QCheckBox* m_onlyFailing;
    QTableWidget* m_sheet = nullptr;  // made after the pillars' view, whose resizes come first
    SiteTab* m_site;
    QLabel* m_status;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    std::vector<QPushButton*> m_commands;

    // The running "Dimensionar": the pillars it sizes, in its order, and how many are done.
    std::unique_ptr<SizingJob> m_job;
    std::vector<std::size_t> m_jobPillars;
    std::size_t m_jobDone = 0;
};

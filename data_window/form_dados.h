#pragma once
// The data entry window, the program's main window: the twenty-one typed texts, the figure or the
// reference tables, the project commands and the analysis command "Avançar".

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "document/project/project_contents.h"

class LoadCasesEditor;
class QLineEdit;
namespace Ui {
class TFormDados;
}

class TFormDados : public QWidget {
    Q_OBJECT
public:
    explicit TFormDados(QWidget* parent = nullptr);
    ~TFormDados() override;

    // The 23 project fields in file order: the group boxes by creation order, then the results tab.
    QList<QLineEdit*> ProjectFields() const;
    // Each makes `path` the current project's file only when it succeeds: a file that could not be read
    // or written never becomes the target of a later save.
    bool SaveProjectFile(const QString& path);
    bool LoadProjectFile(const QString& path);
    // A project read elsewhere, shown as a project opened from `path`.
    void ShowProject(const ProjectContents& contents, const QString& path);
    // The project as typed: the fields' texts, the load cases (the first one's loads are the fields H, M
    // and N) and the blocks kept from the file.
    ProjectContents projectContents() const;
    // The load cases as typed, the first one's loads taken from the fields H, M and N.
    std::vector<LoadCase> loadCases() const;
    // Replaces the cases: the first one's loads go to the fields H, M and N. An edit of the project.
    void setLoadCases(const std::vector<LoadCase>& cases);
    // The design checks' limits of the project; setting different ones is an edit of the project.
    const CheckLimits& checkLimits() const { return m_checkLimits; }
    void setCheckLimits(const CheckLimits& limits);
    void ClearProject();
    // Opens a project given without the open dialog (a dropped file, the command line) as "Abrir..."
    // opens the one chosen in it, the save prompt first.
    void OpenProject(const QString& path);

    // A building's pillar `name` shown as a project under `title` ("P12 — predio.obra"), the save prompt
    // first; false when the user kept the project shown. While it is shown, "Salvar" asks whether to return
    // it to the building through `returnPillar` (which says whether it took it) or to save it as a project of
    // its own; a project saved, opened or started ends it.
    bool ShowPillar(const ProjectContents& contents, const QString& name, const QString& title,
                    std::function<bool(const ProjectContents&)> returnPillar);
    bool holdsPillar() const { return bool(m_returnPillar); }
    // The shown pillar back to its building, as "Salvar" answered "Sim" does; false when it was not taken.
    bool returnPillar();

    // The results window's recalculation writes these before it runs the analysis again.
    void setDimensionTexts(const QString& df, const QString& db, const QString& l);

signals:
    void checkLimitsChanged();  // a project opened or cleared, or an edit: the checks read them again
    // The cases may differ from what loadCases() gave before: an edit of them or of the fields H, M and
    // N, a project opened or a new one.
    void loadCasesChanged();

public slots:
    void BitBtnValClick();
    bool BitBtnSaveClick();
    void BitBtnOpenClick();
    void BitBtnNovoClick();
    void BitBtnAvancarClick();
    void BitBtnFimClick();
    void BtnImpFigClick();
    void BitBtnCasosClick();  // shows the load cases' editor

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void addBuildingButton();                           // "Nova obra...": a building on this project's site
    bool SaveChangesIfWanted(const QString& question);  // false: the pending command stops
    bool SaveBeforeDiscard();
    void openChosenFile(const QString& path);
    void setCaptions(const QString& caption);
    void focusNextField(QWidget* from);
    QList<QLineEdit*> dataFields() const;  // the 21 fields of this window
    void showCaseCount();

    std::unique_ptr<Ui::TFormDados> m_ui;
    // The cases beyond what the fields show: every name, and the loads of the second case on; the first
    // case's loads here are stale, the fields hold them.
    std::vector<LoadCase> m_loadCases{LoadCase{}};
    CheckLimits m_checkLimits;                // the design checks' limits of the project
    QPointer<LoadCasesEditor> m_casesEditor;  // made when first asked for
    bool m_settingCases = false;              // the fields H, M and N are being set from the cases
    QString m_pillarName;                     // the building's pillar shown
    std::function<bool(const ProjectContents&)> m_returnPillar;  // set while a building's pillar is shown
};

#pragma once
// The results window: the section and notable-values tables, the dimension grid that re-runs the
// analysis, the single-depth panel, the diagrams tab and the printed report.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/project/load_cases_block.h"
#include "engine/load_cases.h"

class StringGridModel;
class QLineEdit;
class QPainter;
class DiagramBox;
class StudyTab;
class CaseSelector;
class EnvelopeView;
class QLabel;
class ChecksTab;
struct LabelSizes;
namespace Ui {
class TFormRes;
}

class TFormRes : public QWidget {
    Q_OBJECT
public:
    explicit TFormRes(QWidget* parent = nullptr);
    ~TFormRes() override;

    StringGridModel& gridEsf() const { return *m_gridEsf; }
    StringGridModel& gridValNot() const { return *m_gridValNot; }
    StringGridModel& gridRecal() const { return *m_gridRecal; }
    QWidget* projectFieldContainer() const;  // TabSheetRes: holds EditNumSec and EditTadm
    QLineEdit* sectionCountEdit() const;
    QLineEdit* allowableStressEdit() const;
    // The "Estudo" tab, built on first need: the window's first show, or a call here.
    StudyTab& studyTab();
    // The "Verificações" tab after "Estudo", built with the window's layout on its first show or here.
    ChecksTab& checksTab();

    // What the data window's analysis does to this window.
    void showShortCaisson(const QString& df, const QString& db, const QString& l);
    void showNotShortCaisson();
    void showSolveFailure();
    void redrawDiagrams();
    // Repaints the diagram boxes on screen now, whenever what they show may have changed.
    void repaintDiagrams();
    // What a new project empties here.
    void clearForNewProject();

    // Solves every case: the eighteen texts with each case's loads. The selector lists the cases and
    // keeps its choice while it exists; a chosen case that did not solve gives way to the first case
    // that did. The profiles of every case are scanned only when the envelope needs them, so a project
    // of many cases opens its chosen case about as fast as a project of one.
    void solveLoadCases(const std::array<std::string, 18>& texts, std::vector<LoadCase> cases,
                        char decimalSeparator);
    // The case whose results the window shows (ShownCaseIndex): the one chosen, or under "Envoltória"
    // the first that solved; and its results, only after solveLoadCases.
    std::size_t shownIndex() const;
    const CaseResult& shownResult() const;
    CaseSelector& caseSelector() const { return *m_caseSelector; }
    EnvelopeView& envelopeView() const { return *m_envelopeView; }

public slots:
    void BtnCalcClick();
    void BtnCalcIndClick();
    void BtnRecalClick();
    void BitBtnVoltaClick();
    void BitBtnFimClick();
    void BitBtnImpressClick();
    void EditYChange();
    void TabSheetGrafShow();
    // The selector's choice: that case's state becomes the current solution and the window shows it.
    void ComboCasoChange(int choice);

public:
    // The diagrams tab: every box draws its own diagram (false: it drew nothing); the readout serves
    // the boxes and the tab.
    bool PaintBoxMPaint(DiagramBox& sender, QPainter& painter);
    void PaintBoxMMouseMove(QWidget* sender, const QPoint& position);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setResultControlsEnabled(bool enabled);
    // "Exibir Valores". Clicked, it says every time that the base is too small; run for an analysis or
    // a case chosen, it says so once per "Avançar", not again on every case looked at after.
    void showValues(bool clicked);
    void bringToFront();
    void StringGridRecalKeyPress();
    void EditNumSecChange(QObject* sender);
    void buildForScreen();
    void setupGrids();
    void freezeGrids();
    void setupDiagrams();
    void noticeNotShortOnce();
    const LabelSizes& labelSizes();
    // Empties the six readout fields of the diagrams: what they read belongs to a solution now gone.
    void clearReadouts();
    // Whether the current solution is one the checks may judge; the tab follows when it exists.
    void setChecksSolved(bool solved);
    // The load cases' parts of the window.
    void setupLoadCases();
    bool showsEnvelope() const;
    // The case's tables or the envelope's, as the selector chooses.
    void showChosenView();
    // The checks' tab shows the envelope of every case while it is chosen, else the current solution.
    void showChecksOfChoice();
    void fillEnvelope();
    // Every case scanned at the window's resolution, the envelope taken and the failures listed.
    void scanEveryCase();
    void listCases();
    bool paintEnvelope(DiagramBox& sender, QPainter& painter);
    void readEnvelope(QWidget* sender, const QPoint& position);
    // What a diagram shows at pixel row `row` of a box `height` high; nothing where it shows nothing.
    struct DiagramReading {
        Extended depth;
        Extended value;
    };
    using ReadDiagram = std::function<std::optional<DiagramReading>(Profile profile, int row, int height)>;
    // The reading under the pointer in the box `sender` in that box's pair of fields; the other pairs
    // emptied.
    void showReadout(QWidget* sender, const QPoint& position, const ReadDiagram& read);

    std::unique_ptr<Ui::TFormRes> m_ui;
    StringGridModel* m_gridEsf;
    StringGridModel* m_gridValNot;
    StringGridModel* m_gridRecal;
    StudyTab* m_studyTab = nullptr;
    ChecksTab* m_checksTab = nullptr;
    bool m_checksSolved = false;
    QWidget* m_studyPlaceholder = nullptr;  // holds the study's place among the tabs until it is built
    bool m_builtForScreen = false;          // what only a shown window needs is made
    bool m_notShortNoticed = false;         // "Não é Tubulão Curto..." already shown for this solution
    bool m_baseSuggested = false;  // "Sugerimos Aumentar a Base do Tubulão" said since the last analysis
    std::unique_ptr<LabelSizes> m_labelSizes;  // measured for the fit below
    std::pair<int, int> m_labelSizesFit;
    CaseSelector* m_caseSelector = nullptr;
    EnvelopeView* m_envelopeView = nullptr;
    QLabel* m_readoutCase = nullptr;  // the case that governs under the pointer in the envelope's diagrams
    std::vector<LoadCase> m_cases;
    std::vector<CaseResult> m_caseResults;
    bool m_casesScanned = false;  // the results hold every case's scans (else only their solutions)
    std::array<std::string, 18> m_caseTexts;
    std::vector<CaseLoads> m_caseLoads;
    char m_caseSeparator = ',';
    LoadEnvelope m_envelope;
    bool m_casesStale = false;  // a dimension was edited: no case's results hold until the next analysis
};

// The load cases in the results window: the selector above the tables, the case it chooses made the
// current solution and shown as a single case always was, and the envelope in the place of the tables
// and in the diagrams. The texts and the envelope's pixels come from document/; this file only wires.

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>

#include "data_window/document_state.h"
#include "document/case_choice.h"
#include "document/diagrams/envelope_diagram.h"
#include "document/number_format.h"
#include "document/report/load_case_texts.h"
#include "platform/dialogs.h"
#include "results_window/case_selector.h"
#include "results_window/checks_tab.h"
#include "results_window/diagram_box.h"
#include "results_window/envelope_view.h"
#include "results_window/form_res.h"
#include "results_window/results_state.h"
#include "results_window/string_grid.h"
#include "ui_form_res.h"

void TFormRes::setupLoadCases() {
    m_caseSelector = new CaseSelector(m_ui->PageControlRes);
    m_ui->PageControlRes->setCornerWidget(m_caseSelector, Qt::TopRightCorner);
    connect(m_caseSelector, &CaseSelector::chosen, this, &TFormRes::ComboCasoChange);
    m_envelopeView = new EnvelopeView(*m_ui->TabSheetRes, *m_ui->LabelTitleValNot);
    // Beside the buried-length heading, clear of the diagrams' captions.
    m_readoutCase = new QLabel(m_ui->TabSheetGraf);
    m_readoutCase->setObjectName(QStringLiteral("LabelCasoLeitura"));
    m_readoutCase->setGeometry(530, 4, 230, 16);
}

void TFormRes::solveLoadCases(const std::array<std::string, 18>& texts, std::vector<LoadCase> cases,
                              char decimalSeparator) {
    m_cases = std::move(cases);
    m_caseTexts = texts;
    m_caseLoads = EngineCaseLoads(m_cases);
    m_caseSeparator = decimalSeparator;
    m_baseSuggested = false;  // a new analysis: the first case shown with too small a base says so
    // Whether each case solves and is short does not depend on the scans: a scan of one step is all
    // that is asked here, and the chosen case's tables and diagrams scan it as they always did.
    LoadCaseOptions solutionsOnly;
    solutionsOnly.evaluation.scanSteps = 1;
    solutionsOnly.threads = 1;  // a few microseconds a case: starting threads would cost more
    m_caseResults = SolveLoadCases(m_caseTexts, m_caseLoads, m_caseSeparator, solutionsOnly);
    m_casesScanned = false;
    m_envelope = {};
    m_casesStale = false;
    listCases();
    m_caseSelector->choose(ChoiceAfterSolve(m_caseResults, m_caseSelector->choice()));
    if (showsEnvelope()) {
        scanEveryCase();
    }
}

void TFormRes::scanEveryCase() {
    if (m_casesScanned || m_caseResults.empty()) {
        return;
    }
    LoadCaseOptions options;
    options.evaluation.scanSteps = ScanSteps;
    m_caseResults = SolveLoadCases(m_caseTexts, m_caseLoads, m_caseSeparator, options);
    m_envelope = EnvelopeOf(m_caseResults);
    m_casesScanned = true;
    listCases();  // a case whose scans fail says so now
}

void TFormRes::listCases() {
    QStringList items;
    for (std::size_t i = 0; i < m_caseResults.size(); ++i) {
        // A failure of the scans is known only once the cases are scanned.
        const CaseFailure failure = m_caseResults[i].failure;
        items += CaseItemText(
            m_cases, i, failure == CaseFailure::Results && !m_casesScanned ? CaseFailure::None : failure);
    }
    m_caseSelector->setItems(items);
}

std::size_t TFormRes::shownIndex() const {
    return ShownCaseIndex(m_caseResults, m_caseSelector->choice());
}

const CaseResult& TFormRes::shownResult() const {
    return m_caseResults[shownIndex()];
}

bool TFormRes::showsEnvelope() const {
    return ShowsEnvelope(m_caseResults.size(), m_caseSelector->choice());
}

void TFormRes::ComboCasoChange(int choice) {
    if (m_caseResults.empty() || m_casesStale) {
        // Nothing solved holds: the choice waits for the next analysis, which shows it.
        showChosenView();
        return;
    }
    if (choice == CaseSelector::kEnvelope) {
        scanEveryCase();
    }
    const CaseResult& result = m_caseResults[ShownCaseIndex(m_caseResults, choice)];
    CurrentCaisson() = result.state;
    switch (result.failure) {
        case CaseFailure::Solve:
            showSolveFailure();
            // Where the volume of a case that solves is read.
            m_ui->StaticTextVol->setText(CaseFailureLine(result.failure));
            break;
        case CaseFailure::Long:
            showNotShortCaisson();
            break;
        case CaseFailure::None:
        case CaseFailure::Results:
            showShortCaisson(m_gridRecal->cell(1, 1), m_gridRecal->cell(1, 2), m_gridRecal->cell(1, 3));
            break;
    }
    showChosenView();
}

void TFormRes::showChosenView() {
    const bool envelope = showsEnvelope();
    for (QWidget* part :
         {static_cast<QWidget*>(m_ui->LabelTitleEsf), static_cast<QWidget*>(m_ui->StringGridEsf),
          static_cast<QWidget*>(m_ui->StaticTextVol), static_cast<QWidget*>(m_ui->LabelTitleValNot),
          static_cast<QWidget*>(m_ui->StringGridValNot)}) {
        if (part->isHidden() != envelope) {
            part->setVisible(!envelope);
        }
    }
    m_envelopeView->setVisible(envelope);
    m_readoutCase->clear();
    if (envelope) {
        fillEnvelope();
    }
    showChecksOfChoice();
}

void TFormRes::showChecksOfChoice() {
    if (m_checksTab == nullptr) {
        return;  // made later, it asks then
    }
    m_checksTab->setCaseKind(m_caseResults.empty() ? CaseKind::Service : shownResult().kind);
    if (!showsEnvelope() || m_casesStale) {
        m_checksTab->setEnvelope(nullptr, {});
        return;
    }
    scanEveryCase();  // the largest moments of every case
    QStringList names;
    for (std::size_t i = 0; i < m_cases.size(); ++i) {
        names += CaseDisplayName(m_cases, i);
    }
    m_checksTab->setEnvelope(&m_caseResults, names);
}

void TFormRes::fillEnvelope() {
    if (!showsEnvelope() || !SolutionValid) {
        m_envelopeView->clear();
        return;
    }
    scanEveryCase();
    const std::optional<Extended> tadm =
        ParseNumber(m_ui->EditTadm->text().toStdString(), DecimalSeparator());
    try {
        m_envelopeView->show(EnvelopeRows(m_cases, m_caseResults, m_envelope, tadm, ScanSteps));
    } catch (const ArithmeticFailure&) {
        // The governing cases scanned once already; a row that fails again is left out, as the
        // notable table leaves the cells after a failure.
        m_envelopeView->clear();
    }
}

bool TFormRes::paintEnvelope(DiagramBox& sender, QPainter& painter) {
    scanEveryCase();
    const EnvelopeDiagramGeometry geometry =
        ComputeEnvelopeDiagram(m_caseResults, sender.profile(), sender.size(), m_ui->PaintBoxM->size());
    if (geometry.upperColumns.empty()) {
        return false;
    }
    PaintEnvelopeDiagram(painter, geometry, sender.profile(), sender.palette().color(QPalette::Window));
    return true;
}

void TFormRes::readEnvelope(QWidget* sender, const QPoint& position) {
    QString caseText;
    const int momentBoxWidth = m_ui->PaintBoxM->width();
    showReadout(sender, position, [&](Profile profile, int row, int height) {
        // Of the upper and the lower envelope, the one drawn nearer the pointer.
        const std::optional<EnvelopeReading> reading =
            ReadEnvelope(m_caseResults, profile, position.x(), row, height, momentBoxWidth);
        if (!reading) {
            return std::optional<DiagramReading>();
        }
        caseText = ReadoutCaseText(m_cases, reading->point.caseIndex);
        return std::optional<DiagramReading>(DiagramReading{reading->depth, reading->point.value});
    });
    m_readoutCase->setText(caseText);
}

// "Exibir Valores" and "CALCULE": the section table, the notable values, the volume line and the values
// at a single depth, from the current solution. The texts come from result_cells; this file decides the
// order of the steps, the messages and where the focus goes.
#include <QLineEdit>

#include <exception>

#include "document/messages.h"
#include "document/number_format.h"
#include "document/report/result_cells.h"
#include "engine/caisson.h"
#include "engine/profiles.h"
#include "platform/dialogs.h"
#include "results_window/form_res.h"
#include "results_window/results_state.h"
#include "results_window/string_grid.h"
#include "ui_form_res.h"

namespace {

const QString kNotShortCaisson = QStringLiteral("Não É Tubulão Curto...");
const QString kTypeSectionCount = QStringLiteral("Por Favor,Digite na Caixa ao Lado,o Número de Seções...");
const QString kTypeAllowableStress = QStringLiteral(
    "Digite na Caixa da Direita, a Tensão Admissível do Solo,\rE Clique no Botão <Exibir Valores>");
const QString kCheckValues = CheckValuesMessage();
const QString kEnlargeBase = QStringLiteral("Sugerimos Aumentar a Base do Tubulão");
const QString kUnstable = QStringLiteral("SISTEMA INSTÁVEL...VEJA QUADRO DE VALORES NOTÁVEIS");
const QString kInvalidDepth = QStringLiteral("Profundidade Inválida Para O Cálculo Individual...");
const QString kCheckData = QStringLiteral("Verifique A Consistência Dos Dados...");

// A typed text that is not a number: handled like an arithmetic failure.
struct NotANumber : std::exception {};

void FillSectionTable(StringGridModel& grid, const CaissonState& state, std::uint16_t count) {
    grid.setSize(kSectionColumns, count + 2);
    StringGridBatch batch(grid);  // shows whatever was written, also when a depth fails
    const QStringList headings = SectionHeadings();
    for (int column = 0; column < kSectionColumns; ++column) {
        batch.setCell(column, 0, headings[column]);
    }
    for (unsigned i = 0; i <= count; ++i) {
        const int row = static_cast<int>(i) + 1;
        // The section number goes in before its depth, which fails for a count of 0; then one value
        // after the other, so a value that fails leaves those before it shown.
        batch.setCell(0, row, SectionIndexText(i));
        const Extended y = SectionDepth(state, i, count);
        for (int column = 1; column < kSectionColumns; ++column) {
            batch.setCell(column, row, SectionCellText(state, y, column));
        }
    }
}

void FillNotableValues(StringGridModel& grid, const CaissonState& state, Extended tadm, CaseKind kind) {
    const QStringList headings = NotableHeadings();
    for (int column = 0; column < kNotableColumns; ++column) {
        grid.setCell(column, 0, headings[column]);
    }
    for (int row = 1; row < kNotableRows; ++row) {
        // Cell by cell: a value that fails leaves the cells before it in the table.
        WriteNotableRow(
            state, row, tadm, ScanSteps,
            [&grid, row](int column, QString text) { grid.setCell(column, row, std::move(text)); }, kind);
    }
}

}  // namespace

void TFormRes::BtnCalcClick() {
    showValues(true);
}

void TFormRes::showValues(bool clicked) {
    const CaissonState& state = CurrentCaisson();
    Dialogs& dialogs = CurrentDialogs();
    try {
        if (!IsShortCaisson(state)) {
            dialogs.message(kNotShortCaisson);
            return;
        }
        if (m_ui->EditNumSec->text().isEmpty()) {
            dialogs.message(kTypeSectionCount);
            m_ui->EditNumSec->setFocus();
        } else {
            const std::optional<std::uint16_t> count = SectionCountFromText(m_ui->EditNumSec->text());
            if (!count) {
                throw NotANumber();
            }
            SectionCount = *count;
            FillSectionTable(*m_gridEsf, state, SectionCount);

            if (m_ui->EditTadm->text().isEmpty()) {
                dialogs.message(kTypeAllowableStress);
                m_ui->EditTadm->setFocus();
            } else {
                const std::optional<Extended> tadm =
                    ParseNumber(m_ui->EditTadm->text().toStdString(), DecimalSeparator());
                if (!tadm) {
                    throw NotANumber();
                }
                Tadm = *tadm;
                // The soil is judged under service loads only: a design case's base asks for nothing.
                const CaseKind kind = m_caseResults.empty() ? CaseKind::Service : shownResult().kind;
                FillNotableValues(*m_gridValNot, state, Tadm, kind);
                if (kind == CaseKind::Service && BaseStressTooHigh(state, Tadm) &&
                    (clicked || !m_baseSuggested)) {
                    m_baseSuggested = true;
                    dialogs.message(kEnlargeBase);
                }
            }
        }
        if (!m_ui->EditY->text().isEmpty()) {
            BtnCalcIndClick();  // reports its own failures
        }
        m_ui->StaticTextVol->setText(VolumeLine(state));
        if (WarnsUnstable(state, m_gridValNot->cell(kObservationColumn, kSafetyFactorRow))) {
            dialogs.message(kUnstable);
        }
    } catch (...) {
        // Cells written before the failure stay; nothing after it runs.
        dialogs.message(kCheckValues);
        m_ui->EditNumSec->setFocus();
    }
}

void TFormRes::BtnCalcIndClick() {
    const CaissonState& state = CurrentCaisson();
    if (!IsShortCaisson(state)) {
        return;
    }
    Dialogs& dialogs = CurrentDialogs();
    try {
        const std::optional<Extended> y = ParseNumber(m_ui->EditY->text().toStdString(), DecimalSeparator());
        if (!y) {
            throw NotANumber();
        }
        if (!DepthWithinShaft(state, *y)) {
            dialogs.message(kInvalidDepth);
            m_ui->EditY->clear();
            m_ui->EditY->setFocus();
            return;
        }
        // One field after the other, so a value that fails leaves the ones before it shown.
        m_ui->EditM->setText(ProfileText(state, Profile::Moment, *y));
        m_ui->EditV->setText(ProfileText(state, Profile::Shear, *y));
        m_ui->EditT->setText(ProfileText(state, Profile::Stress, *y));
    } catch (...) {
        dialogs.message(kCheckData);
        m_ui->EditY->setFocus();
    }
}

#include "results_window/envelope_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "results_window/grid_cell_delegate.h"
#include "results_window/string_grid.h"

namespace {

const QColor kTipColour(255, 255, 225);
const QColor kGridGrey(180, 186, 177);

}  // namespace

EnvelopeView::EnvelopeView(QWidget& page, const QLabel& titleLook)
    : QObject(&page),
      m_title(new QLabel(QStringLiteral("ENVOLTÓRIA DOS CASOS DE CARGA"), &page)),
      m_table(new QTableView(&page)),
      m_model(new StringGridModel(kEnvelopeColumns, kEnvelopeRows, this)) {
    // Where the two tables of a case are, as wide as the notable values so the single-depth panel
    // beside them stays clear; the title looks like theirs.
    m_title->setObjectName(QStringLiteral("LabelTitleEnvoltoria"));
    m_title->setGeometry(28, 48, 539, 20);
    m_title->setFont(titleLook.font());
    m_title->setPalette(titleLook.palette());
    m_title->setAutoFillBackground(titleLook.autoFillBackground());
    m_title->setFrameStyle(titleLook.frameStyle());
    m_title->setAlignment(titleLook.alignment());
    m_table->setObjectName(QStringLiteral("StringGridEnvoltoria"));
    m_table->setGeometry(28, 70, 539, 268);
    m_model->setColours(kTipColour, kGridGrey);
    // Case names and verdicts may be longer than their columns: a tip shows the whole of one.
    m_model->setTextTips(true);
    m_table->setModel(m_model);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setTabKeyNavigation(false);
    InstallCellDrawing(*m_table, GridKind::Fitted);
    m_table->setWordWrap(false);  // a text too long for its cell is shortened on one line, never wrapped
    // Every column as wide as its texts, the case's name in what is left: a long name is shortened
    // (its tip holds it whole) rather than pushing the observations out of sight.
    QHeaderView& columns = *m_table->horizontalHeader();
    columns.setSectionResizeMode(QHeaderView::ResizeToContents);
    columns.setSectionResizeMode(kEnvelopeCaseColumn, QHeaderView::Stretch);
    m_title->hide();
    m_table->hide();
}

void EnvelopeView::setVisible(bool visible) {
    m_visible = visible;
    m_title->setVisible(visible);
    m_table->setVisible(visible);
}

bool EnvelopeView::isVisible() const {
    return m_visible;
}

void EnvelopeView::show(const std::vector<EnvelopeRow>& rows) {
    StringGridBatch batch(*m_model);
    for (int r = 0; r < kEnvelopeRows; ++r) {
        for (int c = 0; c < kEnvelopeColumns; ++c) {
            batch.setCell(c, r, r < int(rows.size()) ? rows[r][c] : QString());
        }
    }
}

void EnvelopeView::clear() {
    m_model->clearAll();
}

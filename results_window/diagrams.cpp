// The diagrams tab of the results window: the buried-length heading, the three diagram boxes and the
// readout under the pointer. The pixels and labels come from diagram_geometry, the drawing from
// diagram_painter; this file only wires them to the window's state and events.

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

#include "data_window/document_state.h"
#include "document/diagrams/diagram_geometry.h"
#include "document/diagrams/diagram_painter.h"
#include "document/number_format.h"
#include "engine/caisson.h"
#include "engine/constants.h"
#include "engine/profiles.h"
#include "platform/dialogs.h"
#include "platform/screen_fit.h"
#include "results_window/diagram_box.h"
#include "results_window/form_res.h"
#include "results_window/results_state.h"
#include "ui_form_res.h"

namespace {

// Hands the mouse moves over the tab itself to the readout. Moves over the panels' borders, the
// labels and the other controls stop at those children, which do not track the mouse.
class TabMouseMoves : public QObject {
public:
    TabMouseMoves(QObject* parent, std::function<void(const QPoint&)> moved)
        : QObject(parent), m_moved(std::move(moved)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            m_moved(static_cast<QMouseEvent*>(event)->position().toPoint());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QPoint&)> m_moved;
};

}  // namespace

void TFormRes::setupDiagrams() {
    const struct {
        DiagramBox* box;
        Profile profile;
    } boxes[] = {{m_ui->PaintBoxM, Profile::Moment},
                 {m_ui->PaintBoxV, Profile::Shear},
                 {m_ui->PaintBoxT, Profile::Stress}};
    for (const auto& b : boxes) {
        b.box->setProfile(b.profile);
        b.box->setPaintHandler(
            [this](DiagramBox& box, QPainter& painter) { return PaintBoxMPaint(box, painter); });
        connect(b.box, &DiagramBox::mouseMoved, this,
                [this, box = b.box](const QPoint& position) { PaintBoxMMouseMove(box, position); });
    }
    // Captions are drawn beneath the panels, as plain labels always were beneath windowed controls: the
    // captions under the diagrams reach two pixel rows into their panels, and stacked above they would
    // also be repainted with every repaint of a diagram.
    for (QLabel* caption : m_ui->TabSheetGraf->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        caption->lower();
    }
    m_ui->TabSheetGraf->setMouseTracking(true);
    m_ui->TabSheetGraf->installEventFilter(new TabMouseMoves(
        this, [this](const QPoint& position) { PaintBoxMMouseMove(m_ui->TabSheetGraf, position); }));
}

void TFormRes::TabSheetGrafShow() {
    m_ui->LabelL->setText(BuriedLengthHeading(CurrentCaisson().input.L));
}

void TFormRes::redrawDiagrams() {
    // A new solution: a fresh heading, whole new diagrams, no readout of the old one (which "Imprimir"
    // would otherwise put on paper beside the new diagrams), and the right to say once that it is not short.
    m_notShortNoticed = false;
    clearReadouts();
    TabSheetGrafShow();
    repaintDiagrams();
}

void TFormRes::repaintDiagrams() {
    for (DiagramBox* box : {m_ui->PaintBoxM, m_ui->PaintBoxV, m_ui->PaintBoxT}) {
        if (box->isVisible()) {
            box->repaint();
        } else {
            box->update();
        }
    }
}

bool TFormRes::PaintBoxMPaint(DiagramBox& sender, QPainter& painter) {
    if (!SolutionValid) {
        return false;  // the panel's plain colour shows
    }
    if (!IsShortCaisson()) {
        noticeNotShortOnce();
        return false;
    }
    try {
        if (showsEnvelope()) {
            return paintEnvelope(sender, painter);
        }
        const DiagramGeometry geometry = ComputeDiagram(CurrentCaisson(), sender.profile(), sender.size(),
                                                        m_ui->PaintBoxM->size(), ScanSteps, labelSizes());
        // The box has no colour of its own: it paints in the colour of the panel around it.
        PaintDiagram(painter, geometry, sender.profile(), sender.palette().color(QPalette::Window));
        return true;
    } catch (const ArithmeticFailure&) {
        return false;  // only a box without height (or a solution without length) gets here: blank
    }
}

const LabelSizes& TFormRes::labelSizes() {
    // The labels grow with the window's fit, as every other text of the window does.
    const FitScale fit = CurrentFitScale(*this);
    if (!m_labelSizes || m_labelSizesFit != std::make_pair(fit.numerator, fit.denominator)) {
        m_labelSizes = std::make_unique<LabelSizes>(MeasuredLabelSizes(fit.numerator, fit.denominator));
        m_labelSizesFit = {fit.numerator, fit.denominator};
    }
    return *m_labelSizes;
}

void TFormRes::clearReadouts() {
    for (QLineEdit* field :
         {m_ui->EditYm, m_ui->EditMy, m_ui->EditYv, m_ui->EditVy, m_ui->EditYt, m_ui->EditTy}) {
        field->clear();
    }
    if (m_readoutCase != nullptr) {
        m_readoutCase->clear();
    }
}

void TFormRes::noticeNotShortOnce() {
    if (m_notShortNoticed) {
        return;
    }
    m_notShortNoticed = true;
    // Shown after the paint event rather than inside it: a modal box there would run its event loop
    // while the window is still being painted.
    QMetaObject::invokeMethod(
        this, [] { CurrentDialogs().message(QStringLiteral("Não é Tubulão Curto...")); },
        Qt::QueuedConnection);
}

void TFormRes::PaintBoxMMouseMove(QWidget* sender, const QPoint& position) {
    if (!IsShortCaisson()) {
        return;
    }
    if (showsEnvelope()) {
        readEnvelope(sender, position);
        return;
    }
    showReadout(sender, position, [](Profile profile, int row, int height) -> std::optional<DiagramReading> {
        const CaissonState& state = CurrentCaisson();
        const Extended y = RowDepth(state, row, height);
        return DiagramReading{y, ProfileAt(state, profile, y)};
    });
}

void TFormRes::showReadout(QWidget* sender, const QPoint& position, const ReadDiagram& read) {
    const struct {
        DiagramBox* box;
        QLineEdit* depth;
        QLineEdit* value;
    } readouts[] = {{m_ui->PaintBoxM, m_ui->EditYm, m_ui->EditMy},
                    {m_ui->PaintBoxV, m_ui->EditYv, m_ui->EditVy},
                    {m_ui->PaintBoxT, m_ui->EditYt, m_ui->EditTy}};
    for (const auto& r : readouts) {
        QString depthText;
        QString valueText;
        if (sender == r.box) {
            try {
                if (const std::optional<DiagramReading> reading =
                        read(r.box->profile(), position.y(), r.box->height())) {
                    depthText = FormatDiagram(reading->depth);
                    valueText = FormatDiagram(r.box->profile() == Profile::Stress
                                                  ? reading->value / kSquareCentimetresPerSquareMetre
                                                  : reading->value);
                }
            } catch (const ArithmeticFailure&) {
                // Nothing to read off a box without height: the pair stays empty.
            }
        }
        r.depth->setText(depthText);
        r.value->setText(valueText);
    }
}

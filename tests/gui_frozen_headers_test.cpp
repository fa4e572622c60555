// The fixed row and column of the scrolling grids stay in place: on a grid of their own (shared widths,
// growth from the headings drawn, keys and clicks that keep the current cell in sight, the wheel), and in
// the results window (the section table scrolled to its end, a notable-values border dragged in the
// heading row).

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <memory>

#include "platform/screen_fit.h"
#include "results_window/column_sizer.h"
#include "results_window/frozen_headers.h"
#include "results_window/grid_cell_delegate.h"
#include "results_window/string_grid.h"
#include "support/forms_fixture.h"

namespace {

const QColor kGridGrey(180, 186, 177);

// Presses at one point of a widget, drags by dx and releases, as a hand on the mouse would.
void Drag(QWidget* widget, QPoint from, int dx) {
    auto send = [widget](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
}

int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    return dark;
}

// A read-only grid like the section table: five columns of 60 pixels, 200 rows of 24, narrower and
// shorter than its contents.
class FrozenGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = std::make_unique<StringGridModel>(5, 200);
        model->setColours(Qt::white, Qt::gray);
        for (int c = 0; c < 5; ++c) {
            model->setCell(c, 0, QStringLiteral("H%1").arg(c));
        }
        for (int r = 1; r < 200; ++r) {
            model->setCell(0, r, QString::number(r));
        }
        view = std::make_unique<QTableView>();
        view->setModel(model.get());
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        InstallCellDrawing(*view, GridKind::ReadOnly);
        for (int c = 0; c < 5; ++c) {
            view->setColumnWidth(c, 60);
        }
        view->resize(250, 130);
        frozen = &FreezeFixedCells(*view);
        view->show();
        view->grab();
    }
    QScrollBar& across() { return *view->horizontalScrollBar(); }
    QScrollBar& down() { return *view->verticalScrollBar(); }

    std::unique_ptr<StringGridModel> model;
    std::unique_ptr<QTableView> view;
    FrozenHeaders* frozen = nullptr;
};

TEST_F(FrozenGridTest, WidthsAreSharedAndHeadingsInSightStillWidenTheirColumn) {
    view->setColumnWidth(2, 130);
    view->setColumnWidth(0, 80);
    for (QTableView* part : frozen->parts()) {
        EXPECT_EQ(part->columnWidth(2), 130) << part->objectName().toStdString();
        EXPECT_EQ(part->rowHeight(0), 24) << part->objectName().toStdString();
    }
    EXPECT_EQ(frozen->fixedColumn().width(), 80);
    EXPECT_EQ(frozen->corner().size(), QSize(80, 24));
    EXPECT_EQ(frozen->fixedRow().width(), view->viewport()->width());

    // A border dragged in the fixed row sizes the grid and every part.
    new ColumnSizer(frozen->fixedRow());
    QWidget* rowViewport = frozen->fixedRow().viewport();
    const int border = frozen->fixedRow().columnViewportPosition(1) + frozen->fixedRow().columnWidth(1);
    Drag(rowViewport, QPoint(border - 1, 10), 40);
    EXPECT_EQ(view->columnWidth(1), 100);
    for (QTableView* part : frozen->parts()) {
        EXPECT_EQ(part->columnWidth(1), 100) << part->objectName().toStdString();
    }

    // With the grid scrolled down, only the fixed row still draws the headings; a long one widens its
    // column all the same.
    QApplication::processEvents();  // the scroll ranges for the new widths
    view->scrollTo(model->index(199, 3));
    ASSERT_LT(view->rowViewportPosition(0), 0);
    const QString heading = QStringLiteral("a heading far wider than its column");
    model->setCell(3, 0, heading);
    view->grab();
    const int grown = view->fontMetrics().horizontalAdvance(heading) + 5;
    EXPECT_EQ(view->columnWidth(3), grown);
    EXPECT_EQ(frozen->fixedRow().columnWidth(3), grown);
}

TEST_F(FrozenGridTest, KeysAndClicksKeepTheCurrentCellInSight) {
    view->setFocus();
    down().setValue(50);  // row 50 lies under the fixed row, row 51 just below it
    view->setCurrentIndex(model->index(51, 2));
    ASSERT_EQ(down().value(), 50);
    QTest::keyClick(view.get(), Qt::Key_Up);
    EXPECT_EQ(view->currentIndex(), model->index(50, 2));
    EXPECT_GE(view->rowViewportPosition(50), view->rowHeight(0));

    across().setValue(across().maximum());
    ASSERT_GT(across().value(), 0);
    view->setCurrentIndex(model->index(50, 4));
    QTest::keyClick(view.get(), Qt::Key_Left);
    QTest::keyClick(view.get(), Qt::Key_Left);
    EXPECT_EQ(view->currentIndex(), model->index(50, 2));
    EXPECT_GE(view->columnViewportPosition(2), view->columnWidth(0));

    // A click on a heading selects it where it is shown, without the table jumping to its top; one on
    // the first column does not jump to the left.
    const int acrossBefore = across().value();
    const int downBefore = down().value();
    FixedCellsView& row = frozen->fixedRow();
    QTest::mouseClick(row.viewport(), Qt::LeftButton, {}, row.visualRect(model->index(0, 3)).center());
    EXPECT_EQ(view->currentIndex(), model->index(0, 3));
    EXPECT_TRUE(view->selectionModel()->isSelected(model->index(0, 3)));
    EXPECT_EQ(down().value(), downBefore);
    FixedCellsView& column = frozen->fixedColumn();
    const QModelIndex number = model->index(downBefore + 2, 0);
    QTest::mouseClick(column.viewport(), Qt::LeftButton, {}, column.visualRect(number).center());
    EXPECT_EQ(view->currentIndex(), number);
    EXPECT_EQ(across().value(), acrossBefore);
    EXPECT_EQ(down().value(), downBefore);

    // The wheel turned over the first column scrolls the table.
    QWidget* wheelTarget = column.viewport();
    const QPointF at(10, 60);
    QWheelEvent wheel(at, wheelTarget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(wheelTarget, &wheel);
    EXPECT_GT(down().value(), downBefore);
    EXPECT_EQ(column.visualRect(model->index(down().value(), 0)).top(), 0);
}

// ---- In the results window.

class FrozenTablesTest : public FormsTest {
protected:
    QTableView* part(QTableView* grid, const char* suffix) {
        return Find<QTableView>(grid, (grid->objectName() + QLatin1String(suffix)).toLatin1().constData());
    }
};

// The results window is made at start and first shown after an analysis: its grids' fixed parts, its
// fit to the screen and its study wait for that show, also past the start's first event loop.
TEST_F(FrozenTablesTest, ResultsWindowMakesItsFixedPartsAndItsFitAtItsFirstShow) {
    auto window = std::make_unique<TFormRes>();
    QApplication::processEvents();
    auto* sections = Find<QTableView>(window.get(), "StringGridEsf");
    EXPECT_EQ(sections->findChild<QTableView*>(QStringLiteral("StringGridEsfFixedRow")), nullptr);
    EXPECT_EQ(CurrentFitScale(*window), FitScale{});
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("TabSheetEstudo")), nullptr);
    // The dimension grid takes typing from the start, as the data window may write to it.
    auto* dimensions = Find<QTableView>(window.get(), "StringGridRecal");
    EXPECT_EQ(window->gridRecal().cell(0, 1), QStringLiteral("Df( m )"));
    EXPECT_NE(dimensions->indexWidget(window->gridRecal().index(1, 1)), nullptr);

    window->show();
    QApplication::processEvents();
    EXPECT_NE(part(sections, "FixedRow"), nullptr);
    EXPECT_NE(CurrentFitScale(*window), FitScale{});
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("TabSheetEstudo")), nullptr);
    window->hide();
}

TEST_F(FrozenTablesTest, SectionTableScrolledToItsEndKeepsHeadingsAndSectionNumbers) {
    ResultsField("EditNumSec")->setText(QStringLiteral("65"));
    ResultsField("EditTadm")->setText(QStringLiteral("4"));
    TypeBelledCaisson();
    FormDados->BitBtnAvancarClick();
    ASSERT_TRUE(FormRes->isVisible());
    QTableView* grid = Find<QTableView>(FormRes, "StringGridEsf");
    ASSERT_EQ(grid->model(), &FormRes->gridEsf());
    ASSERT_EQ(FormRes->gridEsf().rowCount(), 67);
    QTableView* row = part(grid, "FixedRow");
    QTableView* column = part(grid, "FixedColumn");
    QTableView* corner = part(grid, "FixedCorner");
    ASSERT_TRUE(row && column && corner);

    grid->setColumnWidth(4, 400);  // wider than the grid, so there is something to scroll to the right
    for (QTableView* p : {row, column, corner}) {
        EXPECT_EQ(p->columnWidth(4), 400) << p->objectName().toStdString();
    }
    const QImage start = grid->grab().toImage();
    grid->scrollToBottom();
    const QImage scrolledDown = grid->grab().toImage();
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    const QImage end = grid->grab().toImage();
    // The grid's own first row and column have scrolled away.
    ASSERT_LT(grid->rowViewportPosition(0), 0);
    ASSERT_LT(grid->columnViewportPosition(0), 0);

    const QRect area = grid->viewport()->geometry();
    EXPECT_EQ(row->geometry(), QRect(area.topLeft(), QSize(area.width(), grid->rowHeight(0))));
    EXPECT_EQ(column->geometry(), QRect(area.topLeft(), QSize(grid->columnWidth(0), area.height())));
    EXPECT_EQ(corner->geometry(), QRect(area.topLeft(), QSize(grid->columnWidth(0), grid->rowHeight(0))));
    for (QTableView* p : {row, column, corner}) {
        EXPECT_TRUE(p->isVisible()) << p->objectName().toStdString();
    }
    const StringGridModel& sections = FormRes->gridEsf();
    for (int c = 0; c < sections.columnCount(); ++c) {
        const QRect heading = row->visualRect(sections.index(0, c));
        EXPECT_EQ(heading.top(), 0) << c;
        EXPECT_EQ(heading.left(), grid->columnViewportPosition(c)) << c;
    }
    EXPECT_EQ(corner->visualRect(sections.index(0, 0)).topLeft(), QPoint(0, 0));
    EXPECT_EQ(column->visualRect(sections.index(66, 0)).top(), grid->rowViewportPosition(66));
    EXPECT_EQ(column->visualRect(sections.index(66, 0)).left(), 0);

    // On screen: the heading row as it was before scrolling down, the first column as it was before
    // scrolling right, the corner as at the start; every heading in sight on grid grey, with its text.
    EXPECT_EQ(scrolledDown.copy(row->geometry()), start.copy(row->geometry()));
    EXPECT_EQ(end.copy(column->geometry()), scrolledDown.copy(column->geometry()));
    EXPECT_EQ(end.copy(corner->geometry()), start.copy(corner->geometry()));
    EXPECT_GT(DarkPixels(start.copy(row->geometry())), 0);
    for (int c = 0; c < sections.columnCount(); ++c) {
        const int x = area.left() + std::max(grid->columnViewportPosition(c), 0) + 2;
        if (x < area.right()) {
            EXPECT_EQ(QColor(end.pixel(x, area.top() + 2)), kGridGrey) << c;
        }
    }
    EXPECT_GT(DarkPixels(end.copy(QRect(area.left() + grid->columnViewportPosition(4), area.top(),
                                        grid->columnWidth(4), grid->rowHeight(0)))),
              0);
}

TEST_F(FrozenTablesTest, NotableBorderDraggedInTheHeadingRowSizesEveryPart) {
    ResultsField("EditNumSec")->setText(QStringLiteral("2"));
    ResultsField("EditTadm")->setText(QStringLiteral("4"));
    TypeBelledCaisson();
    FormDados->BitBtnAvancarClick();
    QTableView* grid = Find<QTableView>(FormRes, "StringGridValNot");
    QTableView* row = part(grid, "FixedRow");
    ASSERT_NE(row, nullptr);
    grid->grab();
    const int width = grid->columnWidth(1);
    const int border = row->columnViewportPosition(1) + width;
    Drag(row->viewport(), QPoint(border - 1, 10), 40);
    EXPECT_EQ(grid->columnWidth(1), width + 40);
    for (const char* suffix : {"FixedRow", "FixedColumn", "FixedCorner"}) {
        EXPECT_EQ(part(grid, suffix)->columnWidth(1), width + 40) << suffix;
    }
    // A click on a heading gives the focus, and so the keys, to the grid.
    ResultsField("EditY")->setFocus();
    QTest::mouseClick(row->viewport(), Qt::LeftButton, {},
                      row->visualRect(FormRes->gridValNot().index(0, 2)).center());
    EXPECT_EQ(FormRes->focusWidget(), grid);
    EXPECT_EQ(grid->currentIndex(), FormRes->gridValNot().index(0, 2));

    // The section table keeps its borders fixed: the user does not size it.
    QTableView* sections = Find<QTableView>(FormRes, "StringGridEsf");
    QTableView* sectionsRow = part(sections, "FixedRow");
    const int sectionWidth = sections->columnWidth(1);
    Drag(sectionsRow->viewport(), QPoint(sectionsRow->columnViewportPosition(1) + sectionWidth - 1, 10), 40);
    EXPECT_EQ(sections->columnWidth(1), sectionWidth);
}

}  // namespace

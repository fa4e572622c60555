// Drawing the grids' cells and sizing their columns, on grids of their own: centred texts, columns that
// grow from the cells drawn and never narrow, the editable grid's exceptions, and dragging a border.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

#include <vector>

#include "results_window/column_sizer.h"
#include "results_window/column_widths.h"
#include "results_window/grid_cell_delegate.h"
#include "results_window/string_grid.h"

namespace {

// Checks the arithmetic behind the grids' cells and then the same rules on a live QTableView. The
// CellGeometry tests run tables of cases through plain functions for centring, growing, sharing
// widths and finding a border. The GridDrawingTest cases call make first, fill the model and then
// grab the viewport, because it is painting a cell that widens its column. Expected widths there
// are the text's width in the view's font plus 5, and ink finds where the text was really drawn.
TEST(CellGeometry, CentredTextLeft) {
    const struct {
        int left, right, width, expected;
    } cases[] = {
        {0, 100, 40, 30}, {0, 101, 40, 30}, {10, 55, 20, 22}, {0, 100, 41, 30}, {0, 20, 60, -20},
    };
    // The middle and half the text are truncated separately: for 0, 100 and 41 that is 50 - 20 =
    // 30, where halving the 59 left over would give 29. A text wider than its cell starts left of
    // it, as 10 - 30 = -20.
    for (const auto& c : cases) {
        EXPECT_EQ(CentredTextLeft(c.left, c.right, c.width), c.expected)
            << c.left << " " << c.right << " " << c.width;
    }
}

// A column needs its text plus 5 pixels: 52 + 5 just fits in 57, while 53 + 5 makes it 58. An
// empty text still needs 5, which shows only in a column narrower than that.
TEST(CellGeometry, ColumnsOnlyGrow) {
    const struct {
        int column, text, expected;
    } cases[] = {{57, 52, 57}, {57, 51, 57}, {57, 53, 58}, {100, 0, 100}, {0, 0, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(GrownColumnWidth(c.column, c.text), c.expected) << c.column << " " << c.text;
    }
}

// The last two numbers of a case are the room and the index of the column that takes any surplus,
// with -1 for none. In the first case 100 of 130 are needed, so column 2 gets 20 + 30 = 50. The
// least widths win over the room: 45 pixels are handed out where there are only 20.
TEST(CellGeometry, ColumnsShareTheTablesWidth) {
    const struct {
        const char* what;
        std::vector<int> needed, least;
        int room, spare;
        std::vector<int> expected;
    } cases[] = {
        {"room to spare goes to one column", {50, 30, 20}, {10, 30, 5}, 130, 2, {50, 30, 50}},
        {"exactly the room", {50, 30, 20}, {10, 30, 5}, 100, 2, {50, 30, 20}},
        // 25 missing, 40 + 15 could give: 18 and 6 by proportion (truncated), the last pixel from the first.
        {"the narrowing columns give in proportion", {50, 30, 20}, {10, 30, 5}, 75, 2, {31, 30, 14}},
        {"down to their least and no further", {50, 30, 20}, {10, 30, 5}, 20, 2, {10, 30, 5}},
        {"columns that may not narrow stay whole", {40, 60}, {40, 60}, 80, 0, {40, 60}},
        {"no spare column", {10, 10}, {10, 10}, 50, -1, {10, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShareColumnWidths(c.needed, c.least, c.room, c.spare), c.expected) << c.what;
    }
}

// A border is caught from up to 3 pixels on either side, so 42 and 48 reach the one at 45 but 41
// and 49 give -1. Where two are in reach the nearer wins: 103 is 1 from 102 and 2 from 105, 104
// the other way round.
TEST(CellGeometry, BorderWithinReach) {
    const std::vector<int> edges = {45, 102, 105, 300};
    const struct {
        int x, column;
    } cases[] = {{45, 0},  {42, 0},  {48, 0},  {41, -1},  {49, -1}, {101, 1},
                 {103, 1}, {104, 2}, {108, 2}, {200, -1}, {303, 3}, {304, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColumnBorderAt(edges, c.x), c.column) << c.x;
    }
}

// A grid like the results window's: 24-pixel rows, white cells, grey fixed cells.
class GridDrawingTest : public ::testing::Test {
protected:
    // Call it once at the start of a test, before the model or view is touched. With the headers
    // hidden, row 0 and column 0 of the model serve as the fixed cells and the first cell starts
    // at the viewport's corner.
    void make(GridKind kind, int columns, int rows) {
        model = std::make_unique<StringGridModel>(columns, rows);
        model->setColours(Qt::white, Qt::gray);
        view = std::make_unique<QTableView>();
        view->setModel(model.get());
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        InstallCellDrawing(*view, kind);
        // A known starting width, which the tests compare with to tell a column that grew from one
        // that did not.
        for (int c = 0; c < columns; ++c) {
            view->setColumnWidth(c, 60);
        }
        // Four rows of 24 fit in this height, so one grab draws them all; a long grid has to be
        // scrolled.
        view->resize(400, 130);
        view->show();
    }
    int textWidth(const QString& text) const { return view->fontMetrics().horizontalAdvance(text); }
    // Leftmost and rightmost columns of dark pixels inside a cell, in cell coordinates.
    std::pair<int, int> ink(int column, int row) {
        const QRect cell(view->columnViewportPosition(column), view->rowViewportPosition(row),
                         view->columnWidth(column), view->rowHeight(row));
        // Only the cell's rectangle is grabbed, so x in the image counts from the cell's left
        // edge. Its position is read afresh, as an earlier column may have grown.
        const QImage image = view->viewport()->grab(cell).toImage();
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                // Qt::gray is about 160, well above this limit, so the ground of a fixed cell does
                // not count as ink.
                if (qGray(image.pixel(x, y)) < 100) {
                    first = first < 0 ? x : first;
                    last = x;
                    // One dark pixel is enough for this column of pixels. A cell without any
                    // leaves both ends at -1, which callers check before using them.
                    break;
                }
            }
        }
        return {first, last};
    }

    // Declared before the view so that it is destroyed after it: the view holds only a plain
    // pointer to the model.
    std::unique_ptr<StringGridModel> model;
    std::unique_ptr<QTableView> view;
};

TEST_F(GridDrawingTest, ReadOnlyCellsAreCentredAndWidenTheirColumn) {
    make(GridKind::ReadOnly, 3, 4);
    model->setCell(1, 1, QStringLiteral("WW"));
    model->setCell(0, 0, QStringLiteral("a fixed heading wider than sixty"));
    view->viewport()->grab();
    EXPECT_EQ(view->rowHeight(1), 24);
    EXPECT_EQ(view->columnWidth(0), textWidth(model->cell(0, 0)) + 5);  // fixed cells widen too
    EXPECT_EQ(view->columnWidth(1), 60);
    const auto [first, last] = ink(1, 1);
    ASSERT_GE(first, 0);
    // The middle of a 60-pixel cell, with 2 pixels of play for rounding and the blank margins of
    // the letters.
    EXPECT_NEAR((first + last) / 2.0, 30, 2.0);
}

TEST_F(GridDrawingTest, ColumnsNeverNarrowAgain) {
    make(GridKind::ReadOnly, 3, 4);
    const QString wide = QStringLiteral("1.000.000.000.000.000,00");
    model->setCell(2, 2, wide);
    view->viewport()->grab();
    EXPECT_EQ(view->columnWidth(2), textWidth(wide) + 5);
    model->clearAll();
    model->setCell(2, 1, QStringLiteral("1"));
    // The second painting gives the column its chance to shrink to the short text; without it the
    // check would prove nothing.
    view->viewport()->grab();
    EXPECT_EQ(view->columnWidth(2), textWidth(wide) + 5);
}

TEST_F(GridDrawingTest, OnlyCellsDrawnWidenTheirColumn) {
    make(GridKind::ReadOnly, 2, 5000);
    const QString wide = QStringLiteral("a text far wider than the column");
    // The last row, some 120000 pixels down in a view 130 high.
    model->setCell(1, 4999, wide);
    view->viewport()->grab();
    EXPECT_EQ(view->columnWidth(1), 60);  // the last row has not been on screen yet
    view->scrollToBottom();
    view->viewport()->grab();
    EXPECT_EQ(view->columnWidth(1), textWidth(wide) + 5);
}

// The label in column 0 would need more than 60 pixels but leaves its width alone, while the
// editable column still grows by the usual text plus 5.
TEST_F(GridDrawingTest, EditableGridKeepsFixedColumnsAndLeftAlignsItsCells) {
    make(GridKind::Editable, 2, 4);
    model->setCell(0, 1, QStringLiteral("a fixed label wider than sixty"));
    model->setCell(1, 2, QStringLiteral("WW"));
    view->viewport()->grab();
    EXPECT_EQ(view->columnWidth(0), 60);
    const auto [first, last] = ink(1, 2);
    ASSERT_GE(first, 0);
    // Centred in 60 pixels, a text up to 40 wide would start at 10 or later.
    EXPECT_LT(first, 10);
    model->setCell(1, 3, QStringLiteral("an edited value wider than sixty"));
    view->viewport()->grab();
    EXPECT_EQ(view->columnWidth(1), textWidth(model->cell(1, 3)) + 5);
}

TEST_F(GridDrawingTest, EditorsHandEveryChangeToTheGrid) {
    make(GridKind::Editable, 2, 4);
    model->setEditableColumn(1);
    model->setCell(1, 1, QStringLiteral("1,2"));
    view->openPersistentEditor(model->index(1, 1));
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(model->index(1, 1)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("1,2"));
    // Puts the cursor at the end with nothing selected, so the typed 5 is appended to give 1,25
    // and does not replace the text. No Enter or loss of focus follows: the key alone must reach
    // the model.
    editor->end(false);
    QTest::keyClick(editor, Qt::Key_5);
    EXPECT_EQ(model->cell(1, 1), QStringLiteral("1,25"));
    model->setCell(1, 1, QStringLiteral("3"));  // the program writes the cell: the editor follows
    EXPECT_EQ(editor->text(), QStringLiteral("3"));
}

// The events go straight to the viewport at height 30, inside row 1. The pointer has to come near
// a border before the press, as it would by hand, and 90 is 30 pixels from the nearest one.
TEST_F(GridDrawingTest, DraggingABorderSetsTheWidth) {
    make(GridKind::ReadOnly, 3, 4);
    new ColumnSizer(*view);
    QWidget* viewport = view->viewport();
    auto send = [viewport](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF at(x, 30);
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseMove, 90, Qt::NoButton, Qt::NoButton);
    EXPECT_NE(viewport->cursor().shape(), Qt::SplitHCursor);
    send(QEvent::MouseMove, 121, Qt::NoButton, Qt::NoButton);  // column 1 ends at 120
    EXPECT_EQ(viewport->cursor().shape(), Qt::SplitHCursor);
    send(QEvent::MouseButtonPress, 121, Qt::LeftButton, Qt::LeftButton);
    // The button is still held, so it is in the held set though a move has no button of its own.
    send(QEvent::MouseMove, 171, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 171, Qt::LeftButton, Qt::NoButton);
    // The width grows by the distance dragged, 60 + 50 = 110; measured to the pointer it would be
    // 171 - 60 = 111, as the press was a pixel past the border.
    EXPECT_EQ(view->columnWidth(1), 110);
    EXPECT_EQ(view->columnWidth(0), 60);
    // After the release, moving no longer sizes anything.
    send(QEvent::MouseMove, 20, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->columnWidth(1), 110);
    // A press away from a border selects a cell as usual.
    send(QEvent::MouseButtonPress, 90, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 90, Qt::LeftButton, Qt::NoButton);
    // Column 1 now spans 60 to 170, so 90 falls in it.
    EXPECT_EQ(view->currentIndex(), model->index(1, 1));
    EXPECT_EQ(view->columnWidth(1), 110);
}

}  // namespace

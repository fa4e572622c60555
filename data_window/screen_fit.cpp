#include "data_window/screen_fit.h"

#include <QHeaderView>
#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 600;

void ScaleFont(QWidget& widget, int numerator) {
    // Only sizes set on the widget itself: inherited ones follow their parent's scaled font.
    QFont font = widget.font();
    if (!widget.testAttribute(Qt::WA_SetFont) || !(font.resolveMask() & QFont::SizeResolved)) {
        return;
    }
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * numerator / kDesignWidth);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(font.pixelSize() * numerator / kDesignWidth);
    }
    widget.setFont(font);
}

int Scaled(int length, int numerator) {
    return length * numerator / kDesignWidth;
}

// A table's cells are sized by its headers, not by child geometry: scale those too. A view laid over
// another table (its fixed row or column) takes every size from that table, so it is left alone.
void ScaleTable(QTableView& table, int numerator) {
    for (QWidget* up = table.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (qobject_cast<QTableView*>(up) != nullptr) {
            return;
        }
    }
    // The sizes as laid out, read first: a new default size resizes every section.
    QList<int> widths, heights;
    for (int column = 0; column < table.horizontalHeader()->count(); ++column) {
        widths.append(table.columnWidth(column));
    }
    for (int row = 0; row < table.verticalHeader()->count(); ++row) {
        heights.append(table.rowHeight(row));
    }
    for (QHeaderView* header : {table.horizontalHeader(), table.verticalHeader()}) {
        const int size = Scaled(header->defaultSectionSize(), numerator);
        header->setMinimumSectionSize(std::min(header->minimumSectionSize(), size));
        header->setDefaultSectionSize(size);
    }
    for (int column = 0; column < widths.size(); ++column) {
        table.setColumnWidth(column, Scaled(widths[column], numerator));
    }
    for (int row = 0; row < heights.size(); ++row) {
        table.setRowHeight(row, Scaled(heights[row], numerator));
    }
}

void ScaleChildren(QWidget& parent, int numerator) {
    for (QObject* object : parent.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow()) {
            continue;
        }
        const QRect g = child->geometry();
        child->setGeometry(Scaled(g.x(), numerator), Scaled(g.y(), numerator), Scaled(g.width(), numerator),
                           Scaled(g.height(), numerator));
        ScaleFont(*child, numerator);
        if (auto* table = qobject_cast<QTableView*>(child)) {
            ScaleTable(*table, numerator);
        }
        ScaleChildren(*child, numerator);
    }
}

}  // namespace

void ScreenFit(QWidget& window, const QSize& screen) {
    if (screen.width() == kDesignWidth) {
        return;
    }
    // The restored window: its outer height, then its outer width, each product first and truncated.
    const QRect frame = window.frameGeometry();
    const QMargins decoration(window.geometry().left() - frame.left(), window.geometry().top() - frame.top(),
                              frame.right() - window.geometry().right(),
                              frame.bottom() - window.geometry().bottom());
    const int outerHeight = screen.height() * frame.height() / kDesignHeight;
    const int outerWidth = screen.width() * frame.width() / kDesignWidth;
    window.resize(outerWidth - decoration.left() - decoration.right(),
                  outerHeight - decoration.top() - decoration.bottom());

    ScaleFont(window, screen.width());
    ScaleChildren(window, screen.width());
}

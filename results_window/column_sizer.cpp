/*
 * Lets the mouse resize columns directly on a table's viewport by filtering the viewport's events.
 * A left press near a column's right edge starts a drag and records the column, the pointer's x
 * and the width; moves then set the width from those values until the left button is released.
 * Without a drag, moves only switch the cursor. m_dragColumn is the state they share: -1 means no
 * drag.
 */
#include "results_window/column_sizer.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

#include <algorithm>
#include <cstdlib>

int ColumnBorderAt(const std::vector<int>& rightEdges, int x) {
    int nearest = -1;
    // One past the reach, so a distance of 3 is accepted and 4 is not. The strict comparison below
    // gives a tie to the earlier column: edges 100 and 104 with x = 102 yield column 0.
    int nearestDistance = kBorderReach + 1;
    for (int column = 0; column < static_cast<int>(rightEdges.size()); ++column) {
        const int distance = std::abs(x - rightEdges[column]);
        if (distance < nearestDistance) {
            nearest = column;
            nearestDistance = distance;
        }
    }
    return nearest;
}

ColumnSizer::ColumnSizer(QTableView& view) : QObject(&view), m_view(view), m_viewport(view.viewport()) {
    // Without tracking, moves arrive only while a button is held and the sizing arrow could not
    // appear on hover.
    m_viewport->setMouseTracking(true);
    m_viewport->installEventFilter(this);
}

int ColumnSizer::borderUnder(QPoint position) const {
    const QHeaderView& header = *m_view.horizontalHeader();
    std::vector<int> rightEdges;
    rightEdges.reserve(header.count());
    for (int column = 0; column < header.count(); ++column) {
        // Viewport positions already account for horizontal scrolling, so they compare directly
        // with the mouse's x.
        rightEdges.push_back(header.sectionViewportPosition(column) + header.sectionSize(column));
    }
    return ColumnBorderAt(rightEdges, position.x());
}

bool ColumnSizer::eventFilter(QObject* watched, QEvent* event) {
    // Compared with the viewport kept at construction: while the view is being destroyed its viewport
    // still receives events, and the view can no longer be asked for it.
    if (watched != m_viewport) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            const int column =
                mouse.button() == Qt::LeftButton ? borderUnder(mouse.position().toPoint()) : -1;
            if (column < 0) {
                return false;
            }
            m_dragColumn = column;
            m_pressX = mouse.position().toPoint().x();
            m_startWidth = m_view.columnWidth(column);
            return true;  // a drag, not a click on a cell
        }
        case QEvent::MouseMove: {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            const QPoint position = mouse.position().toPoint();
            if (m_dragColumn >= 0) {
                // Measured from the press rather than the last move, so no error builds up: a
                // width of 80 pressed at x = 200 becomes 110 at x = 230, and at x = 100 stops at 1
                // instead of -20.
                m_view.setColumnWidth(m_dragColumn, std::max(1, m_startWidth + position.x() - m_pressX));
                return true;
            }
            if (borderUnder(position) >= 0) {
                m_viewport->setCursor(Qt::SplitHCursor);
            } else {
                m_viewport->unsetCursor();
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (m_dragColumn >= 0 && static_cast<const QMouseEvent&>(*event).button() == Qt::LeftButton) {
                m_dragColumn = -1;
                // Consumed like the press that began the drag, so the view does not get a release
                // without its press.
                return true;
            }
            return false;
        case QEvent::Leave:
            // A drag may carry the pointer outside the viewport; the arrow stays until the drag is
            // over.
            if (m_dragColumn < 0) {
                m_viewport->unsetCursor();
            }
            return false;
        default:
            return false;
    }
}

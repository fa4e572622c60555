/*
 * Runs a gtest case again in a child process on a simulated screen, and measures laid-out widgets
 * in that child. The parent writes one screen to a temporary JSON file, points the offscreen
 * platform at it through the environment, and judges the child by its exit code and printed
 * summary. The variable it sets is what lets the same test tell parent from child. The geometry
 * checks share window coordinates, so a control and its containers compare directly, and they
 * report without stopping the test.
 */
#include "support/screen_children.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>

QString ScreenName(const ChildScreen& screen) {
    QString name = QStringLiteral("%1x%2").arg(screen.width).arg(screen.height);
    // Both factors are left out at 1; with a dpr of 2 and a scale of 1.5 the name ends in "@2
    // x1.5".
    if (screen.dpr != 1) {
        name += QStringLiteral("@%1").arg(screen.dpr);
    }
    if (screen.scaleFactor != 1) {
        name += QStringLiteral(" x%1").arg(screen.scaleFactor);
    }
    return name;
}

bool IsScreenChild(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

// A failed ASSERT returns from this function only; the caller goes on to its next screen.
void RunOnScreen(const ChildScreen& screen, const char* variable, const char* filter, int timeoutMs) {
    const std::string name = ScreenName(screen).toStdString();
    // Removed with its file when the function returns, so it has to outlive the child that reads
    // it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QString::arg writes %3 with a decimal point whatever the locale, so a dpr of 1.5 stays valid
    // JSON.
    file.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,)"
                              R"("logicalDpi":96,"dpr":%3}]})")
                   .arg(screen.width)
                   .arg(screen.height)
                   .arg(screen.dpr)
                   .toUtf8());
    // Closing flushes the buffered text to disk before the child opens it.
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    if (screen.scaleFactor != 1) {
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(screen.scaleFactor));
    } else {
        // The parent's own environment may carry a scale factor, which would otherwise reach a
        // child meant to run at 1.
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    }
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    // Also false when the child could not start. On a timeout the QProcess destructor kills the
    // child as this function returns.
    ASSERT_TRUE(child.waitForFinished(timeoutMs)) << name;
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << name << "\n" << output.toStdString();
    // Exit code 0 is not enough: a filter that matches nothing, or a test that skips itself, also
    // ends with 0 but reports 0 passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << name << "\n" << output.toStdString();
}

// For a widget that is itself a window, window() returns it, so the result is its own size at 0,0.
QRect InWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

QString NameOf(const QWidget& widget) {
    const QString name = widget.objectName();
    return QString::fromLatin1(widget.metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

void ExpectInsideWindowAndContainers(const QWidget& control, const std::string& what) {
    const QRect r = InWindow(control);
    // Zero width or zero height alone makes the rectangle empty.
    if (r.isEmpty()) {
        return;
    }
    const QWidget* window = control.window();
    EXPECT_TRUE(window->rect().contains(r)) << what << " at " << r.x() << "," << r.y() << " " << r.width()
                                            << "×" << r.height() << " outside the window";
    // A parent clips its children, so a control within the window can still be cut by a container
    // between. Each container that cuts it gives its own failure.
    for (const QWidget* up = control.parentWidget(); up != nullptr && up != window; up = up->parentWidget()) {
        EXPECT_TRUE(InWindow(*up).contains(r))
            << what << " at " << r.x() << "," << r.y() << " " << r.width() << "×" << r.height() << " cut by "
            << NameOf(*up).toStdString();
    }
}

bool InScrolledPage(const QWidget& control) {
    for (const QWidget* up = control.parentWidget(); up != nullptr; up = up->parentWidget()) {
        // Being under the area is not enough: its scroll bars are too. The control must lie below
        // the page widget, and the page itself does not count.
        if (auto* area = qobject_cast<const QScrollArea*>(up);
            area != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(&control)) {
            return true;
        }
    }
    return false;
}

namespace {

// The widest word of a text: a column narrower than that breaks a word over two lines.
int WidestWord(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    // Line breaks count as white space here, so a word never runs over two lines of the text.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

// The widest line of a text broken into lines.
int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

}  // namespace

// The table needs a model and must already be laid out, since its current column widths are what
// is measured.
void ExpectTableWhole(const QTableView& table, const std::string& where) {
    const std::string what = NameOf(table).toStdString() + " on " + where;
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0) << what << ": scrolls sideways";
    const QAbstractItemModel& model = *table.model();
    const QFontMetrics metrics(table.font());
    // A little room for the cell's margins.
    constexpr int kMargins = 6;
    for (int c = 0; c < model.columnCount(); ++c) {
        if (table.isColumnHidden(c)) {
            continue;
        }
        // Viewport coordinates: negative when the column starts left of the visible part.
        const int left = table.columnViewportPosition(c);
        EXPECT_GE(left, 0) << what << ": column " << c;
        EXPECT_LE(left + table.columnWidth(c), table.viewport()->width()) << what << ": column " << c;
        for (int r = 0; r < model.rowCount(); ++r) {
            const QModelIndex cell = model.index(r, c);
            const QString text = cell.data(Qt::DisplayRole).toString();
            if (text.isEmpty()) {
                continue;
            }
            // A cell that spans columns has their width.
            const int width = std::max(table.columnWidth(c), table.visualRect(cell).width());
            // With wrapping only the words are measured, not whether the row is tall enough for
            // the lines. Without it, in a column of 100, a widest line of 94 fits with its
            // margins, while one of 95 needs a tip equal to the full text.
            if (table.wordWrap()) {
                EXPECT_LE(WidestWord(metrics, text) + kMargins, width)
                    << what << ": a word of \"" << text.toStdString() << "\" is cut";
            } else if (WidestLine(metrics, text) + kMargins > width) {
                EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), text)
                    << what << ": \"" << text.toStdString() << "\" cut without its tip";
            }
        }
    }
}

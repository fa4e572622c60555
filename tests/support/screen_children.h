#pragma once
// Window tests that need a screen of their own. The offscreen platform reads its screens when the
// program starts, so a table of screens runs this test program again once per screen, and the child
// checks the windows on the one it was given. Also the checks such tests share: a control inside its
// window and inside each of its containers, a page that scrolls, a table whole in its width.

#include <QRect>
#include <QString>

#include <string>

class QTableView;
class QWidget;

struct ChildScreen {
    int width = 800, height = 600;
    double dpr = 1;          // the screen's own device pixel ratio
    double scaleFactor = 1;  // QT_SCALE_FACTOR in the child: the user's scaling of every window
};

// "1024x768", "3840x2160@2" for a dense screen, "1600x1200 x2" for one scaled by the user.
QString ScreenName(const ChildScreen& screen);

// Whether this process is a child started by RunOnScreen with `variable`; a test for the children
// skips itself otherwise.
bool IsScreenChild(const char* variable);

// Runs the tests matching `filter` again in a child of this program on `screen`, with `variable` set,
// and expects exactly one to run and pass.
void RunOnScreen(const ChildScreen& screen, const char* variable, const char* filter, int timeoutMs);

// The widget's place in its window's client area.
QRect InWindow(const QWidget& widget);
// Its class and object name, to say which control a failure is about.
QString NameOf(const QWidget& widget);
// The control lies inside its window's client area and inside each container up to the window; one of
// no size is nowhere to be cut.
void ExpectInsideWindowAndContainers(const QWidget& control, const std::string& what);
// Inside a page that scrolls, where a control below the fold is reached by scrolling.
bool InScrolledPage(const QWidget& control);
// Every column of the table in sight, no sideways scroll, and every cell's text either whole in its
// column (or the columns it spans; its widest line, a little room left for the cell's margins) or whole
// in its tip; in a table that wraps its texts, every word whole in its column.
void ExpectTableWhole(const QTableView& table, const std::string& where);

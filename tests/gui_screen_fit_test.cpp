// Both windows on every kind of screen: the scale chosen for a screen and a client area, the designed
// layout scaled from it, and, screen by screen, every control of both windows inside its window, clear
// of the docked bars and not cut by its container, maximised and with a desktop panel taking space.
// Each screen needs a process of its own (the offscreen platform reads its screens at start), so the
// table runs this test program again once per screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

#include "document/diagrams/diagram_geometry.h"
#include "platform/screen_fit.h"
#include "support/forms_fixture.h"
#include "support/screen_children.h"

namespace {

// ---- The scale for a screen and a client area.

struct ScaleCase {
    const char* name;
    QSize screen;
    QSize client;
    QSize content;
    FitScale expected;
};

TEST(ChooseFitScale, KeepsTheWidthRatioWhileTheContentFits) {
    const QSize data(794, 570);  // the data window: controls up to x 794 and y 545, bottom bar 25
    const ScaleCase cases[] = {
        {"800x600 maximised", {800, 600}, {800, 600}, data, {800, 800, 0}},
        {"800x600 under a title bar", {800, 600}, {800, 570}, data, {800, 800, 0}},
        {"1024x768", {1024, 768}, {1024, 768}, data, {1024, 800, 0}},
        {"640x480", {640, 480}, {640, 480}, data, {640, 800, 0}},
        {"1280x1024", {1280, 1024}, {1280, 1024}, data, {1280, 800, 0}},
        // 16:9 and wider: the height decides, and the content is centred.
        {"1366x768", {1366, 768}, {1366, 768}, data, {768, 570, (1366 - 1077) / 2}},
        {"1920x1080", {1920, 1080}, {1920, 1080}, data, {1080, 570, (1920 - 1515) / 2}},
        {"1920x1080 with a panel", {1920, 1080}, {1920, 1032}, data, {1032, 570, (1920 - 1448) / 2}},
        // 800 wide but too short: the old rule left it unscaled and cut.
        {"800x480", {800, 480}, {800, 480}, data, {480, 570, (800 - 673) / 2}},
        // A window narrower than the screen's share: its width decides.
        {"1024x768 in a narrow window", {1024, 768}, {700, 768}, data, {700, 794, 0}},
        // Window frames take a few pixels: the designed controls still fit at the width ratio.
        {"1024x768 in a frame", {1024, 768}, {1020, 764}, data, {1024, 800, 0}},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(ChooseFitScale(c.screen, c.client, c.content), c.expected) << c.name;
    }
}

// ---- The designed layout of a bare window, scaled.

struct FitCase {
    QSize screen;
    QSize restored;  // from a 492 × 363 window
    QRect child;     // from a child at 344, 34, 450 × 415
    int pixelSize;   // from 10 pt (13 pixels at 96 dpi)
};

TEST(ScreenFit, ScalesTheDesignedLayoutForTheScreen) {
    const FitCase cases[] = {
        {{800, 600}, {492, 363}, {344, 34, 450, 415}, 13},
        {{1024, 768}, {629, 464}, {440, 43, 576, 531}, 16},  // 13 × 1.28 = 16.64
        {{640, 480}, {393, 290}, {275, 27, 360, 332}, 10},
    };
    for (const FitCase& c : cases) {
        QWidget window;
        window.resize(492, 363);
        auto* child = new QLabel(QStringLiteral("x"), &window);
        child->setGeometry(344, 34, 450, 415);
        QFont font = child->font();
        font.setPointSize(10);
        child->setFont(font);
        auto* inherits = new QLabel(QStringLiteral("y"), child);  // follows its parent's scaled font
        ScreenFit(window, c.screen);
        EXPECT_EQ(window.size(), c.restored) << c.screen.width();
        EXPECT_EQ(child->geometry(), c.child) << c.screen.width();
        EXPECT_EQ(child->font().pixelSize(), c.pixelSize) << c.screen.width();
        EXPECT_EQ(inherits->font().pixelSize(), c.pixelSize) << c.screen.width();
    }
}

TEST(ScreenFit, FollowsTheClientAreaWithoutAccumulatingRounding) {
    QWidget window;
    window.resize(800, 600);
    auto* child = new QPushButton(QStringLiteral("Avançar"), &window);
    child->setGeometry(702, 456, 92, 25);
    child->setIcon(QIcon(QStringLiteral(":/icons/advance.svg")));
    child->setIconSize(QSize(16, 16));
    auto* table = new QTableView(&window);
    table->setGeometry(28, 70, 570, 120);
    QStandardItemModel model(4, 2);
    table->setModel(&model);
    table->setColumnWidth(0, 63);
    table->verticalHeader()->setDefaultSectionSize(24);
    ScreenFit(window, {800, 600});
    window.show();  // a hidden window is not fitted again

    window.resize(1024, 768);
    FitToClientArea(window);  // the offscreen screen is 800 wide: the width ratio is 1, and it fits
    EXPECT_EQ(child->geometry(), QRect(702 + 112, 456, 92, 25));  // centred in the spare 224 pixels

    window.resize(600, 300);  // too short: scaled by 300 ÷ 481 (the button's bottom), centred
    FitToClientArea(window);
    const FitScale half = CurrentFitScale(window);
    EXPECT_EQ(half, (FitScale{300, 481, (600 - 498) / 2}));
    EXPECT_EQ(child->geometry(),
              QRect(half.scaled(702) + half.offsetX, half.scaled(456), half.scaled(92), half.scaled(25)));
    EXPECT_EQ(child->iconSize(), QSize(half.scaled(16), half.scaled(16)));
    EXPECT_EQ(table->columnWidth(0), half.scaled(63));

    for (int i = 0; i < 5; ++i) {
        window.resize(600 + i, 300 + i);
        FitToClientArea(window);
    }
    window.resize(800, 600);
    FitToClientArea(window);
    EXPECT_EQ(child->geometry(), QRect(702, 456, 92, 25));
    EXPECT_EQ(child->iconSize(), QSize(16, 16));
    EXPECT_EQ(table->columnWidth(0), 63);
    EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 24);

    // A column the user widened keeps its width through a fit and back.
    table->setColumnWidth(0, 100);
    window.resize(600, 300);
    FitToClientArea(window);
    window.resize(800, 600);
    FitToClientArea(window);
    EXPECT_NEAR(table->columnWidth(0), 100, 1);
}

// ---- Every control of both windows, screen by screen.

constexpr char kChildVariable[] = "TUBULAO_FIT_ONE_SCREEN";

// Whether the control lies in the scrolled content of a scroll area (not one of its own parts, such as
// a grid's fixed rows laid over it).
bool InsideAScrolledArea(const QWidget& control, const QWidget& window) {
    for (const QWidget* up = control.parentWidget(); up != nullptr && up != &window;
         up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(up)) {
            return area->widget() != nullptr && area->widget()->isAncestorOf(&control);
        }
    }
    return false;
}

// Every named, visible control lies inside the window's client area, inside each of its containers,
// clear of the docked bars, and shows its whole caption.
void ExpectEveryControlInside(QWidget& window, const QWidget& topBar, const QWidget& bottomBar,
                              const QString& where) {
    const QRect client = window.rect();
    const QRect top = topBar.geometry();
    const QRect bottom = bottomBar.geometry();
    EXPECT_EQ(top, QRect(0, 0, client.width(), top.height())) << where.toStdString();
    EXPECT_EQ(bottom, QRect(0, client.height() - bottom.height(), client.width(), bottom.height()))
        << where.toStdString();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !control->isVisibleTo(&window) ||
            control == &topBar || control == &bottomBar || topBar.isAncestorOf(control) ||
            bottomBar.isAncestorOf(control)) {
            continue;
        }
        if (InsideAScrolledArea(*control, window)) {
            continue;  // reached by scrolling; the scroll area itself is checked
        }
        const std::string what = (name + QStringLiteral(" on ") + where).toStdString();
        const QRect r = InWindow(*control);
        ExpectInsideWindowAndContainers(*control, what);
        EXPECT_FALSE(r.intersects(top)) << what;
        EXPECT_FALSE(r.intersects(bottom)) << what;
        if (auto* label = qobject_cast<QLabel*>(control);
            label != nullptr && label->frameShape() == QFrame::NoFrame && !label->text().isEmpty()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << what << " caption cut";
        }
    }
}

void ExpectBothWindowsFit(const QString& where) {
    ExpectEveryControlInside(*FormDados, *Find<QWidget>(FormDados, "PanelVeruso"),
                             *Find<QWidget>(FormDados, "PanelVerAutor"), QStringLiteral("data ") + where);
    auto* tabs = Find<QTabWidget>(FormRes, "PageControlRes");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        ExpectEveryControlInside(*FormRes, *Find<QWidget>(FormRes, "PanelVerusoRes"),
                                 *Find<QWidget>(FormRes, "PanelVerAutorRes"),
                                 QStringLiteral("results tab %1 ").arg(tab) + where);
    }
    tabs->setCurrentIndex(0);
}

void ShowBothMaximised() {
    for (QWidget* window : {static_cast<QWidget*>(FormDados), static_cast<QWidget*>(FormRes)}) {
        window->showMaximized();
    }
    QCoreApplication::processEvents();
}

// A desktop panel along one edge: the window gets what is left of the screen.
void GiveBothWindows(const QRect& area) {
    for (QWidget* window : {static_cast<QWidget*>(FormDados), static_cast<QWidget*>(FormRes)}) {
        window->showNormal();
        window->setGeometry(area);
    }
    QCoreApplication::processEvents();
}

// Runs only as a child of the table below, on the screen the parent chose.
TEST(ScreenFitOnOneScreen, EveryControlOfBothWindowsInside) {
    if (!IsScreenChild(kChildVariable)) {
        GTEST_SKIP() << "run by ScreenFitScreens.EveryControlInsideOnEveryScreen";
    }
    EnsureForms();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    ShowBothMaximised();
    ASSERT_EQ(FormDados->frameGeometry().size(), screen.size()) << "not maximised";
    ExpectBothWindowsFit(size + QStringLiteral(" maximised"));

    // The diagrams' labels grow with the results window's fit like its other texts: from 9 pixels (7
    // points) at 800 × 600 to 12 on a 1366 × 768 screen, where the height decides.
    const FitScale results = CurrentFitScale(*FormRes);
    const int labelPixels = ScaledLabelSizes(results.numerator, results.denominator).fontPixels;
    if (screen.size() == QSize(1366, 768)) {
        EXPECT_EQ(labelPixels, 12);
    } else if (screen.size() == QSize(800, 600)) {
        EXPECT_EQ(labelPixels, 9);
    }

    // The designed layout is unchanged wherever the width ratio fits: 4:3 screens.
    if (screen.width() * 3 == screen.height() * 4) {
        EXPECT_EQ(CurrentFitScale(*FormDados), (FitScale{screen.width(), 800, 0}));
        const FitScale s = CurrentFitScale(*FormDados);
        EXPECT_EQ(Find<QWidget>(FormDados, "ImageTub")->geometry(),
                  QRect(s.scaled(344), s.scaled(34), s.scaled(450), s.scaled(415)));
    }

    // On a dense screen the figure is drawn at the screen's own pixels, not enlarged from a coarse one:
    // an enlarged picture repeats each pixel in the next column, a crisp one does not.
    if (QGuiApplication::primaryScreen()->devicePixelRatio() >= 2) {
        QWidget* figure = Find<QWidget>(FormDados, "ImageTub");
        const QImage shot = figure->grab().toImage();
        EXPECT_EQ(shot.size(), figure->size() * 2);
        int differing = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x + 1 < shot.width(); x += 2) {
                differing += shot.pixel(x, y) != shot.pixel(x + 1, y);
            }
        }
        EXPECT_GT(differing, 1000) << "the figure is enlarged, not drawn at device pixels";
    }

    GiveBothWindows(QRect(0, 0, screen.width(), screen.height() - 48));
    ExpectBothWindowsFit(size + QStringLiteral(" with a panel below"));
    GiveBothWindows(QRect(64, 0, screen.width() - 64, screen.height()));
    ExpectBothWindowsFit(size + QStringLiteral(" with a panel at the side"));
    GiveBothWindows(QRect(10, 10, screen.width() / 2, screen.height() / 2));
    ExpectBothWindowsFit(size + QStringLiteral(" restored to half the screen"));
}

TEST(ScreenFitScreens, EveryControlInsideOnEveryScreen) {
    const ChildScreen screens[] = {
        {800, 600},  {1024, 768},  {1600, 1200}, {1280, 1024}, {1280, 800},  {1920, 1200}, {2560, 1600},
        {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {2560, 1080}, {3440, 1440}, {3840, 2160, 2},
    };
    for (const ChildScreen& screen : screens) {
        RunOnScreen(screen, kChildVariable, "ScreenFitOnOneScreen.*", 120000);
    }
}

}  // namespace

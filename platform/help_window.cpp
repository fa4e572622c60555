#include "platform/help_window.h"
#include "platform/program_icon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace {

// One guide for the whole program, whichever window asked for it; it lives until the program ends.
QPointer<QTextBrowser> g_guide;

QTextBrowser* CreateGuideWindow() {
    auto* guide = new QTextBrowser;
    guide->setObjectName(QStringLiteral("HelpWindow"));
    guide->setWindowTitle(QStringLiteral("Tubulão Curto - Guia do Usuário"));
    guide->setWindowIcon(ProgramIcon());
    // An open guide must not keep the program running after its main window has closed.
    guide->setAttribute(Qt::WA_QuitOnClose, false);
    guide->setSource(QUrl(QStringLiteral("qrc:/help/guia.html")));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableSize() : QSize(800, 600);
    guide->resize(qMin(760, available.width() * 9 / 10), qMin(900, available.height() * 9 / 10));
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), guide);
    QObject::connect(close, &QShortcut::activated, guide, &QWidget::close);
    return guide;
}

}  // namespace

void InstallHelpKey(QWidget& window, const QString& section) {
    auto* help = new QShortcut(QKeySequence::HelpContents, &window);
    QObject::connect(help, &QShortcut::activated, &window, [section] { ShowUserGuide(section); });
}

QTextBrowser& ShowUserGuide(const QString& section) {
    if (g_guide.isNull()) {
        g_guide = CreateGuideWindow();
    }
    if (!section.isEmpty()) {
        QUrl at(QStringLiteral("qrc:/help/guia.html"));
        at.setFragment(section);
        g_guide->setSource(at);
    }
    g_guide->show();
    g_guide->raise();
    g_guide->activateWindow();
    return *g_guide;
}

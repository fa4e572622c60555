#include "support/screen_children.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

QString ScreenName(const ChildScreen& screen) {
    QString name = QStringLiteral("%1x%2").arg(screen.width).arg(screen.height);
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

void RunOnScreen(const ChildScreen& screen, const char* variable, const char* filter, int timeoutMs) {
    const std::string name = ScreenName(screen).toStdString();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,)"
                              R"("logicalDpi":96,"dpr":%3}]})")
                   .arg(screen.width)
                   .arg(screen.height)
                   .arg(screen.dpr)
                   .toUtf8());
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    if (screen.scaleFactor != 1) {
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(screen.scaleFactor));
    } else {
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    }
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(child.waitForFinished(timeoutMs)) << name;
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << name << "\n" << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << name << "\n" << output.toStdString();
}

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
    if (r.isEmpty()) {
        return;
    }
    const QWidget* window = control.window();
    EXPECT_TRUE(window->rect().contains(r)) << what << " at " << r.x() << "," << r.y() << " " << r.width()
                                            << "×" << r.height() << " outside the window";
    for (const QWidget* up = control.parentWidget(); up != nullptr && up != window; up = up->parentWidget()) {
        EXPECT_TRUE(InWindow(*up).contains(r))
            << what << " at " << r.x() << "," << r.y() << " " << r.width() << "×" << r.height() << " cut by "
            << NameOf(*up).toStdString();
    }
}

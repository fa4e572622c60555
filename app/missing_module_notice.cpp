#include "app/missing_module_notice.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

bool HasEnvironment(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

// notify-send returns once the notification service has taken the notification, and fails when no
// service answers: only then is a box needed. It is waited for, briefly, to know which.
bool Notify(const QString& program) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program,
                  {QStringLiteral("--app-name=Tubulão Curto"), QStringLiteral("--urgency=critical"),
                   QStringLiteral("--icon=dialog-error"), MissingModuleTitle(), MissingModuleText()});
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A message box stays until it is closed, which the program does not wait for. What the box itself
// prints is dropped: the program's standard error holds its one line.
bool StartBox(const QString& program, const QStringList& arguments) {
    QProcess box;
    box.setProgram(program);
    box.setArguments(arguments);
    box.setStandardOutputFile(QProcess::nullDevice());
    box.setStandardErrorFile(QProcess::nullDevice());
    return box.startDetached();
}

}  // namespace

QString MissingModuleTitle() {
    return QStringLiteral("Tubulão Curto");
}

QString MissingModuleText() {
    return QStringLiteral(
        "O programa está incompleto: falta o módulo das janelas (tubulao-windows.so). Reinstale o Tubulão "
        "Curto.");
}

void ShowMissingModuleNotice() {
    const bool x11 = HasEnvironment("DISPLAY");
    if (!x11 && !HasEnvironment("WAYLAND_DISPLAY")) {
        return;
    }
    const QString notifySend = QStandardPaths::findExecutable(QStringLiteral("notify-send"));
    if (!notifySend.isEmpty() && Notify(notifySend)) {
        return;
    }
    const QString zenity = QStandardPaths::findExecutable(QStringLiteral("zenity"));
    if (!zenity.isEmpty() && StartBox(zenity, {QStringLiteral("--error"), QStringLiteral("--no-markup"),
                                               QStringLiteral("--title=") + MissingModuleTitle(),
                                               QStringLiteral("--text=") + MissingModuleText()})) {
        return;
    }
    const QString xmessage = QStandardPaths::findExecutable(QStringLiteral("xmessage"));
    if (x11 && !xmessage.isEmpty()) {
        // Xaw draws text beyond ASCII only in its international mode.
        StartBox(xmessage,
                 {QStringLiteral("-center"), QStringLiteral("-xrm"), QStringLiteral("*international: true"),
                  QStringLiteral("-title"), MissingModuleTitle(), MissingModuleText()});
    }
}

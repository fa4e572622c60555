#pragma once
// The built program run as a user's script runs it: no display, no platform chosen, the locale given.
// The test target defines TUBULAO_BINARY as the program's path.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Any program run as a user's script runs it: no display, no platform chosen, the locale given, the
// program's path in $T (for shell lines that run it).
inline ProgramRun RunWithoutDisplay(const QString& program, const QStringList& arguments,
                                    const QString& locale, const QString& workingDirectory = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE", "LC_ALL", "LC_NUMERIC"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("T"), QStringLiteral(TUBULAO_BINARY));
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty()) {
        process.setWorkingDirectory(workingDirectory);
    }
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(180000)) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString()
                      << " did not finish";
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline ProgramRun RunProgram(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8"),
                             const QString& workingDirectory = QString()) {
    return RunWithoutDisplay(QStringLiteral(TUBULAO_BINARY), arguments, locale, workingDirectory);
}

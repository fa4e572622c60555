#pragma once
// The built program run as a user's script runs it: no display, no platform chosen, the locale given;
// the files a script writes for it and what it writes back (its files, its CSV records) read here.
// The test target defines TUBULAO_BINARY as the program's path.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QList>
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

// Writes `bytes` to the file at `path` (a file that cannot be written fails the test); returns `path`.
inline QString WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

// A file's bytes; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lines as a script writes a project for the program: Windows-1252 (Latin-1 here), each ended by CR LF.
inline QByteArray CrLfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes;
}

// RFC 4180 records: quoted fields may hold the separator, doubled quotes and line ends; every record,
// the last included, ends in CR LF.
inline QList<QStringList> ParseCsv(const QString& text, QChar separator) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            record.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            record.append(field);
            records.append(record);
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    EXPECT_FALSE(quoted);
    EXPECT_TRUE(field.isEmpty() && record.isEmpty()) << "the last record must end in CR LF";
    return records;
}

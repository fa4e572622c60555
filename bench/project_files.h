#pragma once
// Project files for the export benchmarks: the belled caisson of the tests with its loads and length
// varied from file to file, written as the windows would save them.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "document/project/project_file.h"

// Writes `count` projects into `folder` and returns their paths in order.
inline QStringList WriteProjectFiles(const QString& folder, int count) {
    QStringList paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i) {
        // In the order of the file's lines: Ka Kp Pn Ps E Nh Kn Kh Pv Ys L Db Df H M N d s, then the
        // identification and the results window's two fields.
        const QStringList texts = {QStringLiteral("0,333"),
                                   QStringLiteral("3"),
                                   QStringLiteral("1800"),
                                   QStringLiteral("1000"),
                                   QStringLiteral("2100000000"),
                                   QStringLiteral("770000"),
                                   QStringLiteral("6000000"),
                                   QStringLiteral("1740000"),
                                   QStringLiteral("2500"),
                                   QStringLiteral("2"),
                                   QStringLiteral("%1,%2").arg(5 + i % 3).arg(i % 10),  // L
                                   QStringLiteral("2"),
                                   QStringLiteral("1"),
                                   QString::number(4000 + i % 2000),    // H
                                   QString::number(1500 + i % 1000),    // M
                                   QString::number(90000 + i % 20000),  // N
                                   QStringLiteral("0,2"),
                                   QStringLiteral("0,8"),
                                   QStringLiteral("Fundações Exemplo Ltda."),
                                   QStringLiteral("Galpão industrial"),
                                   QStringLiteral("T%1").arg(i + 1),
                                   QStringLiteral("10"),
                                   QStringLiteral("3")};
        const QString path =
            QDir(folder).filePath(QStringLiteral("T%1.vrd").arg(i + 1, 5, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(EncodeProject(texts).bytes) < 0) {
            qFatal("cannot write %s", qPrintable(path));
        }
        paths.append(path);
    }
    return paths;
}

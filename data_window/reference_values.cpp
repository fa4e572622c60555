#include "data_window/reference_values.h"

#include <QFile>

QString ReferenceValuesText() {
    QFile file(QStringLiteral(":/text/reference_values.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);  // the file's last line end would add an empty 103rd line
    }
    return text;
}

#pragma once
// A workbook read back by openpyxl under Debian's own python (/usr/bin/python3: a python3 earlier on the
// PATH may be another one without Debian's modules), through support/xlsx_dump.py, as cells by sheet.
// The test target defines TUBULAO_TEST_DATA; the dump lives beside it in support/.

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

inline const QString kDebianPython = QStringLiteral("/usr/bin/python3");

// Whether openpyxl is there to read the workbooks; a test without it is skipped, not failed.
inline bool OpenpyxlInstalled() {
    QProcess python;
    python.start(kDebianPython, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit &&
           python.exitCode() == 0;
}

struct XlsxSheet {
    QString name;
    QJsonObject
        properties;  // freeze, print_rows, paper, orientation, fit_width, fit_height, fit_to_page, widths
    QHash<QPair<int, int>, QJsonObject> cells;  // (row, column) from 1 -> value, type, format, bold

    QJsonObject cell(int row, int column) const { return cells.value({row, column}); }
    QJsonValue value(int row, int column) const { return cell(row, column).value(QStringLiteral("value")); }
    bool isNumber(int row, int column) const { return cell(row, column)[QStringLiteral("type")] == "n"; }
    // The first row (from `from`) whose cell in `column` is the text; 0 when none.
    int rowOf(int column, const QString& text, int from = 1) const {
        int found = 0;
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            if (it.key().second == column && it.key().first >= from &&
                it.value()[QStringLiteral("value")].toString() == text &&
                (found == 0 || it.key().first < found)) {
                found = it.key().first;
            }
        }
        return found;
    }
    // The column of a heading in a row; 0 when none.
    int columnOf(int row, const QString& heading) const {
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            if (it.key().first == row && it.value()[QStringLiteral("value")].toString() == heading) {
                return it.key().second;
            }
        }
        return 0;
    }
};

struct XlsxBook {
    QList<XlsxSheet> sheets;
    QStringList names() const {
        QStringList names;
        for (const XlsxSheet& sheet : sheets) {
            names << sheet.name;
        }
        return names;
    }
    const XlsxSheet& sheet(const QString& name) const {
        for (const XlsxSheet& sheet : sheets) {
            if (sheet.name == name) {
                return sheet;
            }
        }
        static const XlsxSheet none;
        ADD_FAILURE() << "no sheet " << name.toStdString();
        return none;
    }
};

inline XlsxBook ReadXlsx(const QString& path) {
    QProcess python;
    python.start(kDebianPython, {QStringLiteral(TUBULAO_TEST_DATA "/../support/xlsx_dump.py"), path});
    XlsxBook book;
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl did not read " << path.toStdString() << ": "
                      << python.readAllStandardError().toStdString();
        return book;
    }
    const QJsonArray sheets = QJsonDocument::fromJson(python.readAllStandardOutput())["sheets"].toArray();
    for (const QJsonValue& value : sheets) {
        QJsonObject object = value.toObject();
        XlsxSheet sheet;
        sheet.name = object.take(QStringLiteral("name")).toString();
        for (const QJsonValue& cell : object.take(QStringLiteral("cells")).toArray()) {
            const QJsonObject c = cell.toObject();
            sheet.cells.insert({c["row"].toInt(), c["column"].toInt()}, c);
        }
        sheet.properties = object;
        book.sheets << sheet;
    }
    return book;
}

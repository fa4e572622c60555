#include "document/spreadsheet/workbook.h"

#include <QDir>
#include <QFile>

#include <stdlib.h>
#include <algorithm>

#include <cerrno>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "document/output/system_error.h"
#include "document/spreadsheet/c_numeric_locale.h"
#include "document/spreadsheet/xlsxwriter_library.h"

namespace {

// Wide enough for a heading of a few words, narrow enough that a long verdict wraps no page alone.
constexpr double kLeastWidth = 6;
constexpr double kMargin = 2;
constexpr double kBoldWidth = 1.1;  // bold type is about a tenth wider
constexpr double kLineHeight = 15;  // points, the default font's line

// A cell's text as the spreadsheet shows it, for its width: the digits of its format, the groups'
// separators counted.
QString ShownText(const WorkbookCell& cell) {
    if (cell.kind == WorkbookCell::Kind::Text) {
        return cell.text;
    }
    if (cell.kind == WorkbookCell::Kind::Empty) {
        return {};
    }
    QString digits = QString::number(cell.number, 'f', int(cell.shape.decimals));
    if (cell.shape.grouped) {
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        const qsizetype start = digits.startsWith(QLatin1Char('-')) ? 1 : 0;
        for (qsizetype at = (point < 0 ? digits.size() : point) - 3; at > start; at -= 3) {
            digits.insert(at, QLatin1Char(','));
        }
    }
    return cell.prefix + digits;
}

// What the file's calls failed with: the system's reason when there is one, else libxlsxwriter's own.
QString Failure(const XlsxWriterLibrary& x, lxw_error error, int errorNumber) {
    return errorNumber != 0 ? SystemReason(errorNumber) : QString::fromUtf8(x.lxw_strerror(error));
}

struct WorkbookCloser {
    const XlsxWriterLibrary& x;
    void operator()(lxw_workbook* workbook) const {
        if (workbook != nullptr) {
            x.workbook_close(workbook);
        }
    }
};

class Formats {
public:
    Formats(const XlsxWriterLibrary& x, lxw_workbook* workbook) : m_x(x), m_workbook(workbook) {
        m_bold = x.workbook_add_format(workbook);
        x.format_set_bold(m_bold);
        x.format_set_text_wrap(m_bold);
        x.format_set_align(m_bold, LXW_ALIGN_VERTICAL_TOP);
        m_wrap = x.workbook_add_format(workbook);
        x.format_set_text_wrap(m_wrap);
        x.format_set_align(m_wrap, LXW_ALIGN_VERTICAL_TOP);
        m_plain = x.workbook_add_format(workbook);
        x.format_set_align(m_plain, LXW_ALIGN_VERTICAL_TOP);
        m_title = x.workbook_add_format(workbook);
        x.format_set_bold(m_title);
        x.format_set_font_size(m_title, 12);
    }
    lxw_format* bold() const { return m_bold; }
    lxw_format* wrap() const { return m_wrap; }
    // Every cell at the top of its row, so a row that a wrapped text makes taller still reads across.
    lxw_format* plain() const { return m_plain; }
    lxw_format* title() const { return m_title; }
    lxw_format* number(NumberShape shape, const QString& prefix, bool bold) {
        const auto key = std::make_tuple(shape.decimals, shape.grouped, prefix, bold);
        if (const auto found = m_numbers.find(key); found != m_numbers.end()) {
            return found->second;
        }
        lxw_format* format = m_x.workbook_add_format(m_workbook);
        m_x.format_set_num_format(format, NumberFormatCode(shape, prefix).constData());
        m_x.format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        if (bold) {
            m_x.format_set_bold(format);
        }
        m_numbers.emplace(key, format);
        return format;
    }

private:
    const XlsxWriterLibrary& m_x;
    lxw_workbook* m_workbook;
    lxw_format* m_bold = nullptr;
    lxw_format* m_wrap = nullptr;
    lxw_format* m_plain = nullptr;
    lxw_format* m_title = nullptr;
    std::map<std::tuple<unsigned, bool, QString, bool>, lxw_format*> m_numbers;
};

lxw_error WriteSheet(const XlsxWriterLibrary& x, lxw_workbook* workbook, Formats& formats,
                     const WorkbookSheet& sheet) {
    lxw_worksheet* worksheet = x.workbook_add_worksheet(workbook, sheet.name.toUtf8().constData());
    if (worksheet == nullptr) {
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    }
    x.worksheet_set_paper(worksheet, 9);  // A4
    x.worksheet_set_landscape(worksheet);
    x.worksheet_fit_to_pages(worksheet, 1, 0);  // one page wide, as many pages down as it takes

    lxw_row_t row = 0;
    for (const QString& title : sheet.titles) {
        // A title is the user's text: written as text whatever it begins with, never a formula.
        const lxw_error error =
            x.worksheet_write_string(worksheet, row++, 0, title.toUtf8().constData(), formats.title());
        if (error != LXW_NO_ERROR) {
            return error;
        }
    }
    if (!sheet.titles.isEmpty()) {
        ++row;  // a blank line between the titles and the table
    }
    const std::vector<double> widths = ColumnWidths(sheet);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const lxw_error error =
            x.worksheet_set_column(worksheet, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr);
        if (error != LXW_NO_ERROR) {
            return error;
        }
    }
    bool frozen = false;
    for (const WorkbookRow& line : sheet.rows) {
        if (line.heading && !frozen) {
            frozen = true;
            x.worksheet_freeze_panes(worksheet, row + 1, 0);
            const lxw_error error = x.worksheet_repeat_rows(worksheet, row, row);
            if (error != LXW_NO_ERROR) {
                return error;
            }
        }
        // A text wider than its column wraps, and the row is as tall as its tallest cell: no spreadsheet
        // computes that on opening.
        int lines = 1;
        for (std::size_t c = 0; c < line.cells.size() && !line.spills; ++c) {
            const WorkbookCell& cell = line.cells[c];
            if (cell.kind == WorkbookCell::Kind::Text) {
                lines = std::max(lines, WrappedLines(cell.text, widths[c], line.heading));
            }
        }
        if (lines > 1) {
            const lxw_error error = x.worksheet_set_row(worksheet, row, kLineHeight * lines, nullptr);
            if (error != LXW_NO_ERROR) {
                return error;
            }
        }
        for (std::size_t c = 0; c < line.cells.size(); ++c) {
            const WorkbookCell& cell = line.cells[c];
            const auto column = lxw_col_t(c);
            lxw_error error = LXW_NO_ERROR;
            if (cell.kind == WorkbookCell::Kind::Text && !cell.text.isEmpty()) {
                // The user's text is always a string, never a formula, whatever it begins with.
                lxw_format* format = line.heading ? formats.bold()
                                     : lines > 1  ? formats.wrap()
                                                  : formats.plain();
                error =
                    x.worksheet_write_string(worksheet, row, column, cell.text.toUtf8().constData(), format);
            } else if (cell.kind == WorkbookCell::Kind::Number) {
                error = x.worksheet_write_number(worksheet, row, column, cell.number,
                                                 formats.number(cell.shape, cell.prefix, line.heading));
            }
            if (error != LXW_NO_ERROR) {
                return error;
            }
        }
        ++row;
    }
    return LXW_NO_ERROR;
}

QByteArray ReadBack(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = SystemReason(errno);
        return {};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return {};
    }
    return bytes;
}

// A private folder under TMPDIR (else /tmp), made by mkdtemp so that a TMPDIR that is not there or takes
// no folder is said in the system's words, and removed with all it holds.
struct WorkingFolder {
    QString path;
    QString error;
    WorkingFolder() {
        QByteArray base = qgetenv("TMPDIR");
        if (base.isEmpty()) {
            base = "/tmp";
        }
        QByteArray name = base + "/tubulao-planilha-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) {
            error = SystemReason(errno);
            return;
        }
        path = QFile::decodeName(name);
    }
    ~WorkingFolder() {
        if (!path.isEmpty()) {
            QDir(path).removeRecursively();
        }
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
};

}  // namespace

WorkbookCell WorkbookCell::Number(Extended value, NumberShape shape) {
    if (!IsApplicable(value) || !std::isfinite(value)) {
        return Text(kNotApplicableText);
    }
    WorkbookCell cell;
    cell.kind = Kind::Number;
    cell.number = double(value);
    cell.shape = shape;
    return cell;
}

void WorkbookSheet::addHeadings(const QStringList& headings) {
    WorkbookRow row;
    row.heading = true;
    for (const QString& heading : headings) {
        row.cells.push_back(WorkbookCell::Text(heading));
    }
    rows.push_back(std::move(row));
}

void WorkbookSheet::addRow(std::vector<WorkbookCell> cells) {
    rows.push_back({false, std::move(cells)});
}

void WorkbookSheet::addBlankRow() {
    rows.push_back({});
}

void WorkbookSheet::addNote(const QString& text) {
    WorkbookRow row;
    row.cells.push_back(WorkbookCell::Text(text));
    row.spills = true;
    rows.push_back(std::move(row));
}

std::vector<double> ColumnWidths(const WorkbookSheet& sheet) {
    std::vector<double> widths;
    for (const WorkbookRow& row : sheet.rows) {
        if (row.spills) {
            continue;
        }
        if (widths.size() < row.cells.size()) {
            widths.resize(row.cells.size(), kLeastWidth);
        }
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const QString shown = ShownText(row.cells[c]);
            qsizetype characters = shown.size();
            if (row.heading) {
                characters = 0;
                for (const QString& word : shown.split(QLatin1Char(' '))) {
                    characters = std::max(characters, word.size());
                }
            }
            const double width = double(characters) * (row.heading ? kBoldWidth : 1.0) + kMargin;
            widths[c] = std::clamp(width, widths[c], kWidestColumn);
        }
    }
    return widths;
}

int WrappedLines(const QString& text, double width, bool bold) {
    // The characters a line holds, a hair of rounding allowed so a width made for a word holds it.
    const int room = std::max(1, int((width - kMargin) / (bold ? kBoldWidth : 1.0) + 1e-9));
    int lines = 1;
    int used = 0;  // characters on the last line
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int length = int(word.size());
        if (used > 0 && used + 1 + length > room) {
            ++lines;
            used = 0;
        }
        if (used == 0) {
            // A word longer than a line fills whole lines of its own.
            lines += (length - 1) / room;
            used = length - (length - 1) / room * room;
        } else {
            used += 1 + length;
        }
    }
    return lines;
}

QByteArray NumberFormatCode(NumberShape shape, const QString& prefix) {
    QByteArray code = prefix.isEmpty() ? QByteArray() : '"' + prefix.toUtf8() + '"';
    code += shape.grouped ? "#,##0" : "0";
    if (shape.decimals > 0) {
        code += '.' + QByteArray(int(shape.decimals), '0');
    }
    return code;
}

QByteArray WorkbookBytes(const std::vector<WorkbookSheet>& sheets, const QString& title, QString* error) {
    // libxlsxwriter writes only to a file name: a folder of our own (mode 0700) holds the file and its
    // working files, and goes with them.
    const WorkingFolder folder;
    if (!folder.error.isEmpty()) {
        *error = folder.error;
        return {};
    }
    const QString path = folder.path + QStringLiteral("/planilha.xlsx");
    QByteArray workingFolder = QFile::encodeName(folder.path);
    const QByteArray fileName = QFile::encodeName(path);
    const QByteArray titleText = title.toUtf8();
    const XlsxWriterLibrary* library = LoadXlsxWriter(error);
    if (library == nullptr) {
        return {};
    }
    const XlsxWriterLibrary& x = *library;
    lxw_error failure = LXW_NO_ERROR;
    int errorNumber = 0;
    {
        const CNumericLocale numbers;
        lxw_workbook_options options{};
        options.tmpdir = workingFolder.data();
        errno = 0;
        std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(
            x.workbook_new_opt(fileName.constData(), &options), WorkbookCloser{x});
        if (!workbook) {
            failure = LXW_ERROR_MEMORY_MALLOC_FAILED;
        } else {
            lxw_doc_properties properties{};
            properties.title = const_cast<char*>(titleText.constData());
            x.workbook_set_properties(workbook.get(), &properties);
            Formats formats(x, workbook.get());
            for (const WorkbookSheet& sheet : sheets) {
                failure = WriteSheet(x, workbook.get(), formats, sheet);
                if (failure != LXW_NO_ERROR) {
                    break;
                }
            }
            if (failure == LXW_NO_ERROR) {
                errno = 0;
                failure = x.workbook_close(workbook.release());
                errorNumber = errno;
            }
        }
    }
    if (failure != LXW_NO_ERROR) {
        *error = Failure(x, failure, errorNumber);
        return {};
    }
    return ReadBack(path, error);
}

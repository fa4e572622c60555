#include "document/project/windows1252_lines.h"

#include "document/project/project_file.h"

QStringList DecodeWindows1252Lines(const QByteArray& bytes) {
    // DecodeProject holds the one Windows-1252 table and line rule; it reads kProjectFieldCount lines at a
    // time, so the bytes go to it in runs of that many lines.
    QStringList lines;
    qsizetype runStart = 0;
    qsizetype pos = 0;
    int runLines = 0;
    const auto flush = [&](qsizetype end, int count) {
        const QStringList decoded = DecodeProject(bytes.mid(runStart, end - runStart));
        for (int i = 0; i < count; ++i) {
            lines.append(decoded[i]);
        }
        runStart = end;
        runLines = 0;
    };
    while (pos < bytes.size()) {
        const qsizetype lineEnd = bytes.indexOf('\n', pos);
        if (lineEnd < 0) {
            break;
        }
        pos = lineEnd + 1;
        if (++runLines == kProjectFieldCount) {
            flush(pos, runLines);
        }
    }
    if (runLines > 0) {
        flush(pos, runLines);
    }
    if (pos < bytes.size()) {
        // The last line without its line end; DecodeProject drops it when it turns out empty (a lone CR).
        const QStringList decoded = DecodeProject(bytes.mid(pos));
        if (!decoded[0].isEmpty()) {
            lines.append(decoded[0]);
        }
    }
    return lines;
}

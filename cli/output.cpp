#include "cli/output.h"

#include <cstdio>

QByteArray TerminalSafe(const QByteArray& utf8) {
    const QString text = QString::fromUtf8(utf8);
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\n' || code == u'\t' || (code >= 0x20 && code < 0x7f) || code > 0x9f) {
            safe += c;
        } else if (code < 0x20) {
            safe += QLatin1Char('^') + QChar(char16_t(code + 0x40));
        } else if (code == 0x7f) {
            safe += QStringLiteral("^?");
        } else {  // the C1 controls, which some terminals also obey
            safe += QStringLiteral("\\u%1").arg(unsigned(code), 4, 16, QLatin1Char('0'));
        }
    }
    return safe.toUtf8();
}

void PrintError(const QString& message) {
    QString text = message;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A message may quote a file's text (a name, a line): no escape sequence in it reaches a terminal.
    const QByteArray bytes = "tubulao: " + TerminalSafe(text.toUtf8()) + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

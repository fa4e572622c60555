/*
 * Turns line breaks into spaces, in a string or live in a field through its textChanged signal.
 */
#include "platform/one_line_edit.h"

#include <QLineEdit>

QString WithoutLineBreaks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            out += u' ';
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;  // CR LF is one line break
            }
        } else if (text[i] == u'\n') {
            out += u' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

bool HasLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

void KeepOnOneLine(QLineEdit& edit) {
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit](const QString& text) {
        // The setText below emits textChanged again; the cleaned text returns here, which ends the
        // recursion.
        if (!HasLineBreak(text)) {
            return;
        }
        // Taken before setText moves the cursor: cleaning just the text left of it turns position
        // 4 in "a\r\nb" into 3.
        const int cursor = static_cast<int>(WithoutLineBreaks(text.left(edit.cursorPosition())).size());
        edit.setText(WithoutLineBreaks(text));
        edit.setCursorPosition(cursor);
    });
}

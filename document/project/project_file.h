#pragma once
// The project file's bytes: one Windows-1252 line per field text, each ended by CR LF, in field order.
// Pure functions, so the format is tested without windows or disks.

#include <QByteArray>
#include <QChar>
#include <QStringList>

constexpr int kProjectFieldCount = 23;
// A real project is well under 1 KiB; nothing larger is one: the reader refuses it, so nothing larger
// is saved either.
inline constexpr qsizetype kLargestProjectBytes = 1024 * 1024;
// Line edits cut their text at 32767 characters by default; project texts have no length limit.
constexpr int kUnlimitedText = 0x7fffffff;

struct EncodedProject {
    QByteArray bytes;
    int unencodableField = -1;  // index of the first text holding a character Windows-1252 cannot store
    QChar unencodableChar;
};

EncodedProject EncodeProject(const QStringList& texts);

// A character's Windows-1252 byte, or -1 when it has none (also for a drawing's texts).
int ToCp1252(QChar c);

// Reads the first kProjectFieldCount lines: a line ends at LF, a CR before it is not part of the text,
// a lone CR is dropped; missing lines are empty texts, lines after the last field are ignored.
QStringList DecodeProject(const QByteArray& bytes);

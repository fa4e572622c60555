#pragma once
// Where a command form writes. Standard output ("" or "-") and anything that is not a regular file (a
// terminal, a pipe, a device such as /dev/null, a socket) are written directly and never replaced; a
// regular file appears whole or not at all: written beside its place, flushed to the disk and renamed
// over it only when complete, so a full disk leaves the old file (or none) instead of a truncated one.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

class CommandOutput {
public:
    explicit CommandOutput(const QString& path);  // "" or "-": standard output
    ~CommandOutput();                             // an unfinished file is removed, never left half-written
    CommandOutput(const CommandOutput&) = delete;
    CommandOutput& operator=(const CommandOutput&) = delete;

    // False, with error() set, when the output cannot be created.
    bool open();
    bool write(const QByteArray& bytes);
    // The file takes the place of any file of its name; false, with error() set, when it cannot.
    bool finish();
    QString error() const { return m_error; }
    // True when the output is a terminal a person reads (after open()).
    bool isTerminal() const;

private:
    void fail(int errorNumber);
    void removeTemporary();

    QString m_path;
    QByteArray m_target;     // the file the temporary one replaces, links resolved
    QByteArray m_temporary;  // empty when writing directly
    mode_t m_mode = 0;
    int m_fd = -1;
    bool m_ownsFd = false;
    QString m_error;
};

// True when both names lead to one file (the same device and inode, through links), as when
// "-o *.vrd" makes an input the output. "-" and names that do not exist are no file.
bool IsSameFile(const QString& first, const QString& second);

// Text from a project made safe for a terminal: control characters (an escape sequence could move the
// cursor, retitle the window or worse) shown in caret notation, "^[" for ESC; line feeds and tabs kept.
QByteArray TerminalSafe(const QByteArray& utf8);

// Standard error, one message a time: "tubulao: " then the message with its lone carriage returns (the
// windows' line ends) made line feeds.
void PrintError(const QString& message);

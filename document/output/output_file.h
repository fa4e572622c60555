#pragma once
// Where the program writes a whole file (a project, a table, a PDF, a command form's output). Standard
// output ("" or "-") and anything that is not a regular file (a
// terminal, a pipe, a device such as /dev/null, a socket) are written directly and never replaced; a
// regular file appears whole or not at all: written beside its place, flushed to the disk and renamed
// over it only when complete, so a full disk leaves the old file (or none) instead of a truncated one.
// Where the folder takes no new file but the file itself may be read and written, it is written in place
// with its old bytes kept: any failure, the flush to the disk included, puts them back.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

class OutputFile {
public:
    explicit OutputFile(const QString& path);  // "" or "-": standard output
    ~OutputFile();                             // an unfinished file is removed, never left half-written
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False, with error() set, when the output cannot be created.
    bool open();
    bool write(const QByteArray& bytes);
    // The file takes the place of any file of its name; false, with error() set, when it cannot.
    bool finish();
    QString error() const { return m_error; }
    // The system's words alone, without the file's name.
    QString reason() const { return m_reason; }
    // Gives up: an unfinished file is removed, the old one left as it was.
    void discard();
    // True when the output is a terminal a person reads (after open()).
    bool isTerminal() const;

private:
    void fail(int errorNumber);
    void removeTemporary();
    bool openInPlace();
    void restoreOriginal();

    QString m_path;
    QByteArray m_target;     // the file the temporary one replaces, links resolved
    QByteArray m_temporary;  // empty when writing directly
    QByteArray m_original;   // the old bytes of a file written in place
    bool m_inPlace = false;  // until finished: the old bytes go back on any failure
    mode_t m_mode = 0;
    int m_fd = -1;
    bool m_ownsFd = false;
    QString m_error;
    QString m_reason;
};

// The bytes, whole, to `path` ("" or "-": standard output); the message that says why not, empty when
// written.
QString WriteOutput(const QString& path, const QByteArray& bytes);

// True when both names lead to one file (the same device and inode, through links), as when
// "-o *.vrd" makes an input the output. "-" and names that do not exist are no file.
bool IsSameFile(const QString& first, const QString& second);
// True when `path` names the regular file standard input reads ("export - -o X.vrd < X.vrd").
bool IsStandardInputFile(const QString& path);

#pragma once
// Where a command form writes: standard output, or a file that appears whole or not at all (written
// beside its place and renamed over it when complete).

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <memory>

class CommandOutput {
public:
    explicit CommandOutput(const QString& path);  // empty: standard output
    // False, with error() set, when the file cannot be created.
    bool open();
    bool write(const QByteArray& bytes);
    bool finish();  // the file replaces any file of its name; false with error() set when it cannot
    QString error() const { return m_error; }

private:
    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QString m_error;
};

// Standard error, one message a time: "tubulao: " then the message with its lone carriage returns (the
// windows' line ends) made line feeds.
void PrintError(const QString& message);

#include "cli/output.h"

#include <cstdio>

#include "document/messages.h"

CommandOutput::CommandOutput(const QString& path) : m_path(path) {}

bool CommandOutput::open() {
    if (m_path.isEmpty()) {
        return true;
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = WriteFailureMessage(m_path, m_file->errorString());
        return false;
    }
    return true;
}

bool CommandOutput::write(const QByteArray& bytes) {
    if (!m_file) {
        return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) ==
               std::size_t(bytes.size());
    }
    if (m_file->write(bytes) != bytes.size()) {
        m_error = WriteFailureMessage(m_path, m_file->errorString());
        return false;
    }
    return true;
}

bool CommandOutput::finish() {
    if (!m_file) {
        if (std::fflush(stdout) != 0) {
            m_error = QStringLiteral("Não foi possível gravar a saída padrão.");
            return false;
        }
        return true;
    }
    if (!m_error.isEmpty()) {
        m_file->cancelWriting();
        m_file->commit();
        return false;
    }
    if (!m_file->commit()) {
        m_error = WriteFailureMessage(m_path, m_file->errorString());
        return false;
    }
    return true;
}

void PrintError(const QString& message) {
    QString text = message;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QByteArray bytes = "tubulao: " + text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

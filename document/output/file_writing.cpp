#include "document/output/file_writing.h"

#include <QFileInfo>

#include "document/output/output_file.h"

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    // Always a named file, even one called "-", never standard output.
    return WriteOutput(QFileInfo(path).absoluteFilePath(), bytes);
}

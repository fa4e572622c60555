#include "document/output/file_writing.h"

#include <QFileInfo>

#include "document/output/output_file.h"

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    // Always a named file, even one called "-", never standard output.
    OutputFile file(QFileInfo(path).absoluteFilePath());
    if (!file.open() || !file.write(bytes) || !file.finish()) {
        return file.error();
    }
    return {};
}

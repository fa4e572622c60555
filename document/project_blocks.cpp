/*
 * Reads the named blocks that may follow a project's fixed fields, and writes fields and blocks
 * back as one text. Reading skips the field lines by counting LF bytes, decodes the rest and
 * groups it under its bracketed headers; an unknown or repeated header leaves an error and no
 * blocks. Writing flattens the blocks behind the fields and hands all the lines to EncodeProject.
 */
#include "document/project_blocks.h"

#include "document/windows1252_lines.h"

QString LoadCasesHeader() {
    return QStringLiteral("[casos de carga]");
}

QString ChecksHeader() {
    return QStringLiteral("[verificações]");
}

bool IsBlockHeader(const QString& line) {
    return line.size() >= 2 && line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
}

namespace {

bool IsKnownHeader(const QString& line) {
    return line == LoadCasesHeader() || line == ChecksHeader();
}

}  // namespace

ProjectBlocksReading ReadProjectBlocks(const QStringList& linesAfterFields) {
    ProjectBlocksReading reading;
    qsizetype count = linesAfterFields.size();
    while (count > 0 && linesAfterFields[count - 1].isEmpty()) {
        --count;
    }
    // Text after the fields that does not open with a header is not an error: the file is taken to
    // have no blocks. The check also makes back() below valid, since the first line either opens a
    // block or ends the reading.
    if (count == 0 || !IsBlockHeader(linesAfterFields[0])) {
        return reading;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const QString& line = linesAfterFields[i];
        const int fileLine = kFirstBlockLine + int(i);
        if (!IsBlockHeader(line)) {
            reading.blocks.back().lines.append(line);
            continue;
        }
        if (!IsKnownHeader(line)) {
            reading.blocks.clear();
            // The file's own text goes in with the last arg, so a "%1" inside it is not taken for
            // a place to fill.
            reading.error =
                QStringLiteral("Linha %1: o bloco \"%2\" é desconhecido.").arg(fileLine).arg(line);
            return reading;
        }
        if (const ProjectBlock* earlier = FindBlock(reading.blocks, line)) {
            // The message must be built before the clear, because `earlier` points into
            // reading.blocks.
            reading.error = QStringLiteral("Linha %1: o bloco \"%2\" já começou na linha %3.")
                                .arg(fileLine)
                                .arg(line)
                                .arg(earlier->headerLine);
            reading.blocks.clear();
            return reading;
        }
        reading.blocks.push_back({line, fileLine, {}});
    }
    return reading;
}

QStringList LinesAfterFields(const QByteArray& fileBytes) {
    qsizetype pos = 0;
    for (int line = 0; line < kProjectFieldCount; ++line) {
        const qsizetype lineEnd = fileBytes.indexOf('\n', pos);
        // With fewer line ends than fields, nothing can follow them.
        if (lineEnd < 0) {
            return {};
        }
        pos = lineEnd + 1;
    }
    return DecodeWindows1252Lines(fileBytes.mid(pos));
}

ProjectBlocksReading ReadProjectBlocks(const QByteArray& fileBytes) {
    return ReadProjectBlocks(LinesAfterFields(fileBytes));
}

const ProjectBlock* FindBlock(const std::vector<ProjectBlock>& blocks, const QString& header) {
    for (const ProjectBlock& block : blocks) {
        if (block.header == header) {
            return &block;
        }
    }
    return nullptr;
}

EncodedProject EncodeProjectWithBlocks(const QStringList& texts, const std::vector<ProjectBlock>& blocks) {
    QStringList lines = texts;
    if (!blocks.empty()) {
        // A block must start on line 24 whatever the caller holds.
        lines.resize(kProjectFieldCount);
    }
    // EncodeProject reports an unencodable character by its index in this list, so index 23 is the
    // first header.
    for (const ProjectBlock& block : blocks) {
        lines.append(block.header);
        lines.append(block.lines);
    }
    return EncodeProject(lines);
}

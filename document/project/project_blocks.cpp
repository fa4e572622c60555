/*
 * Splits the lines after a project's fields into blocks under their bracketed headers, and joins
 * fields and blocks back into bytes. Reading from bytes first skips the field lines, then decodes
 * the rest and walks it once, each header opening a block that takes the lines below it. A refusal
 * leaves an error and no blocks; what the lines of a block mean is not judged here.
 */
#include "document/project/project_blocks.h"

#include "document/project/windows1252_lines.h"

QString LoadCasesHeader() {
    return QStringLiteral("[casos de carga]");
}

QString ChecksHeader() {
    return QStringLiteral("[verificações]");
}

// "[]" already counts as a header, and ReadProjectBlocks then refuses it as unknown.
bool IsBlockHeader(const QString& line) {
    const QString header = line.trimmed();
    return header.size() >= 2 && header.startsWith(QLatin1Char('[')) && header.endsWith(QLatin1Char(']'));
}

namespace {

bool IsKnownHeader(const QString& header) {
    return header == LoadCasesHeader() || header == ChecksHeader();
}

}  // namespace

ProjectBlocksReading ReadProjectBlocks(const QStringList& linesAfterFields) {
    ProjectBlocksReading reading;
    qsizetype count = linesAfterFields.size();
    // Only the empty lines at the end go; one between two blocks stays in the earlier block's
    // lines, so fileLine() keeps counting right.
    while (count > 0 && linesAfterFields[count - 1].isEmpty()) {
        --count;
    }
    if (count == 0) {
        return reading;
    }
    if (!IsBlockHeader(linesAfterFields[0])) {
        // Stray lines after the fields are ignored, but a block of this program's among them was
        // meant to be read: refused, so that the next save cannot drop it unseen.
        for (qsizetype i = 1; i < count; ++i) {
            if (const QString header = linesAfterFields[i].trimmed(); IsKnownHeader(header)) {
                reading.error = QStringLiteral(
                                    "Linha %1: o bloco \"%2\" só pode começar na linha %3, logo depois "
                                    "dos campos do projeto.")
                                    .arg(kFirstBlockLine + int(i))
                                    .arg(header)
                                    .arg(kFirstBlockLine);
                return reading;
            }
        }
        return reading;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const QString& line = linesAfterFields[i];
        const int fileLine = kFirstBlockLine + int(i);
        if (!IsBlockHeader(line)) {
            reading.blocks.back().lines.append(line);
            continue;
        }
        // Blanks around a header, as a hand edit leaves them, do not make it another header.
        const QString header = line.trimmed();
        if (!IsKnownHeader(header)) {
            reading.blocks.clear();
            // The header can hold whatever was typed between its brackets, so it is filled in
            // last: a "%1" in it is not replaced.
            reading.error =
                QStringLiteral("Linha %1: o bloco \"%2\" é desconhecido.").arg(fileLine).arg(header);
            return reading;
        }
        if (const ProjectBlock* earlier = FindBlock(reading.blocks, header)) {
            // `earlier` points into reading.blocks, so the message must be built before the blocks
            // are cleared.
            reading.error = QStringLiteral("Linha %1: o bloco \"%2\" já começou na linha %3.")
                                .arg(fileLine)
                                .arg(header)
                                .arg(earlier->headerLine);
            reading.blocks.clear();
            return reading;
        }
        reading.blocks.push_back({header, fileLine, {}});
    }
    return reading;
}

// Counts line ends in the raw bytes, so the fields are not decoded here. A file with fewer than 23
// line ends has no lines after its fields, even if its last field lacks only the line end.
QStringList LinesAfterFields(const QByteArray& fileBytes) {
    qsizetype pos = 0;
    for (int line = 0; line < kProjectFieldCount; ++line) {
        const qsizetype lineEnd = fileBytes.indexOf('\n', pos);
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
    // resize() pads a short list with empty texts and cuts a long one: 20 texts gain three empty
    // lines, so the first header lands at index 23.
    if (!blocks.empty()) {
        // A block must start on line 24 whatever the caller holds.
        lines.resize(kProjectFieldCount);
    }
    for (const ProjectBlock& block : blocks) {
        lines.append(block.header);
        lines.append(block.lines);
    }
    return EncodeProject(lines);
}

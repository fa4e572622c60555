/*
 * Turns a whole project file into its texts, cases and check limits, and back. Both ways stop at
 * the first failure and hand back its error without contents or bytes. Reading splits the blocks
 * once and passes them to the reader of each kind; writing gathers the blocks that are needed and
 * encodes them after the fields.
 */
#include "document/project/project_contents.h"

#include "document/project/project_file.h"
#include "engine/caisson.h"

namespace {

// Saving never writes what opening would refuse.
EncodedProjectContents WithinReadableSize(const QByteArray& bytes, EncodedProjectContents& encoded) {
    // A project of exactly 1 048 576 bytes still passes, as it does in the reader, which also
    // refuses only what is larger. On refusal `bytes` stays empty.
    if (bytes.size() > kLargestProjectBytes) {
        encoded.blockError = QStringLiteral(
                                 "O projeto ocuparia %1 bytes, e o programa só abre projetos de até 1 MiB "
                                 "(1 048 576 bytes). Nada foi gravado.")
                                 .arg(bytes.size());
        return encoded;
    }
    encoded.bytes = bytes;
    return encoded;
}

}  // namespace

ProjectContentsReading DecodeProjectContents(const QByteArray& fileBytes) {
    ProjectContentsReading reading;
    // Blocks come first, so a misplaced, unknown or repeated header refuses the file before any
    // case or limit is read.
    const ProjectBlocksReading blocks = ReadProjectBlocks(fileBytes);
    if (!blocks.error.isEmpty()) {
        reading.error = blocks.error;
        return reading;
    }
    QStringList texts = DecodeProject(fileBytes);
    LoadCasesReading cases = ReadLoadCases(texts, blocks.blocks);
    if (!cases.error.isEmpty()) {
        reading.error = cases.error;
        return reading;
    }
    const CheckLimitsReading limits = ReadCheckLimits(blocks.blocks);
    if (!limits.error.isEmpty()) {
        reading.error = limits.error;
        return reading;
    }
    // Contents are filled only once all three readings have succeeded, so an error never comes
    // with half a project.
    reading.contents.texts = std::move(texts);
    reading.contents.cases = std::move(cases.cases);
    reading.contents.checks = limits.limits;
    return reading;
}

EncodedProjectContents EncodeProjectContents(const ProjectContents& contents) {
    EncodedProjectContents encoded;
    // The first case wins over whatever the texts hold on its load lines, so a caller may edit the
    // cases alone.
    const QStringList texts = WithFirstCaseLoads(contents.texts, contents.cases);
    // The fields are encoded alone first, so an index in unencodableField always means a field.
    // Encoding them together with the blocks would carry the count on into block lines, which have
    // no caption.
    const EncodedProject fields = EncodeProject(texts);
    if (fields.unencodableField >= 0) {
        encoded.unencodableField = fields.unencodableField;
        encoded.unencodableChar = fields.unencodableChar;
        return encoded;
    }
    std::vector<ProjectBlock> blocks;
    LoadCasesBlock cases = WriteLoadCasesBlock(contents.cases);
    if (!cases.error.isEmpty()) {
        encoded.blockError = cases.error;
        return encoded;
    }
    if (cases.block) {
        blocks.push_back(std::move(*cases.block));
    }
    if (std::optional<ProjectBlock> limits = WriteCheckLimitsBlock(contents.checks)) {
        blocks.push_back(std::move(*limits));
    }
    // With no block the bytes already made are the file, and the texts are not resized.
    if (blocks.empty()) {
        return WithinReadableSize(fields.bytes, encoded);
    }
    const EncodedProject all = EncodeProjectWithBlocks(texts, blocks);
    if (all.unencodableField >= 0) {
        // The blocks' names and numbers are ASCII and the cases were checked: nothing reaches here.
        encoded.blockError = QStringLiteral(
                                 "O caractere \"%1\" (U+%2) de um bloco não pode ser guardado no "
                                 "arquivo de projeto. Nada foi gravado.")
                                 .arg(QString(all.unencodableChar))
                                 .arg(all.unencodableChar.unicode(), 4, 16, QLatin1Char('0'));
        return encoded;
    }
    return WithinReadableSize(all.bytes, encoded);
}

// Each text is tried with both separators, and only one that reads with exactly one of them votes.
// Three comma votes against one point vote give ','; two against two, or no votes, give
// `fallback`.
char ProjectNumberSeparator(const ProjectContents& contents, char fallback) {
    constexpr int kNumberFields = 18;  // the data fields before the identification texts
    QStringList numbers = contents.texts.mid(0, kNumberFields);
    // Loads of the further cases are not among the texts, so they are added here to have their
    // vote.
    for (const LoadCase& c : contents.cases) {
        numbers << c.h << c.m << c.n;
    }
    int commaOnly = 0, pointOnly = 0;
    for (const QString& text : numbers) {
        const std::string typed = text.toStdString();
        const bool comma = ParseNumber(typed, ',').has_value();
        const bool point = ParseNumber(typed, '.').has_value();
        commaOnly += comma && !point;
        pointOnly += point && !comma;
    }
    return commaOnly > pointOnly ? ',' : pointOnly > commaOnly ? '.' : fallback;
}

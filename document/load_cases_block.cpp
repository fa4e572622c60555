/*
 * Moves load cases between their list in memory and the project file, where they are split in two.
 * The first case keeps H, M and N on the project's own lines and only its name in the block; each
 * further case is one block line, "name;H;M;N". Saving therefore needs both WithFirstCaseLoads and
 * WriteLoadCasesBlock, and ReadLoadCases joins the two parts again. Reading and writing report
 * trouble as a message for the user and hand over no partial result.
 */
#include "document/load_cases_block.h"

#include "document/project_file.h"

namespace {

constexpr int kHLine = 13, kMLine = 14, kNLine = 15;  // the project's lines 14–16, counted from 0

const QString kSeparator = QStringLiteral(";");

// A break inside a text would cut its line in two when the file is read back.
bool HasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Why a case cannot be written on a block line, or empty.
QString UnwritableCase(const std::vector<LoadCase>& cases, std::size_t index) {
    const LoadCase& c = cases[index];
    const QString shown = CaseDisplayName(cases, index);
    const QString texts[] = {c.name, c.h, c.m, c.n};
    // Where in the case: "no nome", "em H".
    const QString captions[] = {QStringLiteral("no nome"), QStringLiteral("em H"), QStringLiteral("em M"),
                                QStringLiteral("em N")};
    // The first case is tested on all four texts too, although its loads are not written to the
    // block.
    for (int i = 0; i < 4; ++i) {
        if (texts[i].contains(kSeparator)) {
            // The block separates a case's texts with ';'.
            return QStringLiteral(
                       "O caso de carga \"%1\" contém \";\" %2, que o arquivo de projeto "
                       "não pode guardar. Nada foi gravado.")
                .arg(shown, captions[i]);
        }
        if (HasLineBreak(texts[i])) {
            return QStringLiteral(
                       "O caso de carga \"%1\" contém uma quebra de linha %2, que o arquivo "
                       "de projeto não pode guardar. Nada foi gravado.")
                .arg(shown, captions[i]);
        }
        // Encoded one text at a time, so a failure belongs to texts[i] and captions[i] names the
        // right place. The message pads the code to four hex digits: α gives "U+03b1".
        const EncodedProject encoded = EncodeProject({texts[i]});
        if (encoded.unencodableField >= 0) {
            // Windows-1252 would store another character in its place: refuse rather than alter the text.
            return QStringLiteral(
                       "O caso de carga \"%1\" contém o caractere \"%2\" (U+%3) %4, que o "
                       "arquivo de projeto não pode guardar. Nada foi gravado.")
                .arg(shown, QString(encoded.unencodableChar))
                .arg(encoded.unencodableChar.unicode(), 4, 16, QLatin1Char('0'))
                .arg(captions[i]);
        }
    }
    // The first case's line is its name alone, a further case's its four texts.
    const QString line = index == 0 ? c.name : QStringList{c.name, c.h, c.m, c.n}.join(kSeparator);
    // The whole line is tested, not each text: a name "[A" and an N of "1]" form a bracketed line
    // only once they are joined.
    if (IsBlockHeader(line)) {
        return QStringLiteral(
                   "O caso de carga \"%1\" daria uma linha entre colchetes, que o arquivo de projeto "
                   "leria como o início de um bloco. Nada foi gravado.")
            .arg(shown);
    }
    return {};
}

}  // namespace

QString CaseDisplayName(const std::vector<LoadCase>& cases, std::size_t index) {
    const QString& name = cases[index].name;
    // Index counts from 0 and the shown number from 1, so an unnamed case at index 1 reads "Caso
    // 2". A name made of blanks is not empty and is shown as it is.
    return name.isEmpty() ? QStringLiteral("Caso %1").arg(index + 1) : name;
}

LoadCasesReading ReadLoadCases(const QStringList& projectTexts, const std::vector<ProjectBlock>& blocks) {
    LoadCasesReading reading;
    // value() gives an empty text when the list is too short, so the first case exists even for an
    // incomplete project.
    reading.cases.push_back(
        {QString(), projectTexts.value(kHLine), projectTexts.value(kMLine), projectTexts.value(kNLine)});
    const ProjectBlock* block = FindBlock(blocks, LoadCasesHeader());
    // Without a block the project has a single unnamed case, which is just what
    // WriteLoadCasesBlock leaves unwritten.
    if (block == nullptr || block->lines.isEmpty()) {
        return reading;
    }
    // Taken whole, without splitting: this line is a name and nothing else.
    reading.cases[0].name = block->lines[0];
    for (qsizetype i = 1; i < block->lines.size(); ++i) {
        const int fileLine = block->fileLine(i);
        // Line i holds case i + 1, so with a limit of 1000 the line at index 1000 would be the
        // 1001st case. The cases already read are dropped, so an error never comes with half a
        // list.
        if (i >= kLargestCaseCount) {
            reading.cases.clear();
            reading.error = QStringLiteral(
                                "Linha %1: mais de 1 000 casos de carga; um projeto guarda até "
                                "1 000.")
                                .arg(fileLine);
            return reading;
        }
        // split keeps empty parts, so ";;;" is a valid case with four empty texts, while "A;1;2"
        // has three fields and is refused.
        const QStringList fields = block->lines[i].split(kSeparator);
        if (fields.size() != 4) {
            reading.cases.clear();
            reading.error = QStringLiteral(
                                "Linha %1: um caso de carga tem quatro campos separados por \";\" "
                                "(nome;H;M;N), e esta linha tem %2.")
                                .arg(fileLine)
                                .arg(fields.size());
            return reading;
        }
        reading.cases.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return reading;
}

LoadCasesBlock WriteLoadCasesBlock(const std::vector<LoadCase>& cases) {
    LoadCasesBlock written;
    // Neither block nor error is set here: the project's own lines already hold everything there
    // is to say about a single unnamed case.
    if (cases.empty() || (cases.size() == 1 && cases[0].name.isEmpty())) {
        return written;
    }
    if (cases.size() > std::size_t(kLargestCaseCount)) {
        written.error = QStringLiteral(
                            "Um projeto guarda até 1 000 casos de carga, e este tem %1. Nada foi "
                            "gravado.")
                            .arg(cases.size());
        return written;
    }
    ProjectBlock block{LoadCasesHeader(), 0, {cases[0].name}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Runs from index 0 so that the first case's name is checked as well, though its line is
        // already in the block. One unwritable case stops the whole block.
        if (QString why = UnwritableCase(cases, i); !why.isEmpty()) {
            written.error = std::move(why);
            return written;
        }
        if (i > 0) {
            const LoadCase& c = cases[i];
            block.lines.append(QStringList{c.name, c.h, c.m, c.n}.join(kSeparator));
        }
    }
    written.block = std::move(block);
    return written;
}

QStringList WithFirstCaseLoads(QStringList projectTexts, const std::vector<LoadCase>& cases) {
    if (cases.empty()) {
        return projectTexts;
    }
    while (projectTexts.size() < kProjectFieldCount) {
        projectTexts.append(QString());
    }
    projectTexts[kHLine] = cases[0].h;
    projectTexts[kMLine] = cases[0].m;
    projectTexts[kNLine] = cases[0].n;
    return projectTexts;
}

std::vector<CaseLoads> EngineCaseLoads(const std::vector<LoadCase>& cases) {
    std::vector<CaseLoads> loads;
    loads.reserve(cases.size());
    // One entry per case in the same order, so an index into the returned list is also an index
    // into cases.
    for (const LoadCase& c : cases) {
        loads.push_back({c.h.toStdString(), c.m.toStdString(), c.n.toStdString(), c.kind});
    }
    return loads;
}

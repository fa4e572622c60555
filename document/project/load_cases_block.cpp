/*
 * Converts load cases between the project's texts and the block that holds the further cases. The
 * first case is split: its H, M and N stay in the project's own fields, and the block's first line
 * carries just its name and, if ultimate, its kind. Saving therefore takes both
 * WriteLoadCasesBlock() and WithFirstCaseLoads(), and ReadLoadCases() joins the two halves again.
 * Reader and writer apply the same rules on names, duplicates and the number of cases, and either
 * one gives a complete result or an error. Loads remain text throughout, up to EngineCaseLoads().
 */
#include "document/project/load_cases_block.h"

#include <QHash>

#include "document/project/case_name.h"
#include "document/project/project_fields.h"
#include "document/project/project_file.h"

namespace {

const QString kSeparator = QStringLiteral(";");

// A lone carriage return counts too, not just a line feed.
bool HasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// The first case's line is its name alone, a further case's its four texts; an ultimate case adds its
// kind, so a project of service cases is written as before kinds existed.
QString CaseLine(const std::vector<LoadCase>& cases, std::size_t index) {
    const LoadCase& c = cases[index];
    // An ultimate case called "Vento" gives "Vento;ELU" as the first case and "Vento;10;2;300;ELU"
    // as a further one with those loads.
    QStringList fields = index == 0 ? QStringList{c.name} : QStringList{c.name, c.h, c.m, c.n};
    if (c.kind == CaseKind::Ultimate) {
        fields.append(CaseKindWord(c.kind));
    }
    return fields.join(kSeparator);
}

// Why a case cannot be written on a block line, or empty.
QString UnwritableCase(const std::vector<LoadCase>& cases, std::size_t index) {
    const LoadCase& c = cases[index];
    // The message needs a name even for an unnamed case, so the third one is called "Caso 3".
    const QString shown = CaseDisplayName(cases, index);
    const QString texts[] = {c.name, c.h, c.m, c.n};
    // Where in the case: "no nome", "em H".
    const QString captions[] = {QStringLiteral("no nome"), QStringLiteral("em H"), QStringLiteral("em M"),
                                QStringLiteral("em N")};
    // Only the control and bracket faults are taken from this check. The loop below finds the
    // others itself, as it covers the loads as well and says in which text the fault lies.
    const CaseNameCheck name = CheckCaseName(c.name);
    if (name.fault == CaseNameFault::Control) {
        return QStringLiteral(
                   "O caso de carga \"%1\" contém um caractere de controle (U+%2) no nome, que o arquivo "
                   "de projeto não pode guardar. Nada foi gravado.")
            .arg(shown)
            .arg(name.character.unicode(), 4, 16, QLatin1Char('0'));
    }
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
        // Each text is encoded on its own, so the character reported belongs to this text and its
        // caption.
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
    const QString line = CaseLine(cases, index);
    // Both tests are needed. A name "[a" with N "3]" puts the whole line in brackets though
    // neither text is so alone; a name "[x]" on an ultimate case gives "[x];ELU", which is not in
    // brackets as a line, yet the reader would refuse the name.
    if (name.fault == CaseNameFault::Brackets || IsBlockHeader(line)) {
        return QStringLiteral(
                   "O caso de carga \"%1\" daria uma linha entre colchetes, que o arquivo de projeto "
                   "leria como o início de um bloco. Nada foi gravado.")
            .arg(shown);
    }
    return {};
}

// A further case's line, NAME;H;M;N or NAME;H;M;N;ELU|ELS, appended to `cases`; why it does not read,
// or empty.
QString ReadCaseLine(const QString& line, std::vector<LoadCase>& cases) {
    // Empty parts are kept, so ";;;" is a valid line: an unnamed case with three empty loads.
    const QStringList fields = line.split(kSeparator);
    if (fields.size() != 4 && fields.size() != 5) {
        return QStringLiteral(
                   "um caso de carga tem quatro campos separados por \";\" (nome;H;M;N), ou cinco com o "
                   "tipo (nome;H;M;N;ELU), e esta linha tem %1.")
            .arg(fields.size());
    }
    // Four fields mean a service case. "ELS" as the fifth is accepted too, although CaseLine()
    // leaves it out when writing.
    const std::optional<CaseKind> kind =
        fields.size() == 5 ? ReadCaseKindWord(fields[4]) : std::optional<CaseKind>(CaseKind::Service);
    if (!kind) {
        return QStringLiteral("o tipo de um caso de carga é ELU ou ELS, e esta linha tem \"%1\".")
            .arg(fields[4]);
    }
    // Reached only once the line has passed both tests, so a refused line adds nothing to `cases`.
    cases.push_back({fields[0], fields[1], fields[2], fields[3], *kind});
    return {};
}

}  // namespace

// The number counts from 1, so index 2 without a name shows as "Caso 3". `index` must lie within
// `cases`, as it is not checked.
QString CaseDisplayName(const std::vector<LoadCase>& cases, std::size_t index) {
    const QString& name = cases[index].name;
    return name.isEmpty() ? QStringLiteral("Caso %1").arg(index + 1) : name;
}

LoadCasesReading ReadLoadCases(const QStringList& projectTexts, const std::vector<ProjectBlock>& blocks) {
    LoadCasesReading reading;
    // value() gives an empty string for a missing field, so a short list of texts still yields a
    // first case.
    reading.cases.push_back(
        {QString(), projectTexts.value(kHLine), projectTexts.value(kMLine), projectTexts.value(kNLine)});
    const ProjectBlock* block = FindBlock(blocks, LoadCasesHeader());
    // Without the block, or with an empty one, the project has this one unnamed service case.
    if (block == nullptr || block->lines.isEmpty()) {
        return reading;
    }
    // The cases read so far are dropped, so a caller gets either the full list or an error with no
    // cases.
    const auto refuse = [&reading](QString why) {
        reading.cases.clear();
        reading.error = std::move(why);
        return reading;
    };
    const QStringList first = block->lines[0].split(kSeparator);
    // One text or more than two give Service here; the size test below then refuses the longer
    // lines.
    const std::optional<CaseKind> firstKind =
        first.size() == 2 ? ReadCaseKindWord(first[1]) : std::optional<CaseKind>(CaseKind::Service);
    if (first.size() > 2 || !firstKind) {
        return refuse(QStringLiteral("Linha %1: a primeira linha do bloco \"%2\" é o nome do primeiro caso, "
                                     "ou o nome e o tipo (NOME;ELU ou NOME;ELS).")
                          .arg(block->fileLine(0))
                          .arg(LoadCasesHeader()));
    }
    reading.cases[0].name = first[0];
    reading.cases[0].kind = *firstKind;
    QHash<QString, qsizetype> named;  // each name read, at its block line
    for (qsizetype i = 0; i < block->lines.size(); ++i) {
        if (i > 0) {
            // i counts from 0, so the line at index kLargestCaseCount would be one case too many.
            if (i >= kLargestCaseCount) {
                return refuse(QStringLiteral("Linha %1: mais de 1 000 casos de carga; um projeto guarda até "
                                             "1 000.")
                                  .arg(block->fileLine(i)));
            }
            if (QString why = ReadCaseLine(block->lines[i], reading.cases); !why.isEmpty()) {
                return refuse(QStringLiteral("Linha %1: %2").arg(block->fileLine(i)).arg(why));
            }
        }
        if (const CaseNameCheck check = CheckCaseName(reading.cases.back().name);
            check.fault != CaseNameFault::None) {
            return refuse(QStringLiteral("Linha %1: o nome do caso de carga %2.")
                              .arg(block->fileLine(i))
                              .arg(CaseNameFaultText(check)));
        }
        // A name is one case's, so the envelope and a case chosen by name each point at one; a file
        // edited by hand is refused as the editor refuses the name, not renamed behind the user's back.
        const QString& name = reading.cases.back().name;
        // Unnamed cases may repeat; they are told apart by their number.
        if (name.isEmpty()) {
            continue;
        }
        // Names are compared exactly, so "Vento" and "vento" are two names. The stored block line
        // becomes a file line again for the message.
        if (const auto earlier = named.constFind(name); earlier != named.cend()) {
            return refuse(
                QStringLiteral(
                    "Linha %1: já há um caso de carga \"%2\" na linha %3: cada caso tem um nome só seu.")
                    .arg(block->fileLine(i))
                    .arg(name)
                    .arg(block->fileLine(*earlier)));
        }
        named.insert(name, i);
    }
    return reading;
}

// The result has three forms: a block, an error, or neither when there is nothing to write.
LoadCasesBlock WriteLoadCasesBlock(const std::vector<LoadCase>& cases) {
    LoadCasesBlock written;
    // A single unnamed service case is fully held by the project's H, M and N fields, and reading
    // without a block gives the same case back.
    if (cases.empty() ||
        (cases.size() == 1 && cases[0].name.isEmpty() && cases[0].kind == CaseKind::Service)) {
        return written;
    }
    if (cases.size() > std::size_t(kLargestCaseCount)) {
        written.error = QStringLiteral(
                            "Um projeto guarda até 1 000 casos de carga, e este tem %1. Nada foi "
                            "gravado.")
                            .arg(cases.size());
        return written;
    }
    ProjectBlock block{LoadCasesHeader(), 0, {}};
    QHash<QString, std::size_t> named;  // each name written, at its case's number
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The first case that cannot be written ends the work; the block is handed over only after
        // the loop, so none is returned along with an error.
        if (QString why = UnwritableCase(cases, i); !why.isEmpty()) {
            written.error = std::move(why);
            return written;
        }
        // What the reader would refuse is not written.
        if (const QString& name = cases[i].name; !name.isEmpty()) {
            // The map holds indexes from 0, and the message adds 1 to both to match the numbers in
            // CaseDisplayName().
            if (const auto earlier = named.constFind(name); earlier != named.cend()) {
                written.error = QStringLiteral(
                                    "Os casos de carga %1 e %2 se chamam \"%3\": cada caso tem um nome só "
                                    "seu. Nada foi gravado.")
                                    .arg(*earlier + 1)
                                    .arg(i + 1)
                                    .arg(name);
                return written;
            }
            named.insert(name, i);
        }
        block.lines.append(CaseLine(cases, i));
    }
    written.block = std::move(block);
    return written;
}

QStringList WithFirstCaseLoads(QStringList projectTexts, const std::vector<LoadCase>& cases) {
    if (cases.empty()) {
        return projectTexts;
    }
    // The list is filled up to the full field count first, because assigning past the end of a
    // QStringList is not allowed. Fields already there are kept.
    while (projectTexts.size() < kProjectFieldCount) {
        projectTexts.append(QString());
    }
    projectTexts[kHLine] = cases[0].h;
    projectTexts[kMLine] = cases[0].m;
    projectTexts[kNLine] = cases[0].n;
    return projectTexts;
}

// The order is kept, so a result for entry i belongs to cases[i]; names are not passed on, and the
// loads go as the text that was typed, in UTF-8.
std::vector<CaseLoads> EngineCaseLoads(const std::vector<LoadCase>& cases) {
    std::vector<CaseLoads> loads;
    loads.reserve(cases.size());
    for (const LoadCase& c : cases) {
        loads.push_back({c.h.toStdString(), c.m.toStdString(), c.n.toStdString(), c.kind});
    }
    return loads;
}

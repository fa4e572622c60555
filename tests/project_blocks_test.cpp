// The project file after its fields: the blocks read from bytes (line 24 a header or everything after
// the fields ignored, unknown and repeated headers refused with their line), the load cases' block both
// ways, refusals on saving that name the case, and a one-case project saved byte for byte as the fields.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "document/project/load_cases_block.h"
#include "document/project/project_blocks.h"
#include "document/project/project_contents.h"
#include "document/project/project_file.h"
#include "document/project/windows1252_lines.h"

namespace {

// Distinct texts so a shifted line shows; lines 14–16 hold the loads of the first case.
QStringList FieldTexts() {
    QStringList texts;
    for (int i = 1; i <= kProjectFieldCount; ++i) {
        texts.append(QStringLiteral("t%1").arg(i));
    }
    // Cases meant to reproduce FieldBytes() must carry these same three loads, because saving
    // writes the first case's loads over these lines.
    texts[13] = QStringLiteral("5000");
    texts[14] = QStringLiteral("2000");
    texts[15] = QStringLiteral("100000");
    return texts;
}

QByteArray FieldBytes() {
    return EncodeProject(FieldTexts()).bytes;
}

// Comparing as std::string makes a failure print readable UTF-8 text.
std::string Show(const QString& text) {
    return text.toStdString();
}

// ---- Blocks

TEST(ProjectBlocks, WhatFollowsTheFieldsIsReadAsBlocksOnlyWhenLine24IsAHeader) {
    // Header lines count from 1 over the whole file: with the first header on 24 and "A" on 25,
    // the next header is on 26. The literals are split after \xF5 because a hex escape takes every
    // hex digit that follows, and the "e" of "es]" is one.
    struct Case {
        const char* what;
        QByteArray after;  // the bytes after the 23 field lines
        std::vector<ProjectBlock> blocks;
    } cases[] = {
        {"nothing", "", {}},
        {"stray lines, as old files hold", "observação\r\n[outro programa]\r\nA\r\n", {}},
        {"a header with blanks around it, as a hand edit leaves it",
         "  [casos de carga] \t\r\nA\r\n [verifica\xE7\xF5"
         "es]\r\nfck;25\r\n",
         {{"[casos de carga]", 24, {"A"}}, {QStringLiteral("[verificações]"), 26, {"fck;25"}}}},
        {"only empty lines", "\r\n\r\n", {}},
        {"one block, trailing empty lines ignored",
         "[casos de carga]\r\nA\r\nB;1;2;3\r\n\r\n\r\n",
         {{"[casos de carga]", 24, {"A", "B;1;2;3"}}}},
        {"an empty line inside a block is one of its lines",
         "[casos de carga]\r\n\r\nB;1;2;3\r\n",
         {{"[casos de carga]", 24, {"", "B;1;2;3"}}}},
        {"both blocks in either order, Windows-1252, LF alone and no last line end",
         "[verifica\xE7\xF5"
         "es]\nfck;25\r\n[casos de carga]\r\nX",
         {{QStringLiteral("[verificações]"), 24, {"fck;25"}}, {"[casos de carga]", 26, {"X"}}}},
        {"a header alone", "[casos de carga]\r\n", {{"[casos de carga]", 24, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProjectBlocksReading reading = ReadProjectBlocks(FieldBytes() + c.after);
        // Lines that are ignored are not an error, so the rows with stray or empty lines expect an
        // empty text here too.
        EXPECT_EQ(Show(reading.error), "");
        // Stops the row when the counts differ, since the loop below indexes both lists by the
        // expected count.
        ASSERT_EQ(reading.blocks.size(), c.blocks.size());
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            EXPECT_EQ(Show(reading.blocks[i].header), Show(c.blocks[i].header));
            EXPECT_EQ(reading.blocks[i].headerLine, c.blocks[i].headerLine);
            EXPECT_EQ(reading.blocks[i].lines, c.blocks[i].lines);
        }
    }
}

// A block of this program's that does not start on line 24 would be read as stray lines and dropped by
// the next save: the file is refused instead, naming the line.
TEST(ProjectBlocks, KnownHeaderAwayFromLine24RefusesTheFileNamingItsLine) {
    struct Case {
        QByteArray after;
        QString error;
    } cases[] = {
        {"\r\n[casos de carga]\r\nA\r\n",
         QStringLiteral("Linha 25: o bloco \"[casos de carga]\" só pode começar na linha 24, logo depois dos "
                        "campos do projeto.")},
        {"observação\r\nmais\r\n  [verifica\xE7\xF5"
         "es]  \r\nfck;25\r\n",
         QStringLiteral("Linha 26: o bloco \"[verificações]\" só pode começar na linha 24, logo depois dos "
                        "campos do projeto.")},
    };
    for (const Case& c : cases) {
        const ProjectBlocksReading reading = ReadProjectBlocks(FieldBytes() + c.after);
        EXPECT_EQ(Show(reading.error), Show(c.error));
        EXPECT_TRUE(reading.blocks.empty());
        // The same message has to come out of the full decoder, which is what reads a project with
        // its cases and limits.
        EXPECT_EQ(Show(DecodeProjectContents(FieldBytes() + c.after).error), Show(c.error));
    }
}

TEST(ProjectBlocks, FewerLinesThanTheFieldsHoldNoBlocks) {
    const QByteArray bytes = QByteArray("a\r\n").repeated(22) + "[casos de carga]\r\nA\r\n";
    const ProjectBlocksReading reading = ReadProjectBlocks(bytes);
    EXPECT_TRUE(reading.blocks.empty());
    EXPECT_EQ(Show(reading.error), "");
    EXPECT_TRUE(ReadProjectBlocks(QByteArray("a\r\n").repeated(3)).blocks.empty());
}

TEST(ProjectBlocks, UnknownOrRepeatedHeaderRefusesTheFileNamingItsLine) {
    // Headers match exactly, capitals included, so "[Casos de carga]" is unknown even after a good
    // block. In the third row the UTF-8 bytes C3 A7 C3 B5 read as four Windows-1252 characters,
    // which the message shows as they were read. A repeated header names both lines, 27 and 24.
    struct Case {
        QByteArray after;
        QString error;
    } cases[] = {
        {"[cargas]\r\nA\r\n", QStringLiteral("Linha 24: o bloco \"[cargas]\" é desconhecido.")},
        {"[casos de carga]\r\nA\r\nB;1;2;3\r\n[Casos de carga]\r\n",
         QStringLiteral("Linha 27: o bloco \"[Casos de carga]\" é desconhecido.")},
        // The header in UTF-8 is not the header in Windows-1252.
        {"[verifica\xC3\xA7\xC3\xB5"
         "es]\r\n",
         QStringLiteral("Linha 24: o bloco \"[verificaÃ§Ãµes]\" é desconhecido.")},
        {"[casos de carga]\r\nA\r\n[verifica\xE7\xF5"
         "es]\r\n[casos de carga]\r\nB\r\n",
         QStringLiteral("Linha 27: o bloco \"[casos de carga]\" já começou na linha 24.")},
    };
    for (const Case& c : cases) {
        const ProjectBlocksReading reading = ReadProjectBlocks(FieldBytes() + c.after);
        EXPECT_EQ(Show(reading.error), Show(c.error));
        // Blocks read before the bad header are dropped as well, so a refused file yields nothing
        // in part.
        EXPECT_TRUE(reading.blocks.empty());
    }
}

TEST(ProjectBlocks, WindowsLinesDecodeEveryLineHoweverMany) {
    // More lines than the fields, in runs that DecodeProject reads 23 at a time.
    QByteArray bytes;
    QStringList expected;
    // Fifty lines make two full runs of 23 and one of 4, so a line lost or doubled where two runs
    // meet would show.
    for (int i = 0; i < 50; ++i) {
        // Multiples of 7 give empty lines, among them the first and the last, 0 and 49. Empty
        // lines must therefore be kept even at the end of the bytes. The euro sign is a single
        // byte, 0x80, in Windows-1252.
        expected.append(i % 7 == 0 ? QString() : QStringLiteral("linha %1 €").arg(i));
        bytes += EncodeProject({expected.back()}).bytes;
    }
    EXPECT_EQ(DecodeWindows1252Lines(bytes), expected);
    // A last line without a line end still counts as a line, while a lone CR after the last line
    // end adds none.
    EXPECT_EQ(DecodeWindows1252Lines(bytes + "fim"), expected + QStringList{"fim"});
    EXPECT_EQ(DecodeWindows1252Lines(bytes + "\r"), expected);
}

TEST(ProjectBlocks, WritingWithoutBlocksIsTheFieldsAndBlocksFollowLine23) {
    EXPECT_EQ(EncodeProjectWithBlocks(FieldTexts(), {}).bytes, FieldBytes());
    const std::vector<ProjectBlock> blocks = {{QStringLiteral("[verificações]"), 0, {"fck;25"}}};
    EXPECT_EQ(EncodeProjectWithBlocks(FieldTexts(), blocks).bytes, FieldBytes() +
                                                                       "[verifica\xE7\xF5"
                                                                       "es]\r\nfck;25\r\n");
    // Fewer texts than fields still put the block on line 24.
    EXPECT_EQ(EncodeProjectWithBlocks({"a"}, blocks).bytes, "a\r\n" + QByteArray("\r\n").repeated(22) +
                                                                "[verifica\xE7\xF5"
                                                                "es]\r\nfck;25\r\n");
}

// ---- Load cases

std::vector<LoadCase> ThreeCases() {
    // Loads are kept as text and not checked as numbers here, so a decimal comma, blanks around a
    // digit, an empty load and "abc" must all survive. The first case repeats the loads of
    // FieldTexts(), which lets the saved fields equal FieldBytes().
    return {{QStringLiteral("ELU-1 combinação"), "5000", "2000", "100000"},
            {"", "-4500,5", "1e3", "90000"},
            {QStringLiteral("ELS € 2"), " 1 ", "", "abc"}};
}

TEST(LoadCasesBlock, OneUnnamedCaseIsSavedByteForByteAsTheFields) {
    ProjectContents contents{FieldTexts(), {{"", "5000", "2000", "100000"}}, CheckLimits{}};
    const EncodedProjectContents encoded = EncodeProjectContents(contents);
    EXPECT_EQ(encoded.bytes, FieldBytes());
    EXPECT_EQ(encoded.bytes, EncodeProject(FieldTexts()).bytes);
    // Read back: one unnamed case with the loads of lines 14–16.
    const ProjectContentsReading reading = DecodeProjectContents(encoded.bytes);
    EXPECT_EQ(Show(reading.error), "");
    EXPECT_EQ(reading.contents.texts, FieldTexts());
    // The case is rebuilt from the field lines, since there is no block to read it from.
    EXPECT_EQ(reading.contents.cases, contents.cases);
    EXPECT_EQ(reading.contents.checks, CheckLimits{});
}

TEST(LoadCasesBlock, CasesAreWrittenAsTypedAndReadBackEqual) {
    struct Case {
        const char* what;
        std::vector<LoadCase> cases;
        QByteArray block;
    } cases[] = {
        {"one named case", {{"ELU-1", "5000", "2000", "100000"}}, "[casos de carga]\r\nELU-1\r\n"},
        {"the first unnamed",
         {{"", "5000", "2000", "100000"}, {"B", "1", "2", "3"}},
         "[casos de carga]\r\n\r\nB;1;2;3\r\n"},
        {"ultimate cases say so, service cases as before",
         {{"ELU1", "5000", "2000", "100000", CaseKind::Ultimate},
          {"ELS1", "1", "2", "3", CaseKind::Service},
          {"ELU2", "4", "5", "6", CaseKind::Ultimate}},
         "[casos de carga]\r\nELU1;ELU\r\nELS1;1;2;3\r\nELU2;4;5;6;ELU\r\n"},
        {"one unnamed ultimate case needs the block for its kind",
         {{"", "5000", "2000", "100000", CaseKind::Ultimate}},
         "[casos de carga]\r\n;ELU\r\n"},
        {"names and loads as typed, Windows-1252", ThreeCases(),
         "[casos de carga]\r\nELU-1 combina\xE7\xE3o\r\n;-4500,5;1e3;90000\r\nELS \x80 2; 1 ;;abc\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectContents contents{FieldTexts(), c.cases, CheckLimits{}};
        const EncodedProjectContents encoded = EncodeProjectContents(contents);
        EXPECT_EQ(Show(encoded.blockError), "");
        // This holds because the first case of each row carries the loads 5000, 2000 and 100000
        // that FieldBytes() has; other loads would change the field lines too.
        EXPECT_EQ(encoded.bytes, FieldBytes() + c.block);
        const ProjectContentsReading reading = DecodeProjectContents(encoded.bytes);
        EXPECT_EQ(Show(reading.error), "");
        EXPECT_EQ(reading.contents.cases, c.cases);
        EXPECT_EQ(reading.contents.texts, FieldTexts());
    }
}

TEST(LoadCasesBlock, KindWrittenAsELSReadsAsService) {
    // The word is accepted in both shapes of line: after the name alone on the first one, and as a
    // fifth field on the others.
    const ProjectContentsReading reading =
        DecodeProjectContents(FieldBytes() + "[casos de carga]\r\nA;ELS\r\nB;1;2;3;ELS\r\nC;1;2;3;ELU\r\n");
    ASSERT_EQ(Show(reading.error), "");
    // The cases are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(reading.contents.cases.size(), 3u);
    EXPECT_EQ(reading.contents.cases[0].kind, CaseKind::Service);
    EXPECT_EQ(Show(reading.contents.cases[0].name), "A");
    EXPECT_EQ(reading.contents.cases[1].kind, CaseKind::Service);
    EXPECT_EQ(reading.contents.cases[2].kind, CaseKind::Ultimate);
    // Saved again without the words a service case does not need.
    EXPECT_EQ(EncodeProjectContents(reading.contents).bytes,
              FieldBytes() + "[casos de carga]\r\nA\r\nB;1;2;3\r\nC;1;2;3;ELU\r\n");
}

// Save never writes what Open refuses.
TEST(LoadCasesBlock, ProjectLargerThanTheReaderOpensIsNotSaved) {
    QStringList texts = FieldTexts();
    texts[18] = QString(int(kLargestProjectBytes), QLatin1Char('a'));
    const EncodedProjectContents large = EncodeProjectContents({texts, {{"", "1", "2", "3"}}, CheckLimits{}});
    EXPECT_TRUE(large.bytes.isEmpty());
    EXPECT_TRUE(large.blockError.startsWith(QStringLiteral("O projeto ocuparia "))) << Show(large.blockError);
    // Just within the limit it is saved and reads back.
    const qsizetype others = FieldBytes().size() - QByteArray("t19").size();
    texts[18] = QString(int(kLargestProjectBytes - others), QLatin1Char('a'));
    const EncodedProjectContents fits =
        EncodeProjectContents({texts, {{"", "5000", "2000", "100000"}}, CheckLimits{}});
    EXPECT_EQ(fits.bytes.size(), kLargestProjectBytes);
    EXPECT_EQ(Show(DecodeProjectContents(fits.bytes).error), "");
}

TEST(LoadCasesBlock, FirstCaseLoadsAreLines14To16) {
    std::vector<LoadCase> cases = ThreeCases();
    // The field texts still say 5000, 2000 and 100000. On saving, the first case wins over them.
    cases[0].h = "7";
    cases[0].m = "8";
    cases[0].n = "9";
    const EncodedProjectContents encoded = EncodeProjectContents({FieldTexts(), cases, CheckLimits{}});
    // DecodeProject reads the fields and does not trip over the block that follows them.
    const QStringList texts = DecodeProject(encoded.bytes);
    EXPECT_EQ(texts.mid(13, 3), QStringList({"7", "8", "9"}));
    // The neighbours at indexes 12 and 16 show that exactly three lines were replaced.
    EXPECT_EQ(texts[12], "t13");
    EXPECT_EQ(texts[16], "t17");
}

TEST(LoadCasesBlock, EmptyNamesReadAsCasoN) {
    const std::vector<LoadCase> cases = ThreeCases();
    // The index counts from 0 and the number shown from 1, so index 1 reads as "Caso 2". The
    // messages that refuse a save name unnamed cases in the same way.
    EXPECT_EQ(Show(CaseDisplayName(cases, 0)), "ELU-1 combinação");
    EXPECT_EQ(Show(CaseDisplayName(cases, 1)), "Caso 2");
    const std::vector<LoadCase> unnamed(12);
    EXPECT_EQ(Show(CaseDisplayName(unnamed, 11)), "Caso 12");
}

TEST(LoadCasesBlock, ChecksBlockIsKeptAsReadAndWrittenAfterTheCases) {
    const QByteArray bytes = FieldBytes() +
                             "[verifica\xE7\xF5"
                             "es]\r\nfck;25\r\n[casos de carga]\r\nA\r\nB;1;2;3\r\n";
    const ProjectContentsReading reading = DecodeProjectContents(bytes);
    ASSERT_EQ(Show(reading.error), "");
    EXPECT_EQ(reading.contents.checks.fck, 25);
    EXPECT_EQ(EncodeProjectContents(reading.contents).bytes,
              FieldBytes() +
                  "[casos de carga]\r\nA\r\nB;1;2;3\r\n[verifica\xE7\xF5"
                  "es]\r\nfck;25\r\n");
}

QByteArray CaseLines(int count) {
    QByteArray lines = "[casos de carga]\r\nprimeiro\r\n";
    for (int i = 2; i <= count; ++i) {
        lines += "C" + QByteArray::number(i) + ";1;2;3\r\n";
    }
    return lines;
}

TEST(LoadCasesBlock, MalformedLinesRefuseTheFileNamingTheLineAndNothingIsLoaded) {
    struct Case {
        QByteArray after;
        QString error;
    } cases[] = {
        {"[casos de carga]\r\nA\r\nB;1;2\r\n",
         QStringLiteral("Linha 26: um caso de carga tem quatro campos separados por \";\" (nome;H;M;N), ou "
                        "cinco com o tipo (nome;H;M;N;ELU), e esta linha tem 3.")},
        {"[casos de carga]\r\nA\r\nB;1;2;3\r\nC;1;2;3;4;ELU\r\n",
         QStringLiteral("Linha 27: um caso de carga tem quatro campos separados por \";\" (nome;H;M;N), ou "
                        "cinco com o tipo (nome;H;M;N;ELU), e esta linha tem 6.")},
        {"[casos de carga]\r\nA\r\nB;1;2;3\r\nC;1;2;3;elu\r\n",
         QStringLiteral("Linha 27: o tipo de um caso de carga é ELU ou ELS, e esta linha tem \"elu\".")},
        {"[casos de carga]\r\nA\r\n\r\nB;1;2;3\r\n",
         QStringLiteral("Linha 26: um caso de carga tem quatro campos separados por \";\" (nome;H;M;N), ou "
                        "cinco com o tipo (nome;H;M;N;ELU), e esta linha tem 1.")},
        // The first line is a name, or a name and a kind, and nothing else.
        {"[casos de carga]\r\nA;1;2;3\r\n",
         QStringLiteral("Linha 25: a primeira linha do bloco \"[casos de carga]\" é o nome do primeiro caso, "
                        "ou o nome e o tipo (NOME;ELU ou NOME;ELS).")},
        {"[casos de carga]\r\nA;Vento\r\nB;1;2;3\r\n",
         QStringLiteral("Linha 25: a primeira linha do bloco \"[casos de carga]\" é o nome do primeiro caso, "
                        "ou o nome e o tipo (NOME;ELU ou NOME;ELS).")},
        // Names follow the rule the writer and the import follow.
        {"[casos de carga]\r\n[A];ELU\r\n",
         QStringLiteral("Linha 25: o nome do caso de carga está entre colchetes, e o arquivo de projeto o "
                        "leria como o início de um bloco.")},
        {"[casos de carga]\r\nA\r\nB\x1B[2J;1;2;3\r\n",
         QStringLiteral("Linha 26: o nome do caso de carga contém um caractere de controle (U+001b), que o "
                        "arquivo de projeto não pode guardar.")},
        {CaseLines(1001),
         QStringLiteral("Linha 1025: mais de 1 000 casos de carga; um projeto guarda até 1 000.")},
        // A name is one case's, so the envelope and a case asked for by name each find one.
        {"[casos de carga]\r\nELU1\r\nELU2;1;2;3\r\n;4;5;6\r\nELU1;1;2;3;ELU\r\n",
         QStringLiteral(
             "Linha 28: já há um caso de carga \"ELU1\" na linha 25: cada caso tem um nome só seu.")},
        {"[casos de carga]\r\nA\r\nB;1;2;3\r\nB;1;2;3\r\n",
         QStringLiteral("Linha 27: já há um caso de carga \"B\" na linha 26: cada caso tem um nome só seu.")},
        {"[casos]\r\n", QStringLiteral("Linha 24: o bloco \"[casos]\" é desconhecido.")},
    };
    for (const Case& c : cases) {
        const ProjectContentsReading reading = DecodeProjectContents(FieldBytes() + c.after);
        EXPECT_EQ(Show(reading.error), Show(c.error));
        // The 23 fields were good in these rows, yet their texts are not returned either, so a
        // caller cannot load half a project.
        EXPECT_TRUE(reading.contents.texts.isEmpty());
        EXPECT_TRUE(reading.contents.cases.empty());
    }
    // The limit is inclusive: 1000 cases are read and one more is refused, as the row above shows.
    const ProjectContentsReading thousand = DecodeProjectContents(FieldBytes() + CaseLines(1000));
    EXPECT_EQ(Show(thousand.error), "");
    ASSERT_EQ(thousand.contents.cases.size(), 1000u);
    EXPECT_EQ(Show(thousand.contents.cases.back().name), "C1000");
}

TEST(LoadCasesBlock, SavingRefusesTextsTheBlockCannotHoldNamingTheCase) {
    // An unnamed case is named by its number, as in "Caso 2". The brackets are looked for in the
    // name and also in the joined line: "[B" and "3]" are harmless apart but give "[B;1;2;3]",
    // which would read as a header. Names are compared only when not empty, so cases 1 and 3 of
    // the last row do not clash, while 2 and 4 do.
    struct Case {
        std::vector<LoadCase> cases;
        QString error;
    } cases[] = {
        {{{"A", "1", "2", "3"}, {"B;C", "1", "2", "3"}},
         QStringLiteral("O caso de carga \"B;C\" contém \";\" no nome, que o arquivo de projeto não pode "
                        "guardar. Nada foi gravado.")},
        {{{"A", "1", "2", "3"}, {"", "1;5", "2", "3"}},
         QStringLiteral("O caso de carga \"Caso 2\" contém \";\" em H, que o arquivo de projeto não pode "
                        "guardar. Nada foi gravado.")},
        // The first case's loads live on lines 14–16, but they are cases' texts like the others.
        {{{"A", "1", "2;", "3"}},
         QStringLiteral("O caso de carga \"A\" contém \";\" em M, que o arquivo de projeto não pode guardar. "
                        "Nada foi gravado.")},
        {{{"A", "1", "2", "3"}, {"B", "1", "2", "3\n"}},
         QStringLiteral("O caso de carga \"B\" contém uma quebra de linha em N, que o arquivo de projeto não "
                        "pode guardar. Nada foi gravado.")},
        {{{"A\r", "1", "2", "3"}},
         QStringLiteral("O caso de carga \"A\r\" contém uma quebra de linha no nome, que o arquivo de "
                        "projeto não pode guardar. Nada foi gravado.")},
        {{{"A", "1", "2", "3"}, {QStringLiteral("B ≤ C"), "1", "2", "3"}},
         QStringLiteral("O caso de carga \"B ≤ C\" contém o caractere \"≤\" (U+2264) no nome, que o arquivo "
                        "de projeto não pode guardar. Nada foi gravado.")},
        // A line in brackets would read back as a header.
        {{{"[A]", "1", "2", "3"}},
         QStringLiteral("O caso de carga \"[A]\" daria uma linha entre colchetes, que o arquivo de projeto "
                        "leria como o início de um bloco. Nada foi gravado.")},
        {{{"", "1", "2", "3"}, {"[B", "1", "2", "3]"}},
         QStringLiteral("O caso de carga \"[B\" daria uma linha entre colchetes, que o arquivo de projeto "
                        "leria como o início de um bloco. Nada foi gravado.")},
        {{{"A", "1", "2", "3"}, {" [B] ", "1", "2", "3"}},
         QStringLiteral("O caso de carga \" [B] \" daria uma linha entre colchetes, que o arquivo de projeto "
                        "leria como o início de um bloco. Nada foi gravado.")},
        {{{"A", "1", "2", "3"}, {"B\tC", "1", "2", "3"}},
         QStringLiteral("O caso de carga \"B\tC\" contém um caractere de controle (U+0009) no nome, que o "
                        "arquivo de projeto não pode guardar. Nada foi gravado.")},
        {std::vector<LoadCase>(1001),
         QStringLiteral("Um projeto guarda até 1 000 casos de carga, e este tem 1001. Nada foi gravado.")},
        // What the reader would refuse; unnamed cases are told apart by their numbers.
        {{{"", "1", "2", "3"}, {"B", "1", "2", "3"}, {"", "1", "2", "3"}, {"B", "4", "5", "6"}},
         QStringLiteral("Os casos de carga 2 e 4 se chamam \"B\": cada caso tem um nome só seu. Nada foi "
                        "gravado.")},
    };
    for (const Case& c : cases) {
        const EncodedProjectContents encoded = EncodeProjectContents({FieldTexts(), c.cases, CheckLimits{}});
        EXPECT_EQ(Show(encoded.blockError), Show(c.error));
        // A refusal leaves no bytes, so there is nothing that could be written over an existing
        // file.
        EXPECT_TRUE(encoded.bytes.isEmpty());
    }
}

TEST(LoadCasesBlock, OneUnnamedCaseIsCheckedNoMoreThanToday) {
    // Without a block the loads are field texts only, which hold ';' as they always could.
    const EncodedProjectContents encoded =
        EncodeProjectContents({FieldTexts(), {{"", "1;5", "2", "3"}}, CheckLimits{}});
    EXPECT_EQ(Show(encoded.blockError), "");
    // The text comes from the case and not from FieldTexts(), which has 5000 at this index.
    EXPECT_EQ(DecodeProject(encoded.bytes)[13], "1;5");
}

TEST(LoadCasesBlock, UnencodableFieldIsReportedAsTheFieldsAre) {
    QStringList texts = FieldTexts();
    // The sign is U+2264, which Windows-1252 cannot hold. The cases themselves can be saved, so
    // this field is the one thing that stops the save.
    texts[19] = QStringLiteral("Obra ≤");
    const EncodedProjectContents encoded = EncodeProjectContents({texts, ThreeCases(), CheckLimits{}});
    EXPECT_EQ(encoded.unencodableField, 19);
    EXPECT_EQ(encoded.unencodableChar, QChar(0x2264));
    EXPECT_TRUE(encoded.bytes.isEmpty());
}

}  // namespace

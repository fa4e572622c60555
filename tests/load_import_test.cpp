// Pasting and importing load cases: splitting a paste or a CSV, the decimal separator proposed, the kN,
// tf and kgf conversions on exact numbers, the two ways with two directions, rows that do not convert
// reported with their line and skipped, and the structural program's load report of the examples.

#include <gtest/gtest.h>

#include <tuple>

#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "document/import/derived_service_cases.h"
#include "document/import/import_mapping_settings.h"
#include "document/import/import_words.h"
#include "document/import/load_import.h"
#include "document/import/load_units.h"

namespace {

using Col = ImportColumn;

// Turns a text into UTF-8, so that it compares with the accented literals of this source and is
// printed readably when a check fails.
std::string Show(const QString& text) {
    return text.toStdString();
}

// One line for each case, as name|H|M|N. That is the order of the case's loads, not of the
// imported columns, so a row "A;1;2;3" read as name, N, H, M shows as "A|2|3|1". The kind is not
// shown; tests that care about it compare it separately.
std::string Show(const std::vector<LoadCase>& cases) {
    std::string text;
    for (const LoadCase& c : cases) {
        text += Show(QStringList{c.name, c.h, c.m, c.n}.join(QLatin1Char('|'))) + "\n";
    }
    return text;
}

// ---- Units

TEST(LoadUnits, KilonewtonIsTheExactQuotientInExtendedPrecision) {
    // 1000 / 9,806 65 = 101,971 621 297 792 824 257 009 274 318 957 …: within one unit of the last
    // of the 64 bits, and 101,971 621 to the digits usually given.
    const Extended exact = 101.971621297792824257009274318957L;
    // nextafter(exact, 200) is the next representable number above, so the difference is one unit
    // in the last place at this size. A factor worked out in double precision would miss by far
    // more.
    EXPECT_LE(std::fabs(KgfPerKilonewton() - exact), std::nextafter(exact, 200.0L) - exact);
    EXPECT_EQ(Show(SignificantText(KgfPerKilonewton(), 9, ',')), "101,971621");
    EXPECT_EQ(KgfPer(ForceUnit::Tf), 1000);
    EXPECT_EQ(KgfMPer(MomentUnit::KgfM), 1);
}

// Two rules by factor. Where it is a whole power of ten, the typed digits are kept and only the
// decimal separator's place moves: "0,0125" tf gives "12,5". For kN the result has two more
// significant digits than were typed: "1182,9" has five, so 120622,23… is written with seven, as
// "120622,2".
TEST(LoadUnits, ConvertedTextsKeepThePrecisionGiven) {
    const Extended kN = KgfPerKilonewton();
    struct Case {
        const char* typed;
        char typedSeparator;
        Extended factor;
        char projectSeparator;
        const char* text;
    } cases[] = {
        // kgf and tf: the typed digits, exactly, in the project's separator.
        {"-2,50", ',', 1, ',', "-2,50"},
        {" -2,50 ", ',', 1, '.', "-2.50"},
        {"+7", ',', 1, ',', "7"},
        {"1,5", ',', 1000, ',', "1500"},
        {"0,0125", ',', 1000, ',', "12,5"},
        {"2", '.', 1000, ',', "2000"},
        {"1.5e2", '.', 1000, ',', "150000"},
        {"-0,0", ',', 1000, ',', "0"},
        // kN: two significant digits more than typed.
        {"1", ',', kN, ',', "102"},
        {"1,000000000", ',', kN, ',', "101,971621298"},
        {"1182,9", ',', kN, ',', "120622,2"},
        {"1182.9", '.', kN, ',', "120622,2"},
        {"-55,9", ',', kN, '.', "-5700.2"},
        {"2,2", ',', kN, ',', "224,3"},
        {"0,001", ',', kN, ',', "0,102"},
        {"0", ',', kN, ',', "0"},
    };
    for (const Case& c : cases) {
        // "?" equals none of the expected texts, so a number that was refused shows up as an
        // ordinary mismatch, where dereferencing the empty optional would be undefined.
        EXPECT_EQ(
            Show(ConvertedLoadText(c.typed, c.typedSeparator, c.factor, c.projectSeparator).value_or("?")),
            c.text)
            << c.typed;
    }
    // What does not read, or leaves the extended range once converted, gives nothing.
    for (const char* typed : {"", "abc", "1.5", "1,5,0", "1e4932"}) {
        // "1e4932" is still within the range of an extended number and reads; multiplied by 1000
        // it overflows, and the answer is nothing, not infinity. The others fail at the reading:
        // "1.5" has a dot that neither is the decimal separator nor groups three digits.
        EXPECT_FALSE(ConvertedLoadText(typed, ',', 1000, ',').has_value()) << typed;
    }
}

TEST(LoadUnits, ConversionIsTheSameUnderACommaLocaleOfTheCLibrary) {
    // The windows set the C library's locale from the user's: under pt_BR its printf writes a comma.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // Without that locale the conversion would run under the old one and prove nothing, so the
    // test is skipped; a failed setlocale leaves the locale unchanged, and there is nothing to
    // restore.
    if (std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no pt_BR.UTF-8 locale";
    }
    const std::optional<QString> text = ConvertedLoadText("34,27", ',', KgfPerKilonewton(), ',');
    // Put back before the check, so that neither the comparison nor the tests after this one run
    // under the comma locale.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(text, QStringLiteral("3494,57"));  // 34,27 × 101,971 621…, six digits
}

TEST(LoadUnits, SignificantDigitsOfTypedNumbers) {
    // Leading zeros do not count and trailing ones do: "0,050" has two digits and "1000" four. An
    // exponent adds none, and a zero counts as one digit however it is written. These counts set
    // the length of the converted kN texts above.
    struct Case {
        const char* typed;
        int digits;
    } cases[] = {{"1182,9", 5}, {"0,050", 2}, {"1000", 4}, {"0", 1}, {"-0,0", 1}, {"12e3", 2}, {" 7 ", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ReadTypedNumber(c.typed, ',').value_or(NumberAsTyped{0, -1}).digits, c.digits) << c.typed;
    }
}

// ---- Splitting

TEST(LoadImportSplit, SeparatorsLinesAndQuotes) {
    struct Case {
        const char* what;
        QString text;
        QChar separator;
        std::vector<ImportRow> rows;
    } cases[] = {
        {"a spreadsheet's paste",
         "A\t1,5\t2\r\nB\t3\t4\r\n",
         '\t',
         {{1, {"A", "1,5", "2"}}, {2, {"B", "3", "4"}}}},
        {"semicolons, a last line without its end", "A;1,5\nB;3", ';', {{1, {"A", "1,5"}}, {2, {"B", "3"}}}},
        {"commas", "A,1.5\rB,3\r", ',', {{1, {"A", "1.5"}}, {2, {"B", "3"}}}},
        {"empty lines and empty fields", "\n;;\n", ';', {{1, {""}}, {2, {"", "", ""}}}},
        {"quoted fields keep separators, quotes and line breaks; the lines still count",
         "\"P1; \"\"A\"\"\";1\r\n\"dois\r\nlinhas\";2\r\nC;3\r\n",
         ';',
         {{1, {"P1; \"A\"", "1"}}, {2, {"dois\nlinhas", "2"}}, {4, {"C", "3"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SplitImport split = SplitImportText(c.text);
        EXPECT_EQ(split.separator, c.separator);
        // The sizes are asserted first because the loop indexes the split rows by the expected
        // ones. An empty line still makes a row, with one empty field, so it has to be counted
        // here; ImportLoadCases is what passes over it.
        ASSERT_EQ(split.rows.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(split.rows[i].line, c.rows[i].line) << i;
            EXPECT_EQ(split.rows[i].fields, c.rows[i].fields) << i;
        }
    }
}

TEST(LoadImportSplit, FilesInUtf8OrWindows1252) {
    // The byte order mark is dropped from the text. The literal is cut after it because a hex
    // escape in C++ takes in as many hex digits as follow, and the "C" of "Combinação" is one.
    EXPECT_EQ(Show(DecodeImportBytes("\xEF\xBB\xBF"
                                     "Combina\xC3\xA7\xC3\xA3o;1\r\n")),
              "Combinação;1\r\n");
    // The byte E7 followed by E3 is not valid UTF-8, so the bytes are read as Windows-1252, in
    // which 80 is the euro sign.
    EXPECT_EQ(Show(DecodeImportBytes("Combina\xE7\xE3o \x80;1\r\nB;2")), "Combinação €;1\nB;2");
}

TEST(LoadImportSplit, ProposedDecimalSeparator) {
    // In the first two entries one sign appears in two numbers and the other in a single one; the
    // sign seen twice is expected, against the project's own separator. The project's separator
    // decides only where no number has either sign.
    struct Case {
        QString text;
        char project;
        char proposed;
    } cases[] = {
        {"A;1,5;2\nB;3,25;1.000", '.', ','},
        {"A\t1.5\t2\nB\t3.25\t1,0", ',', '.'},
        {"A,1,5", ',', '.'},  // commas between fields leave the point
        {"A;1;2", ',', ','},  // integers read either way: the project's
        {"A;1;2", '.', '.'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProposedDecimalSeparator(SplitImportText(c.text), c.project), c.proposed) << Show(c.text);
    }
}

// ---- Mapping

LoadImport Import(const QString& text, const ImportMapping& mapping, char project = ',') {
    // Two decimal separators are in play: the fields are read with mapping.decimalSeparator, and
    // the cases are written with `project`. The separator between fields is found by
    // SplitImportText and is not part of the mapping.
    return ImportLoadCases(SplitImportText(text).rows, mapping, project);
}

// The force unit applies to N and H and the moment unit to M, independently. In kN the number of
// digits follows each field: 5000 gives 509858 and 100000 gives 10197162, while -1,5 has two
// digits and so becomes "-153,0" with four. The second row has no name, and its case stays
// unnamed.
TEST(LoadImportMapping, OneDirectionInEveryUnit) {
    struct Case {
        ForceUnit force;
        MomentUnit moment;
        const char* cases;
    } cases[] = {
        {ForceUnit::Kgf, MomentUnit::KgfM, "A|5000|2000,5|100000\n|-1,5|0|7\n"},
        {ForceUnit::Tf, MomentUnit::TfM, "A|5000000|2000500|100000000\n|-1500|0|7000\n"},
        {ForceUnit::KN, MomentUnit::TfM, "A|509858|2000500|10197162\n|-153,0|0|714\n"},
        {ForceUnit::Kgf, MomentUnit::KNM, "A|5000|203994,2|100000\n|-1,5|0|7\n"},
    };
    for (const Case& c : cases) {
        // Columns in any order, one skipped.
        const ImportMapping mapping{{Col::N, Col::Skip, Col::Name, Col::H, Col::M},
                                    c.force,
                                    c.moment,
                                    ImportDirections::Separate,
                                    ','};
        // The same two rows serve each unit, so the expected texts differ only by the factors.
        const LoadImport imported = Import("100000;x;A;5000;2000,5\n7;y;;-1,5;0\n", mapping);
        EXPECT_EQ(Show(imported.error), "");
        EXPECT_TRUE(imported.skipped.empty());
        EXPECT_EQ(Show(imported.cases), c.cases);
    }
}

TEST(LoadImportMapping, TwoDirectionsSeparateOrResultant) {
    const QString text = "Pilar\tN\tHx\tHy\tMx\tMy\nP1\t10\t3\t-4\t0,6\t0,8\n\t10\t0,3\t0,4\t0\t0\n";
    ImportMapping mapping{{Col::Name, Col::N, Col::Hx, Col::Hy, Col::Mx, Col::My},
                          ForceUnit::Tf,
                          MomentUnit::TfM,
                          ImportDirections::Separate,
                          ','};
    // Right-handed axes, z up: a force along x turns the caisson about y as My does, a force along y about
    // x against Mx. So "x" takes Hx with My, "y" Hy with −Mx.
    EXPECT_EQ(Show(Import(text, mapping).cases),
              "P1 x|3000|800|10000\nP1 y|-4000|-600|10000\nlinha 3 x|300|0|10000\nlinha 3 y|400|0|10000\n");
    // Each pair is combined by its root of squares: Hx 3 and Hy -4 give 5 tf, Mx 0,6 and My 0,8
    // give 1 tf·m. The signs of the components are lost, so the resultant is not negative.
    mapping.directions = ImportDirections::Resultant;
    EXPECT_EQ(Show(Import(text, mapping).cases), "P1|5000|1000|10000\n|500|0|10000\n");
    mapping.forceUnit = ForceUnit::KN;
    mapping.momentUnit = MomentUnit::KNM;
    // 5 kN = 509,858… kgf and 0,5 kN = 50,985 8… kgf to three digits; 1 kN·m = 101,97… kgf·m to three;
    // 10 kN = 1 019,716… kgf to four.
    EXPECT_EQ(Show(Import(text, mapping).cases), "P1|510|102|1020\n|51,0|0|1020\n");
}

// One fault to a row, each with the line it stands on, so the reasons can be matched one to one.
// Only "A" converts; the rows with faults do not stop the import, and the later ones are still
// looked at.
TEST(LoadImportMapping, RowsThatDoNotConvertAreReportedAndSkipped) {
    const QString text =
        "Caso;N;H;M\n"       // 1: heading
        "A;100;1;2\n"        // 2
        "B;abc;1;2\n"        // 3
        "C;100;;2\n"         // 4
        "D;100;1\n"          // 5
        "\"E;F\";100;1;2\n"  // 6
        "G ≤ H;100;1;2\n"    // 7
        "Caso;N;H;M\n"       // 8: a heading among data is a row that does not convert
        "I;1e4932;1;2\n"     // 9
        "\n"                 // 10: blank, passed over
        "J;100;1.5;2\n";     // 11
    const ImportMapping mapping{
        {Col::Name, Col::N, Col::H, Col::M}, ForceUnit::Tf, MomentUnit::TfM, ImportDirections::Separate, ','};
    const LoadImport imported = Import(text, mapping);
    EXPECT_EQ(imported.headingLines, std::vector<int>{1});
    EXPECT_EQ(Show(imported.cases), "A|1000|2000|100000\n");
    struct Expected {
        int line;
        const char* why;
    } expected[] = {
        {3, "\"abc\" na coluna 2 (N) não é um número com o separador decimal \",\""},
        {4, "a coluna 3 (H) está vazia"},
        {5, "falta a coluna 4 (M): a linha tem 3 campos"},
        {6, "o nome \"E;F\" contém \";\", que o arquivo de projeto não pode guardar"},
        {7, "o nome contém o caractere \"≤\" (U+2264), que o arquivo de projeto não pode guardar"},
        {8, "\"N\" na coluna 2 (N) não é um número com o separador decimal \",\""},
        {9, "um valor convertido passa do alcance dos números"},
        {11, "\"1.5\" na coluna 3 (H) não é um número com o separador decimal \",\""},
    };
    ASSERT_EQ(imported.skipped.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(imported.skipped[i].line, expected[i].line);
        EXPECT_EQ(Show(imported.skipped[i].why), expected[i].why);
    }
    // The skipped row keeps its fields as they were split, so they can be shown to the user beside
    // the reason.
    EXPECT_EQ(imported.skipped[0].fields, QStringList({"B", "abc", "1", "2"}));
}

// A name is refused when the project file could not give it back: one in brackets would be read as
// the start of a block, and a control character cannot be stored. The row is then skipped whole,
// its loads being valid or not.
TEST(LoadImportMapping, NamesFollowTheProjectFilesRule) {
    const ImportMapping mapping{{Col::Name, Col::N, Col::H, Col::M},
                                ForceUnit::Kgf,
                                MomentUnit::KgfM,
                                ImportDirections::Separate,
                                ','};
    const LoadImport imported = Import("A;1;2;3\n[P1];1;2;3\nB\x1B[31m;1;2;3\n", mapping);
    EXPECT_EQ(Show(imported.cases), "A|2|3|1\n");
    ASSERT_EQ(imported.skipped.size(), 2u);
    EXPECT_EQ(
        Show(imported.skipped[0].why),
        "o nome \"[P1]\" está entre colchetes, e o arquivo de projeto o leria como o início de um bloco");
    // The name itself is not shown: its escape sequence would reach the terminal.
    EXPECT_EQ(Show(imported.skipped[1].why),
              "o nome contém um caractere de controle (U+001b), que o arquivo de projeto não pode guardar");
}

TEST(LoadImportMapping, RepeatedNamesAreMadeUniqueAndSaidSo) {
    const ImportMapping mapping{{Col::Name, Col::N, Col::H, Col::M},
                                ForceUnit::Kgf,
                                MomentUnit::KgfM,
                                ImportDirections::Separate,
                                ','};
    // Names are settled in row order against those already taken. The second "A" becomes "A (2)",
    // so the row that really was called "A (2)" has to become "A (2) (2)", and the last "A" finds
    // 2 taken and gets 3. The two unnamed rows may repeat and are not reported.
    const LoadImport imported = Import("A;1;1;1\nA;2;2;2\nA (2);3;3;3\n;4;4;4\n;5;5;5\nA;6;6;6\n", mapping);
    EXPECT_EQ(Show(imported.cases), "A|1|1|1\nA (2)|2|2|2\nA (2) (2)|3|3|3\n|4|4|4\n|5|5|5\nA (3)|6|6|6\n");
    // Line, name given and name used, for the three changed rows only.
    const std::vector<std::tuple<int, std::string, std::string>> expected = {
        {2, "A", "A (2)"}, {3, "A (2)", "A (2) (2)"}, {6, "A", "A (3)"}};
    ASSERT_EQ(imported.renamed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(imported.renamed[i].line, std::get<0>(expected[i]));
        EXPECT_EQ(Show(imported.renamed[i].from), std::get<1>(expected[i]));
        EXPECT_EQ(Show(imported.renamed[i].to), std::get<2>(expected[i]));
    }
}

TEST(LoadImportMapping, KindFromItsColumnElseTheNameElseService) {
    // The six names and the kind column disagree on purpose: the first is named ELU1 but its
    // column says ELS, the next three leave the column empty, "X" gets its kind only from the
    // column, and "Y" holds a word that is no kind. "elu4" shows that the case of the letters does
    // not matter.
    const QString text =
        "ELU1 - Vento;ELS;10;1;2\nP1 ELU2;;10;1;2\nComb "
        "3;;10;1;2\nelu4;;10;1;2\nX;ELU;10;1;2\nY;talvez;10;1;2\n";
    constexpr CaseKind U = CaseKind::Ultimate, S = CaseKind::Service;
    struct Case {
        const char* what;
        std::vector<ImportColumn> columns;
        ImportKind kind;
        std::vector<CaseKind> kinds;
        std::vector<int> skippedLines;
    } cases[] = {
        {"from the names",
         {Col::Name, Col::Skip, Col::N, Col::H, Col::M},
         ImportKind::Auto,
         {U, U, S, U, S, S},
         {}},
        // An empty kind field says nothing, and the name decides; a word other than ELU or ELS is refused.
        {"the column where it says, else the name",
         {Col::Name, Col::Kind, Col::N, Col::H, Col::M},
         ImportKind::Auto,
         {S, U, S, U, U},
         {6}},
        {"all ultimate",
         {Col::Name, Col::Kind, Col::N, Col::H, Col::M},
         ImportKind::Ultimate,
         {U, U, U, U, U, U},
         {}},
        {"all service",
         {Col::Name, Col::Skip, Col::N, Col::H, Col::M},
         ImportKind::Service,
         {S, S, S, S, S, S},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImportMapping mapping{c.columns, ForceUnit::Kgf, MomentUnit::KgfM, ImportDirections::Separate, ','};
        // The kind is not among the values of the braces above, so it is set on its own; the
        // mapping built after the loop leaves it at its default, and "talvez" is refused there
        // too.
        mapping.kind = c.kind;
        const LoadImport imported = Import(text, mapping);
        std::vector<CaseKind> kinds;
        for (const LoadCase& k : imported.cases) {
            kinds.push_back(k.kind);
        }
        EXPECT_EQ(kinds, c.kinds);
        std::vector<int> skipped;
        for (const SkippedRow& row : imported.skipped) {
            skipped.push_back(row.line);
        }
        EXPECT_EQ(skipped, c.skippedLines);
    }
    ImportMapping mapping{{Col::Name, Col::Kind, Col::N, Col::H, Col::M},
                          ForceUnit::Kgf,
                          MomentUnit::KgfM,
                          ImportDirections::Separate,
                          ','};
    EXPECT_EQ(Show(Import(text, mapping).skipped.at(0).why),
              "\"talvez\" na coluna 2 (tipo) não é ELU nem ELS");
}

// With the decimal comma a dot can only group thousands: read where every group has three digits.
TEST(LoadImportMapping, ThousandsDotsWhereTheDecimalCommaMakesThemPlain) {
    const ImportMapping mapping{
        {Col::N, Col::H, Col::M}, ForceUnit::Kgf, MomentUnit::KgfM, ImportDirections::Separate, ','};
    // "1.025,5" and "-12.345.678" have groups of three digits and lose their dots. "1.02,5" has a
    // group of two and "1.0250" one of four, so those rows are refused: dropping the dot could
    // turn a mistyped decimal into a load many times larger.
    const LoadImport imported = Import("1.025,5;-12.345.678;2\n1.02,5;1;2\n1,5;1.0250;2\n", mapping);
    EXPECT_EQ(Show(imported.cases), "|-12345678|2|1025,5\n");
    ASSERT_EQ(imported.skipped.size(), 2u);
    EXPECT_EQ(Show(imported.skipped[0].why),
              "\"1.02,5\" na coluna 1 (N) não é um número com o separador decimal \",\"");
    EXPECT_EQ(Show(imported.skipped[1].why),
              "\"1.0250\" na coluna 2 (H) não é um número com o separador decimal \",\"");
    // With the decimal point, the dot is the decimal point.
    ImportMapping point = mapping;
    // The same "1.025" is now one and twenty-five thousandths. It is written as "1,025" because
    // Import still gives the project's comma.
    point.decimalSeparator = '.';
    EXPECT_EQ(Show(Import("1.025\t1\t2\n", point).cases), "|1|2|1,025\n");
}

TEST(LoadImportMapping, ALeadingMinusTakesALoadWithTheOtherSign) {
    ImportMapping mapping{
        {Col::N, Col::H, Col::M}, ForceUnit::Kgf, MomentUnit::KNM, ImportDirections::Separate, ','};
    // -2 kN·m to three digits is 204 kgf·m, then the sign flipped.
    mapping.negated = {false, true, true};
    // The number is converted and rounded first and its sign flipped afterwards, on the text. So
    // 1,5 becomes "-1,5", and a load of 0 stays "0" with no minus before it.
    EXPECT_EQ(Show(Import("10;1,5;-2\n10;0;0\n", mapping).cases), "|-1,5|204|10\n|0|0|10\n");
    // NegatedLoadText works on the characters: a minus is added or taken away, and the digits, the
    // separator and the exponent are left alone. A zero keeps its text exactly, even as "0,00".
    for (const auto& [text, negated] : {std::pair{"12,5", "-12,5"}, std::pair{"-3", "3"}, std::pair{"0", "0"},
                                        std::pair{"0,00", "0,00"}, std::pair{"1e3", "-1e3"}}) {
        EXPECT_EQ(Show(NegatedLoadText(QString::fromLatin1(text))), negated);
    }
}

TEST(LoadImportMapping, MappingsThatCannotGiveCases) {
    // N is needed in any case, and the horizontal loads come as H with M or as the four components
    // together. A mix of the two, an incomplete set or a column named twice gives an error for the
    // whole import, with no cases.
    struct Case {
        std::vector<ImportColumn> columns;
        const char* error;
    } cases[] = {
        {{Col::Name, Col::H, Col::M}, "Indique a coluna de N."},
        {{Col::N, Col::H}, "Indique as colunas de H e M, ou as de Hx, Hy, Mx e My."},
        {{Col::N, Col::H, Col::M, Col::Hx}, "Indique as colunas de H e M, ou as de Hx, Hy, Mx e My."},
        {{Col::N, Col::Hx, Col::Hy, Col::Mx}, "Indique as colunas de H e M, ou as de Hx, Hy, Mx e My."},
        {{Col::N, Col::H, Col::M, Col::H}, "A coluna de H foi indicada duas vezes."},
    };
    for (const Case& c : cases) {
        const LoadImport imported = Import(
            "1;2;3;4\n", {c.columns, ForceUnit::Kgf, MomentUnit::KgfM, ImportDirections::Separate, ','});
        EXPECT_EQ(Show(imported.error), c.error);
        EXPECT_TRUE(imported.cases.empty());
    }
    QString many;
    // The limit is on cases, not rows: 501 rows in two separate directions make 1002 cases.
    // Nothing is kept of them, where cutting the list at 1000 could drop a governing load unseen.
    for (int i = 0; i < 501; ++i) {
        many += "1;2;3;4;5\n";
    }
    const LoadImport tooMany = Import(many, {{Col::N, Col::Hx, Col::Hy, Col::Mx, Col::My},
                                             ForceUnit::Kgf,
                                             MomentUnit::KgfM,
                                             ImportDirections::Separate,
                                             ','});
    EXPECT_EQ(Show(tooMany.error), "Os dados dão 1002 casos de carga, e um projeto guarda até 1 000.");
    EXPECT_TRUE(tooMany.cases.empty());
}

// ---- The load report of a structural program: a title, a header, eight pillars with five combinations
// each, two directions, kN and kN·m.

SplitImport LoadReport() {
    // Checked with EXPECT because the function returns a value, which ASSERT does not allow; a
    // missing file then also fails the counts of the tests that use it.
    QFile file(QStringLiteral(TUBULAO_TEST_DATA "/relatorio-cargas.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return SplitImportText(DecodeImportBytes(file.readAll()));
}

// Two columns are marked as the name, and their fields are joined with a space: "P1" and "ELU1 -
// Permanente+Sobrecarga" make one case name. The report puts N first, then the moments, then the
// horizontal forces.
const std::vector<ImportColumn> kReportColumns = {Col::Name, Col::Name, Col::N, Col::Mx,
                                                  Col::My,   Col::Hx,   Col::Hy};

TEST(LoadImportReport, EachDirectionItsOwnCase) {
    const SplitImport split = LoadReport();
    EXPECT_EQ(split.separator, QLatin1Char(';'));
    // The comma is proposed from the report's own numbers although the project's separator is
    // given as the point.
    EXPECT_EQ(ProposedDecimalSeparator(split, '.'), ',');
    const ImportMapping mapping{kReportColumns, ForceUnit::KN, MomentUnit::KNM, ImportDirections::Separate,
                                ','};
    const LoadImport imported = ImportLoadCases(split.rows, mapping, ',');
    // Both the title and the header are headings, since no data row comes before them.
    EXPECT_EQ(imported.headingLines, std::vector<int>({1, 2}));
    EXPECT_TRUE(imported.skipped.empty());
    // 8 pillars × 5 combinations × 2 directions. Asserted because the checks below index into the
    // cases.
    ASSERT_EQ(imported.cases.size(), 80u);
    // Worked out apart with decimal arithmetic: value × 1000 / 9,806 65, two digits beyond those given.
    EXPECT_EQ(Show({imported.cases.front(), imported.cases[1], imported.cases[78], imported.cases.back()}),
              "P1 ELU1 - Permanente+Sobrecarga x|-3487,4|3691,4|120622,2\n"
              "P1 ELU1 - Permanente+Sobrecarga y|224,3|5700,2|120622,2\n"
              "P8 ELS1 - Quase permanente x|-2284,2|-3314,1|91264,6\n"
              "P8 ELS1 - Quase permanente y|-1672,3|-7423,5|91264,6\n");
    // Each case's kind from the first word of its name that begins with ELU or ELS.
    EXPECT_EQ(imported.cases.front().kind, CaseKind::Ultimate);
    EXPECT_EQ(imported.cases[1].kind, CaseKind::Ultimate);
    EXPECT_EQ(imported.cases.back().kind, CaseKind::Service);
    // Every text holds the value given to within a twentieth of the precision it was given with.
    for (std::size_t i = 0; i < imported.cases.size(); ++i) {
        // Rows 0 and 1 are the headings, and each data row gives two neighbouring cases, x then y.
        // So cases 0 and 1 both come from row 2, and cases 78 and 79 from row 41.
        const ImportRow& row = split.rows[2 + i / 2];
        const QString typed = row.fields[2];
        const Extended given = *ParseNumber(typed.toStdString(), ',');
        const Extended written = *ParseNumber(imported.cases[i].n.toStdString(), ',');
        // One unit in the last decimal place typed: "1182,9" has one digit after the comma, so the
        // unit is 0,1 and the text converted back to kN may differ by at most 0,005.
        const Extended typedUnit = std::pow(10.0L, -Extended(typed.size() - typed.indexOf(',') - 1));
        EXPECT_LE(std::fabs(written / KgfPerKilonewton() - given), typedUnit / 20) << Show(typed);
    }
}

TEST(LoadImportReport, UnitsNamedInTheHeading) {
    // Units are looked for only in the rows above the first data row. They are a proposal for the
    // mapping; ImportLoadCases converts by the units in the mapping it is given.
    const HeadingUnits report = UnitsNamedInHeading(LoadReport().rows);
    EXPECT_EQ(report.force, ForceUnit::KN);
    EXPECT_EQ(report.moment, MomentUnit::KNM);
    struct Case {
        const char* text;
        std::optional<ForceUnit> force;
        std::optional<MomentUnit> moment;
    } cases[] = {
        {"Nome;N (tf);H (tf);M (tf.m)\nA;1;2;3\n", ForceUnit::Tf, MomentUnit::TfM},
        {"Nome;N (kgf);M (kgf·m)\nA;1;2\n", ForceUnit::Kgf, MomentUnit::KgfM},
        // Two force units named: none proposed. Brackets after the first data row are no heading.
        {"N (kN);H (tf)\n1;2\nx (kN.m)\n", std::nullopt, std::nullopt},
        {"A;1;2;3\n", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const HeadingUnits units = UnitsNamedInHeading(SplitImportText(QString::fromUtf8(c.text)).rows);
        EXPECT_EQ(units.force, c.force) << c.text;
        EXPECT_EQ(units.moment, c.moment) << c.text;
    }
}

// With a pillar column and a pillar chosen, only that pillar's rows are imported. The pillar then
// stays out of the case's name, since it would be the same in all of them.
TEST(LoadImportReport, APillarColumnGivesOnePillar) {
    std::vector<ImportColumn> columns = kReportColumns;
    columns[0] = Col::Pillar;
    ImportMapping mapping{columns, ForceUnit::KN, MomentUnit::KNM, ImportDirections::Resultant, ','};
    mapping.pillar = QStringLiteral("P2");
    const LoadImport imported = ImportLoadCases(LoadReport().rows, mapping, ',');
    EXPECT_EQ(Show(imported.error), "");
    // The list holds all the pillars of the data, not only the one chosen, so that a choice can be
    // offered from it.
    EXPECT_EQ(imported.pillars, QStringList({"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"}));
    // Five combinations of one pillar, one case each because the directions are combined.
    ASSERT_EQ(imported.cases.size(), 5u);
    EXPECT_EQ(Show(imported.cases.front().name), "ELU1 - Permanente+Sobrecarga");
    EXPECT_EQ(Show(imported.cases.back().name), "ELS1 - Quase permanente");
    // Without a pillar chosen, every row, its pillar first in the name.
    mapping.pillar.clear();
    const LoadImport all = ImportLoadCases(LoadReport().rows, mapping, ',');
    ASSERT_EQ(all.cases.size(), 40u);
    EXPECT_EQ(Show(all.cases.front().name), "P1 ELU1 - Permanente+Sobrecarga");
    // A pillar that is not in the data is an error for the whole import, with the names that are
    // there, so that an empty list of cases is not taken for a pillar without loads.
    mapping.pillar = QStringLiteral("P9");
    EXPECT_EQ(Show(ImportLoadCases(LoadReport().rows, mapping, ',').error),
              "Nenhuma linha do pilar \"P9\"; os pilares dos dados são: P1, P2, P3, P4, P5, P6, P7, P8.");
}

TEST(LoadImportReport, ResultantsOfBothDirections) {
    const ImportMapping mapping{kReportColumns, ForceUnit::KN, MomentUnit::KNM, ImportDirections::Resultant,
                                ','};
    // The report is read with the comma of the mapping and the cases are written with the point
    // given here for the project.
    const LoadImport imported = ImportLoadCases(LoadReport().rows, mapping, '.');
    EXPECT_TRUE(imported.skipped.empty());
    ASSERT_EQ(imported.cases.size(), 40u);
    // The first row's H is the root of 3487,4² + 224,3², the two forces of the separate cases
    // above, which gives 3494.6. The moment likewise gives 6791.1, and N is the same as in those
    // cases.
    EXPECT_EQ(Show({imported.cases.front(), imported.cases.back()}),
              "P1 ELU1 - Permanente+Sobrecarga|3494.6|6791.1|120622.2\n"
              "P8 ELS1 - Quase permanente|2830.9|8129.7|91264.6\n");
}

}  // namespace

namespace {

// ---- The words of a mapping

TEST(LoadImportWords, ReadAndWrittenBack) {
    // Each entry is read into columns and written back to the same words, so a mapping stored as
    // text comes back unchanged. "-" is the word for a skipped column.
    struct Case {
        const char* words;
        std::vector<ImportColumn> columns;
    } cases[] = {
        {"name,N,H,M", {Col::Name, Col::N, Col::H, Col::M}},
        {"name,name,N,Mx,My,Hx,Hy", kReportColumns},
        {"-,N,-,H,M", {Col::Skip, Col::N, Col::Skip, Col::H, Col::M}},
    };
    for (const Case& c : cases) {
        const auto columns = ReadImportColumns(QString::fromLatin1(c.words));
        ASSERT_TRUE(columns.has_value()) << c.words;
        EXPECT_EQ(*columns, c.columns);
        EXPECT_EQ(Show(ImportColumnsWords(*columns)), c.words);
    }
    // The words are matched exactly: no empty word, no space after a comma, no other case of a
    // letter and no translation. "-H" is refused here because the call passes no place to put the
    // signs.
    for (const char* words : {"", "name,,N", "name,n,H,M", "name, N", "nome,N,H,M", "name,N,-H,M"}) {
        EXPECT_FALSE(ReadImportColumns(QString::fromLatin1(words)).has_value()) << words;
    }
    // A leading minus flips a load's column, read only where the caller takes signs.
    std::vector<bool> negated;
    // Passing the vector is what allows the minus. It gets one entry for each column, so it can go
    // straight into ImportMapping::negated; the columns themselves are the same as without the
    // signs.
    const auto signed_ = ReadImportColumns(QStringLiteral("pillar,name,kind,N,-Mx,My,Hx,-Hy"), &negated);
    ASSERT_TRUE(signed_.has_value());
    EXPECT_EQ(*signed_, (std::vector<ImportColumn>{Col::Pillar, Col::Name, Col::Kind, Col::N, Col::Mx,
                                                   Col::My, Col::Hx, Col::Hy}));
    EXPECT_EQ(negated, (std::vector<bool>{false, false, false, false, true, false, false, true}));
    EXPECT_EQ(Show(ImportColumnsWords(*signed_, negated)), "pillar,name,kind,N,-Mx,My,Hx,-Hy");
    // Only a load can be flipped, so a minus before a name or a pillar is refused, and so is a
    // double one. A lone "-" still means a skipped column, which makes the last entry the only one
    // that reads.
    for (const char* words : {"-name,N,H,M", "name,N,--H,M", "-pillar,N,H,M", "name,N,-,H,M"}) {
        const bool reads = ReadImportColumns(QString::fromLatin1(words), &negated).has_value();
        EXPECT_EQ(reads, std::string(words) == "name,N,-,H,M") << words;
    }
    // Each word is read to its unit and the unit written back to the word, so the two functions
    // cannot drift apart.
    const std::pair<const char*, ForceUnit> forces[] = {
        {"kgf", ForceUnit::Kgf}, {"tf", ForceUnit::Tf}, {"kN", ForceUnit::KN}};
    for (const auto& [word, unit] : forces) {
        EXPECT_EQ(ReadForceUnit(word), unit);
        EXPECT_EQ(Show(ForceUnitWord(unit)), word);
    }
    const std::pair<const char*, MomentUnit> moments[] = {
        {"kgf.m", MomentUnit::KgfM}, {"tf.m", MomentUnit::TfM}, {"kN.m", MomentUnit::KNM}};
    for (const auto& [word, unit] : moments) {
        EXPECT_EQ(ReadMomentUnit(word), unit);
        EXPECT_EQ(Show(MomentUnitWord(unit)), word);
    }
    const std::pair<const char*, ImportDirections> directions[] = {
        {"separate", ImportDirections::Separate}, {"resultant", ImportDirections::Resultant}};
    for (const auto& [word, d] : directions) {
        EXPECT_EQ(ReadImportDirections(word), d);
        EXPECT_EQ(Show(ImportDirectionsWord(d)), word);
    }
    // These words are stricter than a heading: the capital K of "KN" is refused, and so is the "·"
    // that UnitsNamedInHeading takes in "kgf·m".
    EXPECT_FALSE(ReadForceUnit("KN").has_value());
    EXPECT_FALSE(ReadMomentUnit("kN·m").has_value());
    EXPECT_FALSE(ReadImportDirections("both").has_value());
}

}  // namespace

namespace {

// ---- The mapping proposed again

TEST(LoadImportSettings, LastMappingFittedToTheColumnsOrTheUsualOne) {
    // A settings file of the test's own in a temporary folder: it starts empty, as the first
    // entries need, and the user's remembered mapping is left alone.
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("mapeamento.ini")), QSettings::IniFormat);
    const std::vector<ImportColumn> usual = {Col::Name, Col::N, Col::H, Col::M};
    struct Case {
        const char* what;
        int columns;
        std::vector<ImportColumn> proposed;
    } none[] = {
        {"nothing remembered, more columns", 6, {Col::Name, Col::N, Col::H, Col::M, Col::Skip, Col::Skip}},
        {"nothing remembered, fewer columns", 2, {Col::Name, Col::N}},
    };
    // Without anything remembered, the usual four columns are fitted to the data, filled up with
    // skipped columns or cut short, and the decimal separator is the one passed in.
    for (const Case& c : none) {
        const ImportMapping mapping = RememberedImportMapping(settings, c.columns, '.');
        EXPECT_EQ(mapping.columns, c.proposed) << c.what;
        EXPECT_EQ(mapping.forceUnit, ForceUnit::Kgf);
        EXPECT_EQ(mapping.momentUnit, MomentUnit::KgfM);
        EXPECT_EQ(mapping.directions, ImportDirections::Separate);
        EXPECT_EQ(mapping.decimalSeparator, '.');
    }

    // Seven columns are remembered and eight asked for below, so the last is filled with Skip: the
    // mapping still fits after a column is added at the end of the data.
    RememberImportMapping(settings,
                          {kReportColumns, ForceUnit::KN, MomentUnit::TfM, ImportDirections::Resultant, ','});
    const ImportMapping again = RememberedImportMapping(settings, 8, ',');
    std::vector<ImportColumn> fitted = kReportColumns;
    fitted.push_back(Col::Skip);
    EXPECT_EQ(again.columns, fitted);
    EXPECT_EQ(again.forceUnit, ForceUnit::KN);
    EXPECT_EQ(again.momentUnit, MomentUnit::TfM);
    EXPECT_EQ(again.directions, ImportDirections::Resultant);

    // Settings written by hand or by another version: what does not read gives the usual choice.
    settings.setValue(QStringLiteral("importacao/colunas"), QStringLiteral("nome,N,H,M"));
    settings.setValue(QStringLiteral("importacao/forcas"), QStringLiteral("KN"));
    settings.setValue(QStringLiteral("importacao/direcoes"), QStringLiteral("ambas"));
    const ImportMapping unread = RememberedImportMapping(settings, 4, ',');
    EXPECT_EQ(unread.columns, usual);
    EXPECT_EQ(unread.forceUnit, ForceUnit::Kgf);
    EXPECT_EQ(unread.momentUnit, MomentUnit::TfM);
    EXPECT_EQ(unread.directions, ImportDirections::Separate);
}

// ---- Service cases derived from ultimate ones

TEST(DerivedServiceCases, LoadsDividedByTheLoadFactorAfterEachUltimateCase) {
    // An unnamed ultimate case, a service case and an ultimate one with a load that does not read.
    // Only the ultimate ones gain a derived case, placed right after its source, so the service
    // case at index 1 moves to index 2.
    const std::vector<LoadCase> cases = {{"", "14", "-28", "100", CaseKind::Ultimate},
                                         {"ELS1", "1", "2", "3", CaseKind::Service},
                                         {"ELU2", "abc", "1.5", "3e3", CaseKind::Ultimate}};
    // The quotients carry two significant digits more than were typed: 14 / 1.5 is written "9.333"
    // and 100 / 1.5 "66.667", while "1.5" gives "1.000". "abc" is copied as it stands, so the
    // derived case fails to read just as its source does. The unnamed case is called by its
    // position, "Caso 1".
    const std::vector<LoadCase> all = WithDerivedServiceCases(cases, 1.5L, '.', '.');
    EXPECT_EQ(Show(all),
              "|14|-28|100\n"
              "Caso 1 ÷ 1.5|9.333|-18.67|66.667\n"
              "ELS1|1|2|3\n"
              "ELU2|abc|1.5|3e3\n"
              "ELU2 ÷ 1.5|abc|1.000|2000\n");
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[1].kind, CaseKind::Service);
    EXPECT_EQ(all[4].kind, CaseKind::Service);
    // The factor is written short, as it would be typed, and not with the long tail that 1.4 has
    // in binary; the text becomes part of the derived case's name.
    EXPECT_EQ(Show(LoadFactorText(1.4L, ',')), "1,4");
    EXPECT_TRUE(AnyServiceCaseWithHorizontalLoad(all, '.'));
    // The ultimate case has a horizontal load but is not a service case, and the service case has
    // a moment of 5 with H at zero. Neither counts: only H in a service case does.
    EXPECT_FALSE(AnyServiceCaseWithHorizontalLoad({cases[0], {"ELS", "0", "5", "1"}}, '.'));
    // Derived cases are known by their name: what the project file keeps of them.
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Indexes 1 and 4 are the two cases added above.
        EXPECT_EQ(IsDerivedServiceCase(all[i]), i == 1 || i == 4) << i;
    }
}

TEST(DerivedServiceCases, KnownByAServiceCaseNamedAfterTheLoadFactor) {
    // Three things are needed together: the service kind, a "÷" with a name before it, and a
    // number after it. The number may use the comma or the point, or be whole, so a project saved
    // under either separator is recognised; "γf" is no number, and "Vento 1,4" has no "÷".
    const struct {
        LoadCase loadCase;
        bool derived;
    } table[] = {
        {{"ELU1 - Vento 0° ÷ 1,4", "1", "2", "3", CaseKind::Service}, true},
        {{"P1 ELU2 ÷ 1.35", "1", "2", "3", CaseKind::Service}, true},
        {{"Caso 3 ÷ 2", "1", "2", "3", CaseKind::Service}, true},
        {{"ELU1 ÷ 1,4", "1", "2", "3", CaseKind::Ultimate}, false},  // an ultimate case derives nothing
        {{"ELU1 ÷ γf", "1", "2", "3", CaseKind::Service}, false},
        {{"÷ 1,4", "1", "2", "3", CaseKind::Service}, false},  // no case's name before the factor
        {{"Vento 1,4", "1", "2", "3", CaseKind::Service}, false},
        {{"", "1", "2", "3", CaseKind::Service}, false},
    };
    for (const auto& row : table) {
        EXPECT_EQ(IsDerivedServiceCase(row.loadCase), row.derived) << row.loadCase.name.toStdString();
    }
}

}  // namespace

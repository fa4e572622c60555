// The design checks' limits in the project file (defaults save nothing, every limit read back exactly
// under either decimal point, each malformed line refused with its line and nothing loaded) and the texts
// of the checks' table.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cmath>
#include <limits>

#include "document/project/check_limits_block.h"
#include "document/project/project_contents.h"
#include "document/project/project_file.h"
#include "document/report/check_texts.h"

namespace {

// Writes and reads project files in memory, then checks the texts made from the checks' results.
// FieldBytes gives the smallest file the tests build on, one numbered text per line, and the
// limits block is appended to it by hand or by EncodeProjectContents. Reading back goes through
// DecodeProjectContents, which returns either the contents or an error with nothing loaded. Number
// texts follow the default QLocale, a setting shared by the whole process, so the fixture sets it
// before each test and resets it afterwards.
QByteArray FieldBytes() {
    QStringList texts;
    for (int i = 1; i <= kProjectFieldCount; ++i) {
        texts.append(QString::number(i));
    }
    return EncodeProject(texts).bytes;
}

// The file holds single-byte Latin letters, so ç and õ are the bytes E7 and F5. The literal is
// split because a hex escape takes every hex digit that follows, and the "e" of "es" would be read
// as part of F5.
const QByteArray kChecksHeader =
    "[verifica\xE7\xF5"
    "es]\r\n";

class CheckLimitsBlock : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    // Goes back to the C locale so that a later test does not inherit the decimal comma.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Saving untouched limits must give exactly the bytes of a file that has no block, and reading
// such a file must give the defaults.
TEST_F(CheckLimitsBlock, DefaultLimitsWriteNoBlock) {
    EXPECT_FALSE(WriteCheckLimitsBlock(CheckLimits{}).has_value());
    ProjectContents contents = DecodeProjectContents(FieldBytes()).contents;
    EXPECT_EQ(contents.checks, CheckLimits{});
    EXPECT_EQ(EncodeProjectContents(contents).bytes, FieldBytes());
}

// Values no short decimal holds, and one of each size, come back as the same numbers, written under one
// decimal point and read under either.
TEST_F(CheckLimitsBlock, EveryLimitReadsBackExactlyUnderEitherDecimalPoint) {
    CheckLimits limits;
    Extended value = 1.0L / 3;
    // Walking the field table means a limit added to it is covered without changing this test. The
    // values alternate in sign and grow by 7.25 each time: 1/3, about -2.42, about 17.5.
    for (const CheckLimitField& field : CheckLimitFields()) {
        limits.*field.member = value;
        value = -value * 7.25L + std::nextafter(Extended(1e-30L), Extended(1));
    }
    // The smallest normal long double replaces the value given in the loop, to try an extreme
    // exponent as well.
    limits.fck = std::numeric_limits<Extended>::min();
    for (const QLocale& writer : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale::c()}) {
        // Set again on each pass, because the inner loop leaves the reader's locale as the
        // default.
        QLocale::setDefault(writer);
        ProjectContents contents = DecodeProjectContents(FieldBytes()).contents;
        contents.checks = limits;
        const QByteArray bytes = EncodeProjectContents(contents).bytes;
        ASSERT_TRUE(bytes.startsWith(FieldBytes() + kChecksHeader));
        // One line for each field, one for the header and one for each limit: a limit left out or
        // a stray blank line would change the count.
        EXPECT_EQ(bytes.count('\n'), kProjectFieldCount + 1 + qsizetype(CheckLimitFields().size()));
        for (const QLocale& reader : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale::c()}) {
            QLocale::setDefault(reader);
            const ProjectContentsReading back = DecodeProjectContents(bytes);
            ASSERT_EQ(back.error.toStdString(), "");
            EXPECT_EQ(back.contents.checks, limits);
        }
    }
}

TEST_F(CheckLimitsBlock, ALimitShowsAsAPersonTypesIt) {
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {2.0L / 3.0L, "0,667"},
        {1.0L / 3.0L, "0,333"},
        {200.0L / 3.0L, "66,667"},
        {2.0L / 1.5L, "1,333"},
        {1.4L, "1,4"},
        {0.9L, "0,9"},
        {0.1234L, "0,1234"},
        {60, "60"},
        {0, "0"},
        {-2.5L, "-2,5"},
        {123456.789L, "123456,789"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LimitText(c.value), QString::fromUtf8(c.text)) << c.text;
    }
    // A typed limit comes back as typed, and reads back as the same number.
    for (const char* typed : {"0,7", "1,35", "0,0005", "12345,5"}) {
        const std::optional<Extended> value = ReadLimitValue(QString::fromLatin1(typed));
        ASSERT_TRUE(value) << typed;
        EXPECT_EQ(LimitText(*value), QString::fromLatin1(typed));
    }
}

TEST_F(CheckLimitsBlock, OnlyTheLimitsThatDifferAreWritten) {
    CheckLimits limits;
    // Limits left at their defaults must not appear in the block, so two changes give exactly two
    // lines.
    limits.minBellAngle = 55;
    limits.gammaC = 1.5L;
    const std::optional<ProjectBlock> block = WriteCheckLimitsBlock(limits);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->lines, QStringList({"angulo_base_minimo;55", "gama_c;1,5"}));
}

TEST_F(CheckLimitsBlock, AMalformedLineRefusesTheFileNamingItsLine) {
    struct Case {
        QByteArray lines;
        const char* error;
    } cases[] = {
        {"fck;25\r\nangulo;55\r\n", "Linha 26: o limite \"angulo\" das verificações é desconhecido."},
        {"fck 25\r\n",
         "Linha 25: um limite das verificações tem a forma NOME;VALOR, e esta linha é \"fck 25\"."},
        {"fck;25\r\n\r\n\r\ngama_f;1,4\r\n",
         "Linha 26: um limite das verificações tem a forma NOME;VALOR, e esta linha é \"\"."},
        {"fck;vinte\r\n", "Linha 25: o valor \"vinte\" do limite \"fck\" não é um número."},
        {"fck;\r\n", "Linha 25: o valor \"\" do limite \"fck\" não é um número."},
        {"fck;1.000,5\r\n", "Linha 25: o valor \"1.000,5\" do limite \"fck\" não é um número."},
        {"fck;25;30\r\n", "Linha 25: o valor \"25;30\" do limite \"fck\" não é um número."},
        {"FCK;25\r\n", "Linha 25: o limite \"FCK\" das verificações é desconhecido."},
        {"fck;25\r\nz_maximo;3\r\nfck;30\r\n", "Linha 27: o limite \"fck\" já foi dado na linha 25."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.toStdString());
        const ProjectContentsReading alone = DecodeProjectContents(FieldBytes() + kChecksHeader + c.lines);
        EXPECT_EQ(alone.error.toStdString(), c.error);
        // The fields before the block are well formed, and so are some of the limits, yet none of
        // them may be returned once a line is refused.
        EXPECT_TRUE(alone.contents.texts.isEmpty());
        EXPECT_TRUE(alone.contents.cases.empty());
        EXPECT_EQ(alone.contents.checks, CheckLimits{});
    }
}

// Returns a reference into the array, so the array must be a named variable that outlives it; a
// temporary would leave it dangling.
const CheckRowTexts& RowOf(const std::array<CheckRowTexts, kCheckCount>& rows, CheckKey key) {
    return rows[std::size_t(key)];
}

TEST_F(CheckLimitsBlock, CheckTextsInTheProgramsPatterns) {
    CaissonState state{};
    state.input.Pv = 2500;
    state.input.Db = 2.2L;
    state.input.Df = 1.1L;
    state.input.d = 0.2L;
    state.input.s = 0.8L;
    state.input.N = 100000;
    state.solution.BaseArea = 1;
    // The inertia of a circle 1.1 m across, π·1.1⁴/64, which agrees with Df above.
    state.solution.Inertia = 0.0718688L;
    // Equal and opposite edge stresses put the neutral line in the middle of the base, hence the
    // 50,00 % compressed expected below.
    state.solution.StressA = 250000;
    state.solution.StressB = -250000;
    state.solution.Z = 2;
    state.solution.SafetyFactor = 1.25L;
    // The scan result holds the largest moment, -40000, and its depth, 3 m. That moment bends the
    // shaft's edge by 40000·0.55/0.0718688, about 306000 kgf/m², against about 105000 of
    // compression from N, so one side is in tension. The last value is the admissible stress in
    // kgf/cm².
    const auto rows = CheckRows(RunDesignChecks({&state, ScanResult{-40000, 3}, Extended(12)}, CheckLimits{}),
                                &state.input);

    const CheckRowTexts& angle = RowOf(rows, CheckKey::BellAngle);
    EXPECT_EQ(angle.what.toStdString(), "Ângulo da base com a horizontal (°)");
    // The bell widens by (2.2 - 1.1)/2 = 0.55 m over a height of 0.8 m, and atan(0.8/0.55) is
    // 55.49°.
    EXPECT_EQ(angle.value.toStdString(), "55,49");
    EXPECT_EQ(angle.limit.toStdString(), "≥ 60,00");
    EXPECT_EQ(angle.verdict.toStdString(), "NÃO ATENDE");
    EXPECT_TRUE(angle.fails);
    // Both suggestions round towards the side that passes. The largest Db is 1.1 + 2·0.8/tan 60° =
    // 2.0238, which goes down to 2,02.
    EXPECT_EQ(angle.hint.toStdString(),
              // 0,9526 rounds up: the 0,95 a nearest rounding would show still fails.
              "s mínimo para 60°: 0,96 m; Db máximo para 60° com s = 0,8 m: 2,02 m");

    const CheckRowTexts& mean = RowOf(rows, CheckKey::MeanBaseStress);
    EXPECT_EQ(mean.value.toStdString(), "10,00");  // 100 000 kgf on 1 m²
    EXPECT_EQ(mean.limit.toStdString(), "≤ 12,00");
    EXPECT_EQ(mean.verdict.toStdString(), "Atende");
    EXPECT_FALSE(mean.fails);
    EXPECT_EQ(RowOf(rows, CheckKey::CompressedBase).value.toStdString(), "50,00");
    EXPECT_EQ(RowOf(rows, CheckKey::CompressedBase).limit.toStdString(), "≥ 66,67");
    // The shaft's tension said apart, with the section to reinforce: the largest moment's depth and
    // value, and the normal force the tension is judged with.
    const CheckRowTexts& tension = RowOf(rows, CheckKey::ShaftTension);
    EXPECT_EQ(tension.verdict.toStdString(), "fuste tracionado: armar");
    EXPECT_EQ(tension.hint.toStdString(), "armar em y = 3,00 m (M = -40000,00 kgm, N = 100000,00 kgf)");
    EXPECT_TRUE(tension.fails);
    // A case's verdict says it in one line.
    const auto checks = RunDesignChecks({&state, ScanResult{-40000, 3}, Extended(12)}, CheckLimits{});
    // Only the end is compared, as other failed checks come before the tension in the same text.
    EXPECT_TRUE(CaseVerdictText(checks).endsWith(
        QStringLiteral("; fuste tracionado: armar em y = 3,00 m (M = -40000,00 kgm, N = 100000,00 kgf)")));
    EXPECT_EQ(RowOf(rows, CheckKey::ShortCaisson).limit.toStdString(), "≤ 4,00");
    EXPECT_EQ(RowOf(rows, CheckKey::SafetyFactor).verdict.toStdString(), "NÃO ATENDE");

    // The base is now narrower than the 1.1 m shaft, so there is no bell angle: the row fails with
    // a reason but shows no value or hint. The earlier rows already hold their texts and are not
    // affected.
    state.input.Db = 1;
    const auto small =
        CheckRows(RunDesignChecks({&state, std::nullopt, std::nullopt}, CheckLimits{}), &state.input);
    EXPECT_EQ(RowOf(small, CheckKey::BellAngle).verdict.toStdString(), "NÃO ATENDE: base menor que o fuste");
    EXPECT_EQ(RowOf(small, CheckKey::BellAngle).value.toStdString(), "");
    EXPECT_EQ(RowOf(small, CheckKey::BellAngle).hint.toStdString(), "");
    EXPECT_EQ(RowOf(small, CheckKey::MeanBaseStress).verdict.toStdString(),
              "Não calculada: falta a tensão admissível (Tadm)");
    EXPECT_EQ(RowOf(small, CheckKey::ShaftCompression).verdict.toStdString(), "Não calculada: sem solução");
    // A check that could not be computed is not marked as failing; only its verdict text tells it
    // apart from a pass.
    EXPECT_FALSE(RowOf(small, CheckKey::ShaftCompression).fails);
}

}  // namespace

// The building file: the same building gives the same bytes and reads back equal; every malformed file
// is refused whole with a message naming the key and the pillar; the limits on size, pillars and cases;
// saving whole or not at all; the guide's example reads.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>

#include "document/building/building_check.h"
#include "document/building/building_file.h"
#include "document/building/building_json.h"
#include "document/messages.h"
#include "document/output/system_error.h"

// Texts in failure messages as text, not as code units.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The building that kSmallBuildingFile spells out: the tests compare the two byte for byte, so a
// change here needs the same change there. P1 has its own values, a fixed geometry and two cases;
// P2 has a sized geometry and no cases; P3 has a name alone. Sizing values not set here, such as
// the step of 0.05, come from the defaults of Building.
Building SmallBuilding() {
    Building building;
    building.site = {{"Ka", "0.333"},
                     {"Kp", "3"},
                     {"Pn", "1800"},
                     {"Ps", "1000"},
                     {"E", "2.1E9"},
                     {"Nh", "770000"},
                     {"Kn", "6000000"},
                     {"Kh", "1740000"},
                     {"Pv", "2500"},
                     {"Ys", "2"},
                     {"L", "6"},
                     {"d", "0.2"},
                     {"company", "Fundações Exemplo Ltda."},
                     {"work", "Galpão, bloco \"B\""},
                     {"caisson", ""},
                     {"sections", "10"},
                     {"Tadm", "3"}};
    // The expected file lists these two limits and no other, with 0.8L written as "0.8", free of
    // binary rounding digits.
    building.limits.minShaftDiameter = 0.8L;
    building.limits.fck = 250;
    building.sizing.price = "850.50";
    building.sizing.checks = {"bell_angle", "mean_base_stress"};
    building.sizing.types = "3";
    Pillar p1;
    p1.name = "P1";
    p1.x = "0";
    p1.y = "12.5";
    p1.level = "-1.20";
    // An own value that is present but empty is not the same as an absent one: the file keeps
    // "Tadm": "" for P1, while P2 has an empty "own".
    p1.own = {{"L", "7.5"}, {"Tadm", ""}};
    p1.geometry = {"1.00", "2.10", "0.96", true};
    // ELS-1 gives no kind and is written as "ELS", the default.
    p1.cases = {{"ELU-1", "1400", "2800", "98000", CaseKind::Ultimate}, {"ELS-1", "1000", "2000", "70000"}};
    Pillar p2;
    p2.name = "P2 à direita";
    p2.geometry = {"0.90", "1.50", "0.52", false};
    // The sized geometry is written with Df, Db and s; its last member, false here, has no key in
    // the file. A pillar without a sized geometry, like P1 or P3, has no "sized" key at all.
    p2.sized = PillarGeometry{"0.90", "1.30", "0.35", false};
    // P3 shows what an unfilled pillar looks like in the file: its keys are written with empty
    // texts, an empty "own" and an empty list of cases, not left out.
    building.pillars = {p1, p2, Pillar{"P3", {}, {}, {}, {}, {}, {}, {}}};
    return building;
}

// The exact bytes expected from the encoder, including key order, indentation, the geometries and
// cases on one line, and the final line break. The test of malformed files also searches this text
// for fragments that must occur once, so an edit that repeats one of them, or removes it, stops
// that test.
const char kSmallBuildingFile[] = R"({
  "format": "tubulao-obra",
  "version": 1,
  "site": {
    "fields": {
      "Ka": "0.333",
      "Kp": "3",
      "Pn": "1800",
      "Ps": "1000",
      "E": "2.1E9",
      "Nh": "770000",
      "Kn": "6000000",
      "Kh": "1740000",
      "Pv": "2500",
      "Ys": "2",
      "L": "6",
      "d": "0.2",
      "company": "Fundações Exemplo Ltda.",
      "work": "Galpão, bloco \"B\"",
      "caisson": "",
      "sections": "10",
      "Tadm": "3"
    },
    "limits": {
      "diametro_fuste_minimo": "0.8",
      "fck": "250"
    }
  },
  "sizing": {
    "maxDf": "3.00",
    "maxDb": "6.00",
    "step": "0.05",
    "sRounding": "0.01",
    "clearDistance": "0.30",
    "price": "850.50",
    "checks": ["bell_angle", "mean_base_stress"],
    "types": "3"
  },
  "pillars": [
    {
      "name": "P1",
      "x": "0",
      "y": "12.5",
      "level": "-1.20",
      "own": {
        "L": "7.5",
        "Tadm": ""
      },
      "geometry": {"Df": "1.00", "Db": "2.10", "s": "0.96", "fixed": true},
      "cases": [
        {"name": "ELU-1", "H": "1400", "M": "2800", "N": "98000", "kind": "ELU"},
        {"name": "ELS-1", "H": "1000", "M": "2000", "N": "70000", "kind": "ELS"}
      ]
    },
    {
      "name": "P2 à direita",
      "x": "",
      "y": "",
      "level": "",
      "own": {},
      "geometry": {"Df": "0.90", "Db": "1.50", "s": "0.52", "fixed": false},
      "sized": {"Df": "0.90", "Db": "1.30", "s": "0.35"},
      "cases": []
    },
    {
      "name": "P3",
      "x": "",
      "y": "",
      "level": "",
      "own": {},
      "geometry": {"Df": "", "Db": "", "s": "", "fixed": false},
      "cases": []
    }
  ]
}
)";

// The comparison with the literal file catches a change of format that a round trip alone would
// miss, since an encoder and a decoder changed together would still agree. The building is first
// checked for faults, so a bad fixture is not mistaken for an encoding error.
TEST(BuildingFile, WritesKeysInTheirOrderAndReadsBackEqual) {
    const Building building = SmallBuilding();
    ASSERT_EQ(BuildingFault(building), QString());
    const QByteArray bytes = EncodeBuilding(building);
    // Compared as QString, so a failure prints readable text through PrintTo.
    EXPECT_EQ(QString::fromUtf8(bytes), QString::fromUtf8(kSmallBuildingFile));
    const BuildingDecoding read = DecodeBuilding(bytes);
    ASSERT_EQ(read.error, QString());
    EXPECT_EQ(read.building, building);
    EXPECT_EQ(EncodeBuilding(read.building), bytes);
}

// Each change to the small building's file, and the one message that refuses it whole.
TEST(BuildingFile, MalformedFileIsRefusedWholeNamingTheKeyAndPillar) {
    // `from` is a fragment of the good file, `to` replaces it, and `message` is the complete error
    // expected, not a part of it.
    struct Case {
        const char *from, *to, *message;
    };
    // An entry that drops a key keeps the JSON well formed, so that the missing key is what gets
    // reported: "sRounding" goes with its comma, and the site's "Tadm", being the last key, goes
    // with the comma after "sections". Where a fragment alone would be ambiguous it takes in its
    // neighbours: "cases": [] occurs in P2 and in P3, so the entry runs on to P3's name to change
    // P2's list. The "kp" entry shows that keys are case-sensitive.
    const Case cases[] = {
        {"\"version\": 1", "\"version\": 2",
         "A obra está na versão 2 do formato, mais nova que a deste programa (versão 1): abra-a com uma "
         "versão "
         "mais nova do programa."},
        {"\"version\": 1", "\"version\": \"1\"",
         "A chave \"version\" da obra deveria ser a versão do formato, um número inteiro de 1 em diante."},
        {"tubulao-obra", "tubulao-projeto", "O arquivo não é uma obra: falta \"format\": \"tubulao-obra\"."},
        {"      \"x\": \"0\",\n", "", "Falta a chave \"x\" do pilar \"P1\"."},
        {"      \"name\": \"P1\",\n", "", "Falta a chave \"name\" do pilar 1 da lista."},
        {"\"sRounding\": \"0.01\",", "", "Falta a chave \"sRounding\" dos ajustes do dimensionamento."},
        {"\"sections\": \"10\",\n      \"Tadm\": \"3\"", "\"sections\": \"10\"",
         "Falta a chave \"Tadm\" do terreno."},
        {"\"fixed\": true", "\"fixed\": \"sim\"",
         "A chave \"fixed\" da geometria do pilar \"P1\" deveria ser true ou false."},
        {"\"H\": \"1400\"", "\"H\": 1400",
         "A chave \"H\" do caso \"ELU-1\" do pilar \"P1\" deveria ser um texto entre aspas."},
        {"\"L\": \"7.5\"", "\"L\": 7.5",
         "A chave \"L\" dos valores próprios do pilar \"P1\" deveria ser um texto entre aspas."},
        {"\"cases\": []\n    },\n    {\n      \"name\": \"P3\"",
         "\"cases\": {}\n    },\n    {\n      \"name\": \"P3\"",
         "A chave \"cases\" do pilar \"P2 à direita\" deveria ser uma lista entre colchetes."},
        {"\"Db\": \"2.10\"", "\"Db\": \"2,10\"",
         "O valor \"2,10\" da chave \"Db\" da geometria do pilar \"P1\" não é um número com ponto decimal."},
        {"\"s\": \"0.35\"", "\"s\": \"\"",
         "A chave \"s\" da geometria dimensionada do pilar \"P2 à direita\" está vazia, e precisa de um "
         "número."},
        {"\"Db\": \"1.50\"", "\"Db\": \"\"",
         "As chaves \"Df\", \"Db\" e \"s\" da geometria do pilar \"P2 à direita\" têm todas um número, ou "
         "nenhuma."},
        {"\"s\": \"\", \"fixed\": false", "\"s\": \"\", \"fixed\": true",
         "A geometria do pilar \"P3\" está fixada (\"fixed\") sem \"Df\", \"Db\" e \"s\"."},
        {"\"L\": \"6\"", "\"L\": \"\"", "A chave \"L\" do terreno está vazia, e precisa de um número."},
        {"\"y\": \"12.5\"", "\"y\": \"12.5 m\"",
         "O valor \"12.5 m\" da chave \"y\" do pilar \"P1\" não é um número com ponto decimal."},
        {"\"M\": \"2000\"", "\"M\": \"2 000\"",
         "O valor \"2 000\" da chave \"M\" do caso \"ELS-1\" do pilar \"P1\" não é um número com ponto "
         "decimal."},
        {"\"price\": \"850.50\"", "\"price\": \"R$ 850\"",
         "O valor \"R$ 850\" da chave \"price\" dos ajustes do dimensionamento não é um número com ponto "
         "decimal."},
        {"\"step\": \"0.05\"", "\"step\": \"0\"",
         "A chave \"step\" dos ajustes do dimensionamento precisa ser maior que zero."},
        {"\"types\": \"3\"", "\"types\": \"2.5\"",
         "A chave \"types\" dos ajustes do dimensionamento precisa ser um número inteiro de tipos, de 1 em "
         "diante: \"2.5\" não é."},
        {"\"bell_angle\"", "\"bell\"",
         "A verificação \"bell\" dos ajustes do dimensionamento é desconhecida."},
        {"\"mean_base_stress\"", "\"bell_angle\"",
         "A verificação \"bell_angle\" aparece duas vezes dos ajustes do dimensionamento."},
        {"\"L\": \"7.5\"", "\"Q\": \"7.5\"",
         "A chave \"Q\" dos valores próprios do pilar \"P1\" é desconhecida."},
        {"\"Kp\": \"3\"", "\"Kp\": \"3\", \"kp\": \"3\"", "A chave \"kp\" do terreno é desconhecida."},
        {"\"fck\": \"250\"", "\"fck\": \"250 kgf/cm2\"",
         "O valor \"250 kgf/cm2\" da chave \"fck\" dos limites das verificações não é um número com ponto "
         "decimal."},
        {"\"fck\": \"250\"", "\"fc\": \"250\"",
         "A chave \"fc\" dos limites das verificações é desconhecida."},
        {"\"kind\": \"ELU\"", "\"kind\": \"elu\"",
         "A chave \"kind\" do caso \"ELU-1\" do pilar \"P1\" é \"ELS\" ou \"ELU\", não \"elu\"."},
        {"\"name\": \"ELU-1\"", "\"name\": \"ELU;1\"",
         "O nome \"ELU;1\" do caso 1 do pilar \"P1\" contém \";\", que o arquivo de projeto não pode "
         "guardar."},
        {"\"name\": \"ELS-1\"", "\"name\": \"[ELS]\"",
         "O nome \"[ELS]\" do caso 2 do pilar \"P1\" está entre colchetes, e o arquivo de projeto o leria "
         "como o "
         "início de um bloco."},
        {"\"name\": \"P3\"", "\"name\": \"P1\"", "Dois pilares se chamam \"P1\"."},
        {"\"name\": \"P3\"", "\"name\": \"\"", "O pilar 3 da lista está sem nome."},
    };
    const QString file = QString::fromUtf8(kSmallBuildingFile);
    for (const Case& c : cases) {
        const QString from = QString::fromUtf8(c.from);
        // replace() changes every occurrence, and a fragment that is not found would leave the
        // file good, so exactly one match is required before the change means anything. A failure
        // here ends the test, and the later entries are not tried.
        ASSERT_EQ(file.count(from), 1) << c.from;
        QString changed = file;
        changed.replace(from, QString::fromUtf8(c.to));
        const BuildingDecoding read = DecodeBuilding(changed.toUtf8());
        EXPECT_EQ(read.error, QString::fromUtf8(c.message)) << c.from << " -> " << c.to;
        // A refusal gives back a default Building: even a fault in P3, the last pillar, leaves
        // nothing of the site, P1 or P2 in the result.
        EXPECT_EQ(read.building, Building{}) << c.from;
    }
}

TEST(BuildingFile, BadJsonIsRefusedSayingWhere) {
    const QByteArray file(kSmallBuildingFile);
    // Three ways to be wrong: a file cut in half, whose braces never close; well-formed JSON whose
    // top is a list and not an object; and a first byte, 0xFF, that cannot occur in UTF-8. Either
    // message below is accepted for any of them, the first by its opening words.
    for (const QByteArray& bad : {file.left(file.size() / 2), QByteArray("[1, 2]"), QByteArray("\xFF{}")}) {
        const BuildingDecoding read = DecodeBuilding(bad);
        EXPECT_TRUE(read.error.startsWith(QStringLiteral("O arquivo não é um JSON válido: ")) ||
                    read.error ==
                        QStringLiteral("O arquivo não é uma obra: falta \"format\": \"tubulao-obra\"."))
            << read.error.toStdString();
        EXPECT_EQ(read.building, Building{});
    }
}

// Empty texts where a building allows them (Tadm, a pillar's plan, its unsized geometry, the price and
// the types) and free texts with what JSON escapes.
TEST(BuildingFile, EmptyAndFreeTextsReadBackAsTyped) {
    Building building = SmallBuilding();
    // Tadm may be empty in the site, where an empty "L" is refused, as the malformed entries above
    // show.
    building.site["Tadm"] = "";
    building.site["company"] = "";
    // Covers a CR LF pair, a tab, a backslash, a control character, an accented letter and
    // U+1F3D7, which lies beyond 16 bits and so takes two units in a QString (D83C DFD7). Each
    // must come back unchanged, line ending included.
    building.site["work"] = QStringLiteral("Linha 1\r\nLinha\t2 \\ \u0001 \u00e7 \U0001F3D7");
    building.sizing.price = "";
    building.sizing.types = "";
    // No checks chosen is a valid state and must read back as an empty list, not as a default set.
    building.sizing.checks = {};
    const BuildingDecoding read = DecodeBuilding(EncodeBuilding(building));
    ASSERT_EQ(read.error, QString());
    EXPECT_EQ(read.building, building);
}

// A minimal file of `pillars` pillars of `cases` cases each.
QByteArray FileOf(int pillars, int cases) {
    // Starting from the small building keeps the site and sizing valid, so that the number of
    // pillars or cases alone decides whether the file is read.
    Building building = SmallBuilding();
    building.pillars.clear();
    for (int i = 0; i < pillars; ++i) {
        Pillar pillar;
        // The names must differ, because two pillars of the same name are refused and would hide
        // the limit being tested.
        pillar.name = QStringLiteral("P%1").arg(i + 1);
        for (int j = 0; j < cases; ++j) {
            pillar.cases.push_back({QStringLiteral("C%1").arg(j + 1), "0", "0", "1000"});
        }
        building.pillars.push_back(std::move(pillar));
    }
    return EncodeBuilding(building);
}

TEST(BuildingFile, ReadsUpToItsLimitsOfPillarsCasesAndBytes) {
    // Pillars without cases keep the file far below the limit on bytes, so the limit on pillars is
    // the one met. Each limit is tried at its last accepted value and one past it: 10 000 pillars
    // read and 10 001 do not. The messages spell the numbers out, so a changed constant needs its
    // text changed here too.
    EXPECT_EQ(DecodeBuilding(FileOf(kLargestPillarCount, 0)).error, QString());
    EXPECT_EQ(DecodeBuilding(FileOf(kLargestPillarCount + 1, 0)).error,
              QStringLiteral("A obra tem 10001 pilares, e o programa abre obras de até 10 000 pilares."));
    EXPECT_EQ(DecodeBuilding(FileOf(1, kLargestCaseCount)).error, QString());
    EXPECT_EQ(DecodeBuilding(FileOf(1, kLargestCaseCount + 1)).error,
              QStringLiteral(
                  "O pilar \"P1\" tem 1001 casos de carga, e o programa abre até 1 000 casos por pilar."));
    // JSON allows white space after the closing brace, so padding with spaces brings the file to
    // exactly 64 MiB, 64 x 1024 x 1024 = 67 108 864 bytes, without changing what it says.
    QByteArray huge(kSmallBuildingFile);
    huge.append(QByteArray(kLargestBuildingBytes - huge.size(), ' '));
    EXPECT_EQ(DecodeBuilding(huge).error, QString());
    // One more space makes 67 108 865 bytes, the count the message gives.
    huge.append(' ');
    EXPECT_EQ(DecodeBuilding(huge).error,
              QStringLiteral("O arquivo tem 67108865 bytes, e o programa abre obras de até 64 MiB."));
}

TEST(BuildingFile, SavedWholeAndReadBack) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The accented name also takes a path outside ASCII through saving and reading.
    const QString path = folder.filePath(QStringLiteral("prédio.obra"));
    ASSERT_EQ(SaveBuildingFile(path, SmallBuilding()), QString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so line endings are not translated and the
    // comparison sees the bytes as they are on disk.
    EXPECT_EQ(saved.readAll(), QByteArray(kSmallBuildingFile));
    const BuildingReading read = ReadBuildingFile(path);
    ASSERT_EQ(read.error, QString());
    EXPECT_EQ(read.building, SmallBuilding());
}

// Nothing is written that opening would refuse, and the file in place stays as it was.
TEST(BuildingFile, BuildingTheFileWouldRefuseIsNotSaved) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("prédio.obra"));
    // A good save first, so that there is a file in place for the refused one to leave alone.
    ASSERT_EQ(SaveBuildingFile(path, SmallBuilding()), QString());
    Building twins = SmallBuilding();
    // Renaming P3 to P1 gives the fault that the decoder reports for such a file; here the same
    // sentence comes wrapped as a failure to write.
    twins.pillars[2].name = "P1";
    EXPECT_EQ(SaveBuildingFile(path, twins),
              WriteFailureMessage(path, QStringLiteral("Dois pilares se chamam \"P1\".")));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Still the first save's bytes: the refused save neither emptied the file nor replaced part of
    // it.
    EXPECT_EQ(saved.readAll(), QByteArray(kSmallBuildingFile));
}

TEST(BuildingFile, FilesThatDoNotReadSaySoNamingTheFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("nenhuma.obra"));
    // The expected text is built with the program's own helpers from ENOENT, so the test does not
    // depend on how the system words the reason.
    EXPECT_EQ(ReadBuildingFile(missing).error, OpenFailureMessage(missing, SystemReason(ENOENT)));
    const QString inMissingFolder = folder.filePath(QStringLiteral("nenhuma/prédio.obra"));
    // Saving does not create the missing folder: it fails with the same system reason, and no file
    // is left behind.
    EXPECT_EQ(SaveBuildingFile(inMissingFolder, SmallBuilding()),
              WriteFailureMessage(inMissingFolder, SystemReason(ENOENT)));
    EXPECT_FALSE(QFile::exists(inMissingFolder));
    // A device that never ends is refused at the limit, not loaded.
    EXPECT_EQ(ReadBuildingFile(QStringLiteral("/dev/zero")).error,
              QStringLiteral(
                  "A obra \"/dev/zero\" não foi aberta. O arquivo passa de 64 MiB, o maior tamanho de obra "
                  "que o programa abre."));
    const QString twins = folder.filePath(QStringLiteral("gêmeos.obra"));
    QByteArray bytes(kSmallBuildingFile);
    // The fault is made in the bytes and not through SaveBuildingFile, which would refuse to write
    // such a building.
    bytes.replace("\"name\": \"P3\"", "\"name\": \"P1\"");
    QFile file(twins);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing flushes QFile's buffer; without it the read below could find the file empty or
    // short.
    file.close();
    const BuildingReading read = ReadBuildingFile(twins);
    // The decoder's sentence follows one that names the file, so the user learns both which file
    // was refused and why.
    EXPECT_EQ(read.error,
              QStringLiteral("A obra \"%1\" não foi aberta. Dois pilares se chamam \"P1\".").arg(twins));
    EXPECT_EQ(read.building, Building{});
}

// The guide documents the file with an example a person can copy: it reads, and gives the building the
// guide describes.
TEST(BuildingFile, GuidesExampleReads) {
    // The guide is read from the source tree, so the test needs the sources at the path set when
    // it was built.
    QFile guide(QStringLiteral(TUBULAO_SOURCE_DIR "/resources/help/guia.html"));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    // The lazy group stops at the first closing tag, and the dot must match line breaks because
    // the example runs over several lines. The capture starts after the line break that follows
    // the opening tag, so the text begins with the file's first character.
    const QRegularExpressionMatch example =
        QRegularExpression(QStringLiteral("<pre id=\"exemplo-obra\">\n(.*?)</pre>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(QString::fromUtf8(guide.readAll()));
    ASSERT_TRUE(example.hasMatch());
    QString text = example.captured(1);
    // &amp; is undone last: done first, an escaped "&amp;quot;" would turn into a quote instead of
    // the literal "&quot;". These two are the entities undone, so an example using another, such
    // as &lt;, would be read with it still encoded.
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const BuildingDecoding read = DecodeBuilding(text.toUtf8());
    ASSERT_EQ(read.error, QString());
    // Reading is not enough: the example must match the encoder's own output to the byte, so its
    // key order, indentation and final line break have to follow any change of format.
    EXPECT_EQ(EncodeBuilding(read.building), text.toUtf8());
}

}  // namespace

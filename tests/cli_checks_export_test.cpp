// The design checks in the export: the JSON "checks" parsed back against the checks computed here, in the
// table's order, with the project's own limits, null where a value cannot be computed; the envelope's
// checks against each case's own; the CSV's verdict columns.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <set>

#include "engine/design_checks.h"
#include "support/program_run.h"

namespace {

const char* const kKeys[] = {"shaft_diameter",  "bell_height",       "foot_step",
                             "bell_angle",      "mean_base_stress",  "edge_base_stress",
                             "compressed_base", "shaft_compression", "shaft_tension",
                             "short",           "safety_factor"};

using Loads = std::array<QByteArray, 3>;  // H, M, N

// The belled caisson of the engine tests in the windows' line order, then the results fields.
QByteArray ProjectBytes(const QByteArray& tadm, const QByteArray& after = {},
                        const Loads& loads = {"5000", "2000", "100000"}) {
    const QByteArray lines[] = {"0,333", "3",   "1800", "1000", "2100000000", "770000", "6000000", "1740000",
                                "2500",  "2",   "6",    "2",    "1",          loads[0], loads[1],  loads[2],
                                "0,2",   "0,8", "E",    "O",    "T1",         "4",      tadm};
    QByteArray bytes;
    for (const QByteArray& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes + after;
}

class ChecksExport : public ::testing::Test {
protected:
    QString write(const char* name, const QByteArray& bytes) {
        return WriteFile(m_dir.filePath(QString::fromLatin1(name)), bytes);
    }
    QTemporaryDir m_dir;
};

std::optional<Extended> Number(const QJsonValue& value) {
    if (value.isNull()) {
        return std::nullopt;
    }
    return Extended(value.toDouble());
}

TEST_F(ChecksExport, JsonChecksAreTheEnginesInTheTablesOrderWithTheProjectsLimits) {
    const QStringList files = {
        write("limits.vrd", ProjectBytes("3",
                                         "[verifica\xE7\xF5"
                                         "es]\r\nangulo_base_minimo;55\r\nfck;250\r\n")),
        write("no_tadm.vrd", ProjectBytes("")),
    };
    const ProgramRun run = RunProgram(QStringList{"export", "--format", "json"} + files);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray objects = QJsonDocument::fromJson(run.out).array();
    ASSERT_EQ(objects.size(), 2);

    CaissonState state{};
    ASSERT_TRUE(SolveCaisson({"0,333", "3", "1800", "1000", "2500", "2100000000", "770000", "6000000",
                              "1740000", "2", "6", "2", "1", "0,2", "0,8", "5000", "2000", "100000"},
                             ',', state));
    CheckLimits limits;
    limits.minBellAngle = 55;
    limits.fck = 250;
    const std::optional<Extended> tadms[] = {Extended(3), std::nullopt};
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(files[f].toStdString());
        const auto expected = RunDesignChecks({&state, ScanMaxAbs(state, Profile::Moment, 1000), tadms[f]},
                                              f == 0 ? limits : CheckLimits{});
        const QJsonArray checks = objects[f].toObject()["checks"].toArray();
        ASSERT_EQ(checks.size(), qsizetype(kCheckCount));
        for (std::size_t i = 0; i < kCheckCount; ++i) {
            SCOPED_TRACE(kKeys[i]);
            const QJsonObject check = checks[qsizetype(i)].toObject();
            const CheckResult& e = expected[i];
            EXPECT_EQ(check["key"].toString(), QLatin1String(kKeys[i]));
            for (const auto& [name, value] : {std::pair{"value", e.value}, std::pair{"limit", e.limit}}) {
                const std::optional<Extended> got = Number(check[QLatin1String(name)]);
                ASSERT_EQ(got.has_value(), value.has_value()) << name;
                if (value) {
                    EXPECT_NEAR(double(*got), double(*value), 1e-15 * std::fabs(double(*value))) << name;
                }
            }
            const QJsonValue passes = check["passes"];
            if (e.status == CheckStatus::NotComputable) {
                EXPECT_TRUE(passes.isNull());
            } else {
                EXPECT_EQ(passes.toBool(), e.status == CheckStatus::Passes);
            }
        }
    }
    // The typed limit decides: 58° passes 55°, and the stresses need Tadm.
    EXPECT_TRUE(objects[0].toObject()["checks"].toArray()[3].toObject()["passes"].toBool());
    EXPECT_TRUE(objects[1].toObject()["checks"].toArray()[4].toObject()["limit"].isNull());
}

// Whether each check's value must stay at or above its limit (else at or below), in kKeys' order.
constexpr bool kAtLeast[] = {true, false, true, true, false, false, true, false, true, false, true};
// The checks whose value the loads do not change: the shaft's and the bell's shape, and Z.
constexpr bool kGeometric[] = {true, true, true, true, false, false, false, false, false, true, false};

TEST_F(ChecksExport, JsonEnvelopeCarriesEachChecksGoverningCaseWithThatCasesResult) {
    // The heavy case governs the stresses under the base and the shaft's compression, the windy one the
    // compressed share and the shaft's tension, the gust the safety factor (which it alone fails).
    const Loads heavy = {"5000", "2000", "250000"};
    const QByteArray cases =
        "[casos de carga]\r\nPesado\r\nVento;10000;10000;10000\r\nRajada;15000;0;40000\r\n";
    // A case whose load is no number computes no check: the others still name their governing case,
    // and no verdict covers every case.
    const QByteArray withUnreadable = "[casos de carga]\r\nPesado\r\nRuim;abc;0;1000\r\n";
    const ProgramRun run =
        RunProgram({"export", "--format", "json", write("cases.vrd", ProjectBytes("3", cases, heavy)),
                    write("unreadable.vrd", ProjectBytes("3", withUnreadable, heavy))});
    ASSERT_EQ(run.exitCode, 1) << run.err.toStdString();  // the unreadable case fails
    const QJsonArray objects = QJsonDocument::fromJson(run.out).array();
    ASSERT_EQ(objects.size(), 2);

    const QJsonObject project = objects[0].toObject();
    const QJsonArray perCase = project["cases"].toArray();
    ASSERT_EQ(perCase.size(), 3);
    const QJsonArray envelope = project["envelope"].toObject()["checks"].toArray();
    ASSERT_EQ(envelope.size(), qsizetype(kCheckCount));
    auto checkOf = [&perCase](qsizetype k, std::size_t i) {
        return perCase[k].toObject()["checks"].toArray()[qsizetype(i)].toObject();
    };
    std::set<QString> governing;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        SCOPED_TRACE(kKeys[i]);
        const QJsonObject row = envelope[qsizetype(i)].toObject();
        EXPECT_EQ(row["key"].toString(), QLatin1String(kKeys[i]));
        if (kGeometric[i]) {
            // One value for every case, so no case to name.
            EXPECT_TRUE(row["case"].isNull());
            for (qsizetype k = 0; k < perCase.size(); ++k) {
                for (const char* field : {"value", "limit", "passes"}) {
                    EXPECT_EQ(row[field], checkOf(k, i)[field]) << field << " of case " << k;
                }
            }
            continue;
        }
        // The case furthest on the failing side of the limit, the first among equals.
        qsizetype worst = 0;
        for (qsizetype k = 1; k < perCase.size(); ++k) {
            const double value = checkOf(k, i)["value"].toDouble();
            const double least = checkOf(worst, i)["value"].toDouble();
            if (kAtLeast[i] ? value < least : value > least) {
                worst = k;
            }
        }
        EXPECT_EQ(row["case"].toString(), perCase[worst].toObject()["name"].toString());
        for (const char* field : {"value", "limit", "passes"}) {
            EXPECT_EQ(row[field], checkOf(worst, i)[field]) << field;
        }
        governing.insert(row["case"].toString());
    }
    EXPECT_EQ(governing, (std::set<QString>{"Pesado", "Vento", "Rajada"}))
        << "the loads must make each case govern a check";
    // The gust's safety factor fails while the other cases' pass: the envelope's verdict is its.
    EXPECT_FALSE(envelope[qsizetype(CheckKey::SafetyFactor)].toObject()["passes"].toBool(true));
    EXPECT_TRUE(checkOf(0, std::size_t(CheckKey::SafetyFactor))["passes"].toBool());
    // The top-level checks are the first case's.
    EXPECT_EQ(project["checks"], perCase[0].toObject()["checks"]);

    const QJsonObject partly = objects[1].toObject();
    const QJsonArray partlyEnvelope = partly["envelope"].toObject()["checks"].toArray();
    ASSERT_EQ(partlyEnvelope.size(), qsizetype(kCheckCount));
    const QJsonArray first = partly["cases"].toArray()[0].toObject()["checks"].toArray();
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        SCOPED_TRACE(kKeys[i]);
        const QJsonObject row = partlyEnvelope[qsizetype(i)].toObject();
        EXPECT_EQ(row["value"], first[qsizetype(i)].toObject()["value"]);
        EXPECT_EQ(row["limit"], first[qsizetype(i)].toObject()["limit"]);
        EXPECT_TRUE(row["passes"].isNull());
        EXPECT_EQ(row["case"], kGeometric[i] ? QJsonValue() : QJsonValue(QStringLiteral("Pesado")));
    }
}

TEST_F(ChecksExport, CsvHasOneVerdictColumnPerCheck) {
    const QString out = m_dir.filePath("out.csv");
    const ProgramRun run =
        RunProgram({"export", write("no_tadm.vrd", ProjectBytes("")), "--format", "csv", "-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    const QList<QByteArray> header = lines[0].trimmed().split(';');
    const QList<QByteArray> row = lines[1].trimmed().split(';');
    const qsizetype first = header.indexOf("check_shaft_diameter");
    ASSERT_GE(first, 0);
    const char* const verdicts[] = {"true", "true", "true", "false", "",    "",
                                    "true", "true", "true", "true",  "true"};
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        EXPECT_EQ(header[first + qsizetype(i)], QByteArray("check_") + kKeys[i]);
        EXPECT_EQ(row[first + qsizetype(i)], verdicts[i]) << kKeys[i];
    }
}

}  // namespace

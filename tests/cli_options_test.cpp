// How the words after the program's name are read, once: a command form, the windows with the one
// project they open, or a usage error, decided without a display or a file being touched.

#include <gtest/gtest.h>

#include "cli/options.h"

namespace {

TEST(StartWords, EachWordListIsAFormTheWindowsOrAUsageError) {
    using Kind = StartRequest::Kind;
    const auto isFile = [](const QString& word) { return word == QLatin1String("notes"); };
    const auto sameFile = [](const QString& a, const QString& b) {
        return (a == QLatin1String("a.vrd") && b == QLatin1String("./a.vrd")) ||
               (b == QLatin1String("a.vrd") && a == QLatin1String("./a.vrd"));
    };
    const struct {
        QStringList words;
        Kind kind;
        QString project;
        QStringList ignored;
    } cases[] = {
        {{}, Kind::Windows, {}, {}},
        {{"a.vrd"}, Kind::Windows, "a.vrd", {}},
        {{"NOVO.VRD"}, Kind::Windows, "NOVO.VRD", {}},                // not there yet: the windows say so
        {{"predio.obra"}, Kind::Windows, "predio.obra", {}},          // a building, for its window
        {{"notes"}, Kind::Windows, "notes", {}},                      // an existing file of any name
        {{"a.vrd", "a.vrd", "./a.vrd"}, Kind::Windows, "a.vrd", {}},  // one file, named thrice
        {{"a.vrd", "b.vrd", "c.vrd"}, Kind::Windows, "a.vrd", {"b.vrd", "c.vrd"}},
        {{"-platform", "offscreen", "a.vrd"}, Kind::Windows, "a.vrd", {}},
        {{"--", "-strange.vrd"}, Kind::Windows, "-strange.vrd", {}},
        {{"exprot", "a.vrd"}, Kind::UsageError, {}, {}},
        {{"--verison"}, Kind::UsageError, {}, {}},
        {{"a.vrd", "-x"}, Kind::UsageError, {}, {}},
        {{"-platform"}, Kind::UsageError, {}, {}},
        {{"a.vrd", "notes.txt"}, Kind::UsageError, {}, {}},
        {{"export", "a.vrd", "b.vrd"}, Kind::Command, {}, {}},
        {{"report", "-"}, Kind::Command, {}, {}},
        {{"report", "a.vrd", "-o", "-"}, Kind::Command, {}, {}},
        {{"export", "-", "-"}, Kind::UsageError, {}, {}},  // standard input read once
        {{"report", "a.vrd", "--tadm", "0"}, Kind::UsageError, {}, {}},
        {{"report", "a.vrd", "--tadm", "-1,5"}, Kind::UsageError, {}, {}},
        {{"report", "a.vrd", "--verison"}, Kind::UsageError, {}, {}},
    };
    for (const auto& c : cases) {
        const StartRequest request = ClassifyStart(c.words, isFile, sameFile);
        const std::string words = c.words.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(request.kind, c.kind) << words << ": " << request.command.usageError.toStdString();
        EXPECT_EQ(request.project, c.project) << words;
        EXPECT_EQ(request.ignored, c.ignored) << words;
        EXPECT_EQ(request.command.usageError.isEmpty(), c.kind != Kind::UsageError) << words;
    }
    EXPECT_EQ(ClassifyStart({"report", "a.vrd", "-o", "-"}, isFile, sameFile).command.options.output,
              QStringLiteral("-"));
    EXPECT_EQ(
        IgnoredProjectsNote(ClassifyStart({"a.vrd", "b.vrd"}, isFile, sameFile)),
        QStringLiteral("as janelas abrem um projeto de cada vez: abre-se só a.vrd; não se abre: b.vrd"));
}

}  // namespace

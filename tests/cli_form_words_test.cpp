// The reader of a form's words: files and options in any order, "=" or the next word as a value, "--"
// ending the options, a second name for an option, and the first misuse named.

#include <gtest/gtest.h>

#include "cli/form_words.h"

namespace {

const QList<FormOption> kOptions = {ValueOption("--format"), ValueOption("-o"), ValueOption("--output", "-o"),
                                    FlagOption("--force")};

FormWords Read(const QStringList& words) {
    return ReadFormWords(words, kOptions, [](const QString& o) { return QStringLiteral("recusada: ") + o; });
}

}  // namespace

TEST(FormWords, ReadsFilesOptionsAndValuesInAnyOrder) {
    struct Case {
        QStringList words;
        QStringList files;
        QString format, output;
        bool force;
    };
    const Case cases[] = {
        {{"a.vrd", "--format", "dxf", "-o", "x.dxf"}, {"a.vrd"}, "dxf", "x.dxf", false},
        {{"--format=svg", "a.vrd", "--force", "b.vrd"}, {"a.vrd", "b.vrd"}, "svg", "", true},
        // The second name goes under the first's key; the value typed last holds.
        {{"--output=y", "a.vrd", "-o", "z"}, {"a.vrd"}, "", "z", false},
        // A value is the next word whatever it is, and after "--" every word is a file.
        {{"-o", "--force", "--", "--format", "-"}, {"--format", "-"}, "", "--force", false},
        // "=" splits only a long option's word; a flag given a value is still just set.
        {{"--force=no", "--format=a=b"}, {}, "a=b", "", true},
    };
    for (const Case& c : cases) {
        const FormWords read = Read(c.words);
        const std::string words = c.words.join(' ').toStdString();
        EXPECT_EQ(read.error, QString()) << words;
        EXPECT_EQ(read.files, c.files) << words;
        EXPECT_EQ(read.values.value("--format"), c.format) << words;
        EXPECT_EQ(read.values.value("-o"), c.output) << words;
        EXPECT_EQ(read.flags.contains("--force"), c.force) << words;
    }
}

TEST(FormWords, TheFirstMisuseIsNamed) {
    EXPECT_EQ(Read({"a.vrd", "--scale", "2", "-o"}).error, QStringLiteral("recusada: --scale"));
    EXPECT_EQ(Read({"a.vrd", "--format"}).error, QStringLiteral("falta o valor de --format"));
    EXPECT_EQ(Read({"-o", "x", "--sheet=A3"}).error, QStringLiteral("recusada: --sheet"));
    EXPECT_EQ(Read({"-x=1"}).error, QStringLiteral("recusada: -x=1"));
}

// The walk through a form's words, and the reader of a table of options built on it.

#include "cli/form_words.h"

#include <algorithm>

std::optional<QString> WordWalk::nextOption(QStringList& files) {
    // Drops the previous option's "=value", so that value() cannot hand it to this one.
    m_given.reset();
    while (m_next < m_words.size()) {
        QString word = m_words[m_next++];
        // After "--" even "-x" is a file; a lone "-" is one at any time.
        if (m_optionsEnded || !word.startsWith(QLatin1Char('-')) || word == QLatin1String("-")) {
            files.append(word);
            continue;
        }
        if (word == QLatin1String("--")) {
            m_optionsEnded = true;
            continue;
        }
        // Cut at the first '=' only: "--vary=L=3:6:1" gives the name "--vary" and the value
        // "L=3:6:1". A word with a single dash stays whole, so "-o=x" comes back as a name of its
        // own.
        if (const qsizetype equals = word.indexOf(QLatin1Char('='));
            equals > 0 && word.startsWith(QLatin1String("--"))) {
            m_given = word.mid(equals + 1);
            word = word.left(equals);
        }
        return word;
    }
    return std::nullopt;
}

std::optional<QString> WordWalk::value() {
    if (m_given) {
        return m_given;
    }
    // The word is used up even when it looks like an option: "-o --figure" gives the value
    // "--figure".
    if (m_next < m_words.size()) {
        return m_words[m_next++];
    }
    return std::nullopt;
}

QString UnknownOptionText(const QString& option) {
    return QStringLiteral("opção desconhecida: %1").arg(option);
}

QString MissingValueText(const QString& option) {
    return QStringLiteral("falta o valor de %1").arg(option);
}

FormOption ValueOption(const char* name, const char* key) {
    // A null key becomes an empty string, which ReadFormWords takes as the option's own name.
    return {QString::fromLatin1(name), OptionKind::Value, QString::fromLatin1(key)};
}

FormOption FlagOption(const char* name) {
    return {QString::fromLatin1(name), OptionKind::Flag};
}

FormWords ReadFormWords(const QStringList& words, const QList<FormOption>& options,
                        const std::function<QString(const QString& option)>& refusal) {
    FormWords read;
    WordWalk walk(words);
    while (const std::optional<QString> word = walk.nextOption(read.files)) {
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const FormOption& o) { return o.name == *word; });
        if (option == options.end()) {
            // The first bad word ends the reading; the files, flags and values met before it stay
            // in the result beside the error.
            read.error = refusal(*word);
            return read;
        }
        const QString key = option->key.isEmpty() ? option->name : option->key;
        if (option->kind == OptionKind::Flag) {
            read.flags.insert(key);
            continue;
        }
        const std::optional<QString> value = walk.value();
        if (!value) {
            read.error = MissingValueText(*word);
            return read;
        }
        read.values.insert(key, *value);
    }
    return read;
}

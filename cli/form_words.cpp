// The walk through a form's words, shared by the forms that read their own.

#include "cli/form_words.h"

#include <algorithm>

FormOption ValueOption(const char* name, const char* key) {
    return {QString::fromLatin1(name), OptionKind::Value, QString::fromLatin1(key)};
}

FormOption FlagOption(const char* name) {
    return {QString::fromLatin1(name), OptionKind::Flag};
}

FormWords ReadFormWords(const QStringList& words, const QList<FormOption>& options,
                        const std::function<QString(const QString& option)>& refusal) {
    FormWords read;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
        if (optionsEnded || !word.startsWith(QLatin1Char('-')) || word == QLatin1String("-")) {
            read.files.append(word);
            continue;
        }
        if (word == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString value;
        bool valueGiven = false;
        if (const qsizetype equals = word.indexOf(QLatin1Char('='));
            equals > 0 && word.startsWith(QLatin1String("--"))) {
            value = word.mid(equals + 1);
            word = word.left(equals);
            valueGiven = true;
        }
        const auto option =
            std::find_if(options.begin(), options.end(), [&](const FormOption& o) { return o.name == word; });
        if (option == options.end()) {
            read.error = refusal(word);
            return read;
        }
        const QString key = option->key.isEmpty() ? option->name : option->key;
        if (option->kind == OptionKind::Flag) {
            read.flags.insert(key);
            continue;
        }
        if (!valueGiven) {
            if (i + 1 >= words.size()) {
                read.error = QStringLiteral("falta o valor de %1").arg(word);
                return read;
            }
            value = words[++i];
        }
        read.values.insert(key, value);
    }
    return read;
}

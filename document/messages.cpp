/*
 * Builds the Portuguese failure texts, most of them by putting a path and a reason into a fixed
 * sentence. UnreadableFieldMessage does more: it takes the solver's texts out of the project's
 * lines, finds the first that does not parse, and maps its index back to a line and field name. It
 * then tries the other decimal separator on the same texts. Nothing here keeps state between calls
 * except one compiled pattern.
 */
#include "document/messages.h"

#include <QRegularExpression>
#include <QStringList>

#include "document/project/project_fields.h"
#include "engine/caisson.h"

QString SolveFailureMessage(char decimalSeparator) {
    return QStringLiteral(
               "PODE ESTAR OCORRENDO :\r\r1 - Dados Inconsistentes Ou "
               "Imcompletos;\r2 - Separador Decimal Configurado : \"") +
           QLatin1Char(decimalSeparator) + QLatin1Char('"');
}

QString EnlargeShaftMessage() {
    return QStringLiteral("AUMENTE DIÂMETRO DO FUSTE, PARA SER TUBULÃO CURTO...");
}

QString CheckValuesMessage() {
    return QStringLiteral("Verifique A Compatibilidade Dos Valores Nas Caixas De Edição...");
}

QString OpenFailureMessage(const QString& path, const QString& reason) {
    // Both texts go into one arg call, which fills the places in a single pass: a "%2" inside a
    // file name stays as it is. Chained calls would replace it with the reason.
    return QStringLiteral("Não foi possível abrir \"%1\": %2").arg(path, reason);
}

QString ReadFailureMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Não foi possível ler \"%1\": %2").arg(path, reason);
}

QString WriteFailureMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Não foi possível gravar \"%1\": %2").arg(path, reason);
}

QString StandardOutputFailureMessage(const QString& reason) {
    return QStringLiteral("Não foi possível gravar a saída padrão: %1").arg(reason);
}

QString TooLargeProjectMessage(const QString& path) {
    return QStringLiteral("\"%1\" não é um projeto: passa de 1 MiB, e um projeto tem menos de 1 KiB.")
        .arg(path);
}

QString UnreadProjectMessage(const QString& path, const QString& why) {
    return QStringLiteral("O projeto \"%1\" não foi aberto. %2").arg(path, why);
}

QString OneLineMessage(const QString& message) {
    if (!message.contains(QLatin1Char('\r')) && !message.contains(QLatin1Char('\n'))) {
        return message;  // every row of a batch asks, and nearly every one has nothing to change
    }
    // A run of breaks and the blanks around it count as one separator: "OCORRENDO :\r\r1 - Dados"
    // becomes "OCORRENDO : 1 - Dados".
    static const QRegularExpression lineBreaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    QStringList parts = message.split(lineBreaks);
    // A break at the start or end of the message leaves an empty part, which would join as a stray
    // blank.
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

namespace {

// The index in CaissonInput order of the first solver field that does not read, or -1.
int FirstUnreadableField(const std::array<std::string, 18>& texts, char decimalSeparator) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!ParseNumber(texts[i], decimalSeparator)) {
            return int(i);
        }
    }
    return -1;
}

}  // namespace

QString UnreadableFieldMessage(const QStringList& projectTexts, char decimalSeparator) {
    const std::array<std::string, 18> texts = SolverTexts(projectTexts);
    const int field = FirstUnreadableField(texts, decimalSeparator);
    if (field < 0) {
        return {};
    }
    // The solver's order is not the file's: kInputLines gives the zero-based project line of each
    // solver field, hence the + 1 wherever a line is shown.
    const int line = kInputLines[std::size_t(field)];
    const QString name = QLatin1String(kProjectFieldNames[std::size_t(line)]).mid(4);
    if (texts[std::size_t(field)].empty()) {
        return QStringLiteral("linha %1 (%2) está vazia").arg(line + 1).arg(name);
    }
    // The line number goes in first, then the other three together, so a "%4" in the user's text
    // is not taken for a place to fill.
    QString message = QStringLiteral("linha %1 (%2): \"%3\" não é um número com o separador decimal \"%4\"")
                          .arg(line + 1)
                          .arg(name, QString::fromStdString(texts[std::size_t(field)]),
                               QString(QLatin1Char(decimalSeparator)));
    const char other = decimalSeparator == ',' ? '.' : ',';
    // All 18 texts are tried again, not just the failing one, so the advice is left out when
    // another field would still fail.
    if (FirstUnreadableField(texts, other) < 0) {
        message += QStringLiteral("; com \"%1\" o arquivo é lido: use --decimal-separator %1")
                       .arg(QLatin1Char(other));
    }
    return message;
}

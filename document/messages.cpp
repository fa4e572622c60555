#include "document/messages.h"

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
    return QStringLiteral("Não foi possível abrir \"%1\": %2").arg(path, reason);
}

QString ReadFailureMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Não foi possível ler \"%1\": %2").arg(path, reason);
}

QString WriteFailureMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Não foi possível gravar \"%1\": %2").arg(path, reason);
}

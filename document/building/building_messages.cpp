/*
 * Composes the Portuguese sentences that refuse a building. The place functions return phrases
 * that begin with "do", "da" or "dos" and nest, a case's or geometry's place ending with its
 * pillar's; the fault functions put such a phrase after the key. UnreadBuildingMessage then sets a
 * whole fault sentence after the file's path.
 */
#include "document/building/building_messages.h"

QString SitePlace() {
    return QStringLiteral("do terreno");
}

QString LimitsPlace() {
    return QStringLiteral("dos limites das verificações");
}

QString SizingPlace() {
    return QStringLiteral("dos ajustes do dimensionamento");
}

QString PillarPlace(const QString& name, std::size_t index) {
    // `index` counts from 0 and the message from 1: an unnamed pillar at index 2 is "do pilar 3 da
    // lista".
    if (name.isEmpty()) {
        return QStringLiteral("do pilar %1 da lista").arg(index + 1);
    }
    return QStringLiteral("do pilar \"%1\"").arg(name);
}

QString OwnValuesPlace(const QString& pillarPlace) {
    return QStringLiteral("dos valores próprios ") + pillarPlace;
}

QString GeometryPlace(const QString& pillarPlace) {
    return QStringLiteral("da geometria ") + pillarPlace;
}

QString SizedGeometryPlace(const QString& pillarPlace) {
    return QStringLiteral("da geometria dimensionada ") + pillarPlace;
}

QString CasePlace(const QString& caseName, std::size_t index, const QString& pillarPlace) {
    // The pillar's place is appended after arg has run, so a "%1" inside a pillar's name stays as
    // it is.
    if (caseName.isEmpty()) {
        return QStringLiteral("do caso %1 ").arg(index + 1) + pillarPlace;
    }
    return QStringLiteral("do caso \"%1\" ").arg(caseName) + pillarPlace;
}

QString MissingKeyFault(const QString& key, const QString& place) {
    // One arg call with both texts replaces the markers together; chained calls would also replace
    // a "%2" found inside the key.
    return QStringLiteral("Falta a chave \"%1\" %2.").arg(key, place);
}

QString MistypedKeyFault(const QString& key, const QString& place, const QString& expected) {
    return QStringLiteral("A chave \"%1\" %2 deveria ser %3.").arg(key, place, expected);
}

QString UnknownKeyFault(const QString& key, const QString& place) {
    return QStringLiteral("A chave \"%1\" %2 é desconhecida.").arg(key, place);
}

QString NotANumberFault(const QString& text, const QString& key, const QString& place) {
    return QStringLiteral("O valor \"%1\" da chave \"%2\" %3 não é um número com ponto decimal.")
        .arg(text, key, place);
}

QString EmptyValueFault(const QString& key, const QString& place) {
    return QStringLiteral("A chave \"%1\" %2 está vazia, e precisa de um número.").arg(key, place);
}

QString TooManyPillarsFault(std::size_t count) {
    // The limit is spelled out in the sentence, so a change to kLargestPillarCount must be made
    // here too; the same goes for the cases below.
    return QStringLiteral("A obra tem %1 pilares, e o programa abre obras de até 10 000 pilares.").arg(count);
}

QString TooManyCasesFault(const QString& pillarName, std::size_t count) {
    return QStringLiteral(
               "O pilar \"%1\" tem %2 casos de carga, e o programa abre até 1 000 casos por pilar.")
        .arg(pillarName)
        .arg(count);
}

QString UnreadBuildingMessage(const QString& path, const QString& why) {
    return QStringLiteral("A obra \"%1\" não foi aberta. %2").arg(path, why);
}

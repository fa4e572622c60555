/*
 * Builds the Portuguese titles, questions and progress text for an open building. The texts that
 * name the building take the name from one function, so an unsaved one reads the same in the title
 * and in the save question.
 */
#include "building_window/building_texts.h"

#include <QFileInfo>

QString BuildingDisplayName(const QString& path) {
    return path.isEmpty() ? QStringLiteral("SemNome.obra") : QFileInfo(path).fileName();
}

QString BuildingWindowTitle(const QString& path) {
    return QStringLiteral("Obra — %1[*]").arg(BuildingDisplayName(path));
}

QString SaveBuildingQuestion(const QString& path) {
    // The data window's words, then the building they are about: both windows may have changes.
    return QStringLiteral("Deseja Salvar Modificações?...\r\rObra: %1").arg(BuildingDisplayName(path));
}

QString SizingProgressText(const QString& pillar, std::size_t done, std::size_t total) {
    return QStringLiteral("%1 — %2 de %3").arg(pillar).arg(done).arg(total);
}

QString StopSizingQuestion() {
    return QStringLiteral(
        "O dimensionamento está em andamento. Interromper e fechar a obra? Os pilares já "
        "dimensionados ficam nela.");
}

QString PillarWindowTitle(const QString& pillar, const QString& buildingPath) {
    // Both markers are filled in one pass, so a "%2" inside a pillar's name stays as typed.
    return QStringLiteral("%1 — %2").arg(pillar, BuildingDisplayName(buildingPath));
}

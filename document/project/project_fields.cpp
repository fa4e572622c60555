#include "document/project/project_fields.h"

std::array<std::string, 18> SolverTexts(const QStringList& projectTexts) {
    std::array<std::string, 18> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int line = kInputLines[i];
        if (line < projectTexts.size()) {
            texts[i] = projectTexts[line].toStdString();
        }
    }
    return texts;
}

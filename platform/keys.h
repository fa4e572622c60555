#pragma once
// Which key presses count as typing: those that produce a character, Tab and Delete excepted (Delete
// and the arrows produce none on the platform the layout was drawn for).

#include <QKeyEvent>

inline bool TypesACharacter(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Delete) {
        return false;
    }
    return !key.text().isEmpty();
}

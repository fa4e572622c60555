#pragma once
// A project file dropped anywhere on the data window opens as "Abrir..." would open it: one local .vrd
// file is taken (also over a field, which would otherwise paste its path), anything else is left to
// the widget under the pointer.

#include <QObject>
#include <QString>

class QMimeData;
class TFormDados;

// The one local .vrd file the dragged data carries; empty when it carries anything else.
QString DroppedProjectPath(const QMimeData* data);

class ProjectDrop : public QObject {
    Q_OBJECT
public:
    explicit ProjectDrop(TFormDados& window);  // owned by the window; watches every widget in it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFormDados& m_window;
};

#pragma once
// A project or building file dropped anywhere on a window opens as "Abrir..." would open it: one local
// .vrd or .obra file is taken (also over a field, which would otherwise paste its path), anything else is
// left to the widget under the pointer.

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// The one local .vrd or .obra file the dragged data carries; empty when it carries anything else.
QString DroppedProjectPath(const QMimeData* data);

class ProjectDrop : public QObject {
    Q_OBJECT
public:
    // Owned by the window; watches every widget in it; `open` takes the dropped file once the drop is over.
    ProjectDrop(QWidget& window, std::function<void(const QString&)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    std::function<void(const QString&)> m_open;
};

#include "data_window/project_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "data_window/form_dados.h"

QString DroppedProjectPath(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    const QUrl url = data->urls().constFirst();
    const QString path = url.toLocalFile();
    return url.isLocalFile() && path.endsWith(QLatin1String(".vrd"), Qt::CaseInsensitive) ? path : QString();
}

ProjectDrop::ProjectDrop(TFormDados& window) : QObject(&window), m_window(window) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool ProjectDrop::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DroppedProjectPath(drag->mimeData()).isEmpty()) {
                return false;
            }
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedProjectPath(drop->mimeData());
            if (path.isEmpty()) {
                return false;
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            // Opened once the drop is over: the save prompt must not hold the application the file
            // was dragged from.
            QMetaObject::invokeMethod(
                &m_window, [window = &m_window, path] { window->OpenProject(path); }, Qt::QueuedConnection);
            return true;
        }
        default:
            return false;
    }
}

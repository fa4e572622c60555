/*
 * An event filter, installed on the window and the widgets it already holds, judges each drag by
 * its mime data alone. Refused drags return false and go on to the widget under the pointer;
 * accepted ones stop here. The dropped path reaches the callback through the event queue, with the
 * window as context, so a window destroyed first cancels the call.
 */
#include "data_window/project_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

QString DroppedProjectPath(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    const QUrl url = data->urls().constFirst();
    const QString path = url.toLocalFile();
    const bool known = path.endsWith(QLatin1String(".vrd"), Qt::CaseInsensitive) ||
                       path.endsWith(QLatin1String(".obra"), Qt::CaseInsensitive);
    return url.isLocalFile() && known ? path : QString();
}

ProjectDrop::ProjectDrop(QWidget& window, std::function<void(const QString&)> open)
    : QObject(&window), m_window(window), m_open(std::move(open)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // The search is recursive but finds only widgets that exist now, so construct this after the
    // window's controls.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool ProjectDrop::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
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
            // Copy is forced because a source told "move" may delete its file.
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            // Opened once the drop is over: the save prompt must not hold the application the file
            // was dragged from.
            QMetaObject::invokeMethod(
                &m_window, [open = m_open, path] { open(path); }, Qt::QueuedConnection);
            return true;
        }
        default:
            return false;
    }
}

// Loaded into a program under measure (LD_PRELOAD) and nowhere else: it ends the program right after its
// main window has painted for the first time, so the start-up is timed from the outside, to the first
// paint, with no hook in the program itself. A box that comes before the main window (a start-up
// warning) is answered once it has painted, as a person would answer it. Needs Qt Core only, so it loads
// nothing the program would not load.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>

#include <cstdio>

#include <unistd.h>

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) {
            return false;
        }
        if (watched->inherits("QDialog")) {
            QMetaObject::invokeMethod(watched, "accept", Qt::QueuedConnection);
        } else if (watched->parent() == nullptr && !m_ended) {
            // After this event: the window's whole first paint, its children's included, and its flush
            // to the screen come first.
            m_ended = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    std::fflush(nullptr);
                    _exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_ended = false;
};

void WatchForTheFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

__attribute__((constructor)) void RegisterWithTheApplication() {
    qAddPreRoutine(WatchForTheFirstPaint);
}

}  // namespace

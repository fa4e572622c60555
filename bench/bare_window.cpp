// The bare limit of a window's start-up: a Qt Widgets program that shows one empty window maximised and
// paints it, with nothing of its own.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.showMaximized();
    return QApplication::exec();
}

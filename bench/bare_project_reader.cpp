// The least a Qt command-line program can do with a project file: start QCoreApplication, read the
// file's bytes and say how many there were. The export of one file is measured against this.

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: bare_project_reader FILE.vrd\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(file.readAll().size()));
    return 0;
}

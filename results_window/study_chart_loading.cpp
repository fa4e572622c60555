#include "results_window/study_chart_loading.h"

#include <dlfcn.h>

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>

namespace {

QString MissingChartText() {
    return QStringLiteral(
        "O programa está incompleto: falta o módulo do gráfico do estudo (tubulao-study-chart.so). "
        "Reinstale o Tubulão Curto.");
}

// In place of the chart when its module does not load: says so where the chart would be.
class MissingStudyChart : public StudyChartView {
public:
    MissingStudyChart() {
        setObjectName(QStringLiteral("missingStudyChart"));
        auto* text = new QLabel(MissingChartText());
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text);
    }
    void setOutcome(const StudyOutcome&) override {}
    void render(QPainter& painter, const QRectF& target) override {
        painter.drawText(target, Qt::AlignCenter | Qt::TextWordWrap, MissingChartText());
    }
};

StudyChartMaker g_givenMaker = nullptr;

// The folder of the file this code is in: the window module's, where the chart module is installed and
// built beside it; never the current folder.
QString OwnFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&MakeStudyChart), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

StudyChartMaker ModuleMaker() {
    // Loaded once: a module that failed to load fails the same way every time it is asked for.
    static const StudyChartMaker maker = [] {
        const QString folder = OwnFolder();
        QString error = QStringLiteral("a pasta do programa é desconhecida");
        const StudyChartMaker loaded =
            folder.isEmpty() ? nullptr
                             : LoadStudyChartModule(
                                   folder + QLatin1Char('/') + QLatin1String(kStudyChartModuleFile), &error);
        if (loaded == nullptr) {
            std::fprintf(stderr, "tubulao: o programa está incompleto, reinstale-o: %s\n", qPrintable(error));
        }
        return loaded;
    }();
    return maker;
}

}  // namespace

void UseStudyChartMaker(StudyChartMaker maker) {
    g_givenMaker = maker;
}

StudyChartMaker LoadStudyChartModule(const QString& path, QString* error) {
    // The module stays loaded to the end: the charts it makes, and Qt's objects behind them, live in it.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        *error = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    const auto maker = reinterpret_cast<StudyChartMaker>(dlsym(module, kStudyChartModuleEntry));
    if (maker == nullptr) {
        *error = path + QStringLiteral(" não tem a entrada ") + QLatin1String(kStudyChartModuleEntry);
    }
    return maker;
}

StudyChartView* MakeStudyChart() {
    const StudyChartMaker maker = g_givenMaker != nullptr ? g_givenMaker : ModuleMaker();
    if (maker == nullptr) {
        return new MissingStudyChart;
    }
    return maker();
}

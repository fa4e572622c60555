// The honest limit of a data window's start-up: a Qt Widgets program of the same kinds of widgets, with
// nothing of the program's own. Twenty-one line edits with their labels, three group boxes, eight
// buttons, a note, in the fonts the data window uses (mapped to the same substitutes), and one SVG
// figure, shown maximised and painted. A bare empty window shows no text, which a program that must
// show text can never match.

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The figure drawn by Qt SVG's renderer, as the data window draws its own.
class Figure : public QWidget {
public:
    Figure() : m_renderer(QStringLiteral(TUBULAO_FIGURE)) { setMinimumSize(300, 400); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_renderer.render(&painter, rect());
    }

private:
    QSvgRenderer m_renderer;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QWidget window;
    window.setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    auto* layout = new QHBoxLayout(&window);
    auto* fields = new QVBoxLayout;
    layout->addLayout(fields);
    constexpr int kGroups = 3;
    constexpr int kFieldsPerGroup = 7;
    for (int g = 0; g < kGroups; ++g) {
        auto* group = new QGroupBox(QStringLiteral("Grupo %1").arg(g + 1));
        auto* grid = new QGridLayout(group);
        for (int f = 0; f < kFieldsPerGroup; ++f) {
            grid->addWidget(new QLabel(QStringLiteral("Campo %1 (kgf/m³):").arg(g * kFieldsPerGroup + f + 1)),
                            f, 0);
            grid->addWidget(new QLineEdit(QStringLiteral("1234,5")), f, 1);
        }
        fields->addWidget(group);
    }
    auto* side = new QVBoxLayout;
    layout->addLayout(side);
    side->addWidget(new Figure);
    auto* note = new QPlainTextEdit(QStringLiteral("Observações"));
    note->setFont(QFont(QStringLiteral("Comic Sans MS"), 10));
    side->addWidget(note);
    for (int b = 0; b < 8; ++b) {
        side->addWidget(new QPushButton(QStringLiteral("Botão %1").arg(b + 1)));
    }
    window.showMaximized();
    return QApplication::exec();
}

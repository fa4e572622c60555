#include "data_window/figure_view.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

FigureView::FigureView(QWidget* parent) : QWidget(parent), m_renderer(new QSvgRenderer(this)) {}

FigureView::~FigureView() = default;

bool FigureView::loadResource(const QString& name) {
    QFile file(QStringLiteral(":/figures/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The figure is drawn on white paper, and the white is where the window must show through. Leaving
    // the paper out lets the anti-aliased edges blend with the window colour instead of keeping a white
    // fringe that a colour-keyed transparency would leave around every line and letter.
    QByteArray svg = file.readAll();
    static const QRegularExpression paper(QStringLiteral("<rect id=\"background\"[^>]*/>"));
    svg = QString::fromUtf8(svg).remove(paper).toUtf8();
    FigureParts parts = SplitFigureLabels(svg);
    m_labels = std::move(parts.labels);
    const bool loaded = m_renderer->load(parts.shapes);
    m_renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);  // stretched with the control
    m_cache = QImage();
    update();
    return loaded && m_renderer->isValid();
}

QSize FigureView::designedSize() const {
    return m_renderer->defaultSize();
}

bool FigureView::isLoaded() const {
    return m_renderer->isValid();
}

QImage FigureView::renderTransparent(const QSize& size, qreal devicePixelRatio) const {
    // Drawn at the screen's own pixels, so a dense screen shows it crisp rather than enlarged.
    QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

void FigureView::draw(QPainter& painter, const QRectF& area) const {
    m_renderer->render(&painter, area);
    // The labels in the same user units, stretched to the area as the renderer stretches the shapes.
    const QRectF box = m_renderer->viewBoxF();
    if (box.isEmpty()) {
        return;
    }
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(area.width() / box.width(), area.height() / box.height());
    painter.translate(-box.topLeft());
    DrawFigureLabels(painter, m_labels);
    painter.restore();
}

void FigureView::paintEvent(QPaintEvent*) {
    if (!m_renderer->isValid() || width() <= 0 || height() <= 0) {
        return;
    }
    QPainter painter(this);
    // Painted larger than the screen shows it (a page at the printer's resolution): the figure itself at
    // that size, not the screen's copy enlarged.
    const QTransform scale = painter.deviceTransform();
    if (scale.m11() > devicePixelRatioF() || scale.m22() > devicePixelRatioF()) {
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, QRectF(rect()));
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // A resize empties the cache; its size is not compared, since at a fractional ratio the rounded
    // pixel size divided back never equals the widget's and the figure would be rendered on every paint.
    if (m_cache.isNull() || m_cache.devicePixelRatio() != ratio) {
        m_cache = renderTransparent(size(), ratio);
    }
    painter.drawImage(0, 0, m_cache);
}

void FigureView::resizeEvent(QResizeEvent* event) {
    m_cache = QImage();
    QWidget::resizeEvent(event);
}

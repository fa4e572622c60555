#include "data_window/figure_view.h"

#include <QPainter>
#include <QSvgRenderer>

FigureView::FigureView(QWidget* parent) : QWidget(parent), m_renderer(new QSvgRenderer(this)) {}

FigureView::~FigureView() = default;

bool FigureView::loadResource(const QString& name) {
    const bool loaded = m_renderer->load(QStringLiteral(":/figures/%1.svg").arg(name));
    m_renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);  // stretched with the control
    m_cache = QImage();
    update();
    return loaded && m_renderer->isValid();
}

QSize FigureView::designedSize() const { return m_renderer->defaultSize(); }

bool FigureView::isLoaded() const { return m_renderer->isValid(); }

QImage FigureView::renderTransparent(const QSize& size) const {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        m_renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // The figure's background colour is the colour of its bottom-left pixel: let the window show there.
    const QRgb background = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == background) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

void FigureView::paintEvent(QPaintEvent*) {
    if (!m_renderer->isValid() || width() <= 0 || height() <= 0) {
        return;
    }
    if (m_cache.size() != size()) {
        m_cache = renderTransparent(size());
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_cache);
}

void FigureView::resizeEvent(QResizeEvent* event) {
    m_cache = QImage();
    QWidget::resizeEvent(event);
}

#pragma once
// The caisson figure: the SVG drawn crisp at the control's real size in the screen's own pixels,
// stretched to it, its white paper left out so the window colour shows through. Its texts are drawn by
// the painter over the renderer's shapes (see figure_labels.h).

#include <QImage>
#include <QList>
#include <QWidget>

#include "data_window/figure_labels.h"

class QSvgRenderer;

class FigureView : public QWidget {
    Q_OBJECT
public:
    explicit FigureView(QWidget* parent = nullptr);
    ~FigureView() override;

    // Loads a figure from the program's resources by name ("TubFig").
    bool loadResource(const QString& name);
    QSize designedSize() const;
    bool isLoaded() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage renderTransparent(const QSize& size, qreal devicePixelRatio) const;
    void draw(QPainter& painter, const QRectF& area) const;

    QSvgRenderer* m_renderer = nullptr;
    QList<FigureLabel> m_labels;
    QImage m_cache;
};

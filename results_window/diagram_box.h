#pragma once
// One of the three diagram areas of the results window. Each box paints itself from its own paint
// event, so every box shows its diagram after any repaint, whichever part of the window was covered.
// What it draws is decided by the window through a paint handler; the box only hands it a painter
// and, where the handler draws nothing, shows its background: the colour of the panel around it.

#include <QWidget>
#include <functional>

#include "engine/profiles.h"

class QPainter;

class DiagramBox : public QWidget {
    Q_OBJECT
public:
    // Returns whether it covered the whole box; otherwise the box fills itself with its background.
    using PaintHandler = std::function<bool(DiagramBox& box, QPainter& painter)>;

    explicit DiagramBox(QWidget* parent = nullptr);

    // The profile this box shows (the moment until the window says otherwise).
    void setProfile(Profile profile) { m_profile = profile; }
    Profile profile() const { return m_profile; }
    void setPaintHandler(PaintHandler handler) { m_paintHandler = std::move(handler); }

signals:
    // The pointer moved over the box, in the box's coordinates; the box tracks it without a button held.
    void mouseMoved(const QPoint& position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Profile m_profile = Profile::Moment;
    PaintHandler m_paintHandler;
};

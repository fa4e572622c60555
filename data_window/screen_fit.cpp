#include "data_window/screen_fit.h"

#include <QWidget>

namespace {

constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 600;

void ScaleFont(QWidget& widget, int numerator) {
    // Only sizes set on the widget itself: inherited ones follow their parent's scaled font.
    QFont font = widget.font();
    if (!widget.testAttribute(Qt::WA_SetFont) || !(font.resolveMask() & QFont::SizeResolved)) {
        return;
    }
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * numerator / kDesignWidth);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(font.pixelSize() * numerator / kDesignWidth);
    }
    widget.setFont(font);
}

void ScaleChildren(QWidget& parent, int numerator) {
    for (QObject* object : parent.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow()) {
            continue;
        }
        const QRect g = child->geometry();
        child->setGeometry(g.x() * numerator / kDesignWidth, g.y() * numerator / kDesignWidth,
                           g.width() * numerator / kDesignWidth, g.height() * numerator / kDesignWidth);
        ScaleFont(*child, numerator);
        ScaleChildren(*child, numerator);
    }
}

}  // namespace

void ScreenFit(QWidget& window, const QSize& screen) {
    if (screen.width() == kDesignWidth) {
        return;
    }
    // The restored window: its outer height, then its outer width, each product first and truncated.
    const QRect frame = window.frameGeometry();
    const QMargins decoration(window.geometry().left() - frame.left(), window.geometry().top() - frame.top(),
                              frame.right() - window.geometry().right(),
                              frame.bottom() - window.geometry().bottom());
    const int outerHeight = screen.height() * frame.height() / kDesignHeight;
    const int outerWidth = screen.width() * frame.width() / kDesignWidth;
    window.resize(outerWidth - decoration.left() - decoration.right(),
                  outerHeight - decoration.top() - decoration.bottom());

    ScaleFont(window, screen.width());
    ScaleChildren(window, screen.width());
}

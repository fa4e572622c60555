#include "platform/screen_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "platform/screen.h"

namespace {

bool IsLess(long long aNum, long long aDen, long long bNum, long long bDen) {
    return aNum * bDen < bNum * aDen;
}

// The sizes of a header's sections in design pixels. A section the program or the user changed since
// the last fit (a column grown to its text, a dragged width) keeps that change, scaled.
struct DesignedSections {
    QPointer<QHeaderView> header;
    double defaultSize = 0;
    double minimumSize = 0;
    std::vector<double> sizes;
    std::vector<int> applied;

    void record(QHeaderView& h) {
        header = &h;
        defaultSize = h.defaultSectionSize();
        minimumSize = h.minimumSectionSize();
        for (int i = 0; i < h.count(); ++i) {
            sizes.push_back(h.sectionSize(i));
            applied.push_back(h.sectionSize(i));
        }
    }

    void apply(const FitScale& previous, const FitScale& next) {
        if (header == nullptr) {
            return;
        }
        auto scaled = [&](double design) {
            return static_cast<int>(design * next.numerator / next.denominator);
        };
        // Read every section before the new default resizes those that follow it.
        const int count = header->count();
        sizes.resize(std::max<std::size_t>(sizes.size(), count), -1);
        applied.resize(sizes.size(), -1);
        for (int i = 0; i < count; ++i) {
            const int current = header->sectionSize(i);
            if (sizes[i] < 0 || current != applied[i]) {
                sizes[i] = static_cast<double>(current) * previous.denominator / previous.numerator;
            }
        }
        const int minimum = std::max(1, scaled(minimumSize));
        header->setMinimumSectionSize(minimum);
        header->setDefaultSectionSize(std::max(minimum, scaled(defaultSize)));
        for (int i = 0; i < count; ++i) {
            applied[i] = std::max(minimum, scaled(sizes[i]));
            header->resizeSection(i, applied[i]);
        }
    }
};

int DesignPixelSize(const QWidget& widget) {
    const QFont& font = widget.font();
    if (font.pixelSize() > 0) {
        return font.pixelSize();
    }
    return std::max(1, qRound(font.pointSizeF() * widget.logicalDpiY() / 72.0));
}

// Whether the widget's place is the layout's business: the parts of a scroll area, a tab widget or a
// page stack are placed by their owner, and a window is placed by the desktop.
bool PlacedByItsParent(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return widget.isWindow() || parent == nullptr || parent->layout() != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(parent) != nullptr ||
           qobject_cast<const QStackedWidget*>(parent) != nullptr ||
           qobject_cast<const QTabWidget*>(parent) != nullptr;
}

// A caption drawn without a frame takes the width its text needs, as the designed labels did.
bool SizesToItsText(const QLabel& label) {
    return label.frameShape() == QFrame::NoFrame && !label.wordWrap() && !label.text().isEmpty() &&
           label.pixmap().isNull();
}

class LayoutScaler : public QObject {
public:
    LayoutScaler(QWidget& window, DockedBars bars) : QObject(&window), m_window(window), m_bars(bars) {
        record(window);
        // What must fit: the controls' rightmost edge, and their lowest edge above the bottom bar.
        int rightmost = 0;
        int lowest = 0;
        for (const Placed& p : m_placed) {
            if (p.widget->parentWidget() == &window && !isBar(p.widget)) {
                rightmost = std::max(rightmost, p.design.right() + 1);
                lowest = std::max(lowest, p.design.bottom() + 1);
            }
        }
        m_content = QSize(rightmost, lowest + (bars.bottom ? bars.bottom->height() : 0));
        for (QWidget* bar : {bars.top, bars.bottom}) {
            if (bar != nullptr) {
                m_barHeights.push_back(bar->height());
            }
        }
        window.installEventFilter(this);
    }

    void fit(const QSize& screen, const QSize& client) {
        // Tab bars and frames keep a few pixels of their own at any scale; when a small scale leaves a
        // tab page too short for its controls, the pages grow and the whole layout is fitted again into
        // the room that is left.
        QSize room = client;
        for (int attempt = 0; attempt < 4; ++attempt) {
            apply(ChooseFitScale(screen, room, m_content), client);
            const int taken = growTabPagesToTheirControls();
            if (taken <= 0 || lowestEdge() <= client.height() - bottomBarHeight()) {
                break;
            }
            room.setHeight(client.height() - taken);
        }
    }

    FitScale scale() const { return m_scale; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Show) {
            followScreenChanges();
            // Only a shown window lays out its tab pages: fit again now that they have their sizes.
            FitToClientArea(m_window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect design;
    };
    struct Font {
        QPointer<QWidget> widget;
        int pixelSize;
    };
    struct Icon {
        QPointer<QAbstractButton> button;
        QSize size;
    };

    bool isBar(const QWidget* widget) const { return widget == m_bars.top || widget == m_bars.bottom; }

    void apply(const FitScale& next, const QSize& client) {
        for (const Placed& p : m_placed) {
            if (p.widget == nullptr || isBar(p.widget)) {
                continue;
            }
            const int left = p.widget->parentWidget() == &m_window ? next.offsetX : 0;
            p.widget->setGeometry(left + next.scaled(p.design.x()), next.scaled(p.design.y()),
                                  next.scaled(p.design.width()), next.scaled(p.design.height()));
        }
        for (const Font& f : m_fonts) {
            if (f.widget != nullptr) {
                QFont font = f.widget->font();
                font.setPixelSize(std::max(1, next.scaled(f.pixelSize)));
                f.widget->setFont(font);
            }
        }
        for (const Icon& i : m_icons) {
            if (i.button != nullptr) {
                i.button->setIconSize(QSize(next.scaled(i.size.width()), next.scaled(i.size.height())));
            }
        }
        for (DesignedSections& sections : m_sections) {
            sections.apply(m_scale, next);
        }
        dockBars(next, client);
        growLabelsToTheirText();
        m_scale = next;
    }

    // Grows every tab widget whose current page is shorter than its controls; returns the most any grew.
    int growTabPagesToTheirControls() {
        int most = 0;
        for (const Placed& p : m_placed) {
            auto* tabs = qobject_cast<QTabWidget*>(p.widget.data());
            if (tabs == nullptr || tabs->currentWidget() == nullptr) {
                continue;
            }
            int needed = 0;
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->layout() != nullptr) {
                    continue;  // a page with a layout fits its controls to whatever size it gets
                }
                for (QObject* object : tabs->widget(i)->children()) {
                    if (auto* control = qobject_cast<QWidget*>(object); control && !control->isWindow()) {
                        needed = std::max(needed, control->geometry().bottom() + 1);
                    }
                }
            }
            const int shortBy = needed - tabs->currentWidget()->height();
            if (shortBy > 0) {
                tabs->resize(tabs->width(), tabs->height() + shortBy);
                most = std::max(most, shortBy);
            }
        }
        return most;
    }

    int lowestEdge() const {
        int lowest = 0;
        for (const Placed& p : m_placed) {
            if (p.widget != nullptr && p.widget->parentWidget() == &m_window && !isBar(p.widget)) {
                lowest = std::max(lowest, p.widget->geometry().bottom() + 1);
            }
        }
        return lowest;
    }

    int bottomBarHeight() const { return m_bars.bottom != nullptr ? m_bars.bottom->height() : 0; }

    void record(QWidget& widget) {
        if (widget.testAttribute(Qt::WA_SetFont) && (widget.font().resolveMask() & QFont::SizeResolved)) {
            // Only sizes set on the widget itself: inherited ones follow their parent's scaled font.
            m_fonts.push_back({&widget, DesignPixelSize(widget)});
        }
        if (&widget != &m_window && !PlacedByItsParent(widget)) {
            m_placed.push_back({&widget, widget.geometry()});
        }
        if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && !button->icon().isNull()) {
            m_icons.push_back({button, button->iconSize()});
        }
        if (auto* label = qobject_cast<QLabel*>(&widget); label && !isBar(label)) {
            m_labels.push_back(label);
        }
        if (auto* table = qobject_cast<QTableView*>(&widget)) {
            // Cells are sized by the table's headers, not by child geometry.
            m_sections.emplace_back().record(*table->horizontalHeader());
            m_sections.emplace_back().record(*table->verticalHeader());
        }
        if (qobject_cast<QAbstractScrollArea*>(&widget) != nullptr) {
            return;  // its parts follow it
        }
        for (QObject* object : widget.children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow()) {
                record(*child);
            }
        }
    }

    void dockBars(const FitScale& scale, const QSize& client) {
        if (m_bars.top != nullptr) {
            m_bars.top->setGeometry(0, 0, client.width(), scale.scaled(m_barHeights.front()));
        }
        if (m_bars.bottom != nullptr) {
            const int height = scale.scaled(m_barHeights.back());
            m_bars.bottom->setGeometry(0, client.height() - height, client.width(), height);
        }
    }

    void growLabelsToTheirText() {
        for (QLabel* label : m_labels) {
            if (label == nullptr || !SizesToItsText(*label)) {
                continue;
            }
            const int needed = label->sizeHint().width();
            if (needed <= label->width()) {
                continue;
            }
            QRect g = label->geometry();
            if (label->alignment() & Qt::AlignHCenter) {
                g.setLeft(g.left() - (needed - g.width()) / 2);
            }
            g.setWidth(needed);
            label->setGeometry(g);
        }
    }

    void followScreenChanges() {
        QWindow* handle = m_window.windowHandle();
        if (handle == nullptr || m_followedHandle == handle) {
            return;
        }
        m_followedHandle = handle;
        connect(handle, &QWindow::screenChanged, this, [this] { FitToClientArea(m_window); });
    }

    QWidget& m_window;
    DockedBars m_bars;
    QSize m_content;
    std::vector<int> m_barHeights;
    std::vector<Placed> m_placed;
    std::vector<Font> m_fonts;
    std::vector<Icon> m_icons;
    std::vector<QPointer<QLabel>> m_labels;
    std::vector<DesignedSections> m_sections;
    FitScale m_scale;
    QPointer<QWindow> m_followedHandle;
};

LayoutScaler* ScalerOf(const QWidget& window) {
    for (QObject* child : window.children()) {
        if (auto* scaler = dynamic_cast<LayoutScaler*>(child)) {
            return scaler;
        }
    }
    return nullptr;
}

QSize ScreenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen->geometry().size() : ScreenSize();
}

}  // namespace

FitScale ChooseFitScale(const QSize& screen, const QSize& client, const QSize& content) {
    FitScale scale{screen.width(), kDesignWidth, 0};
    const bool fitsHeight = static_cast<long long>(content.height()) * scale.numerator <=
                            static_cast<long long>(client.height()) * scale.denominator;
    const bool fitsWidth = static_cast<long long>(content.width()) * scale.numerator <=
                           static_cast<long long>(client.width()) * scale.denominator;
    if (!fitsHeight || !fitsWidth) {
        // The largest scale at which the content fits both ways.
        scale = {std::max(1, client.height()), std::max(1, content.height()), 0};
        if (IsLess(client.width(), content.width(), scale.numerator, scale.denominator)) {
            scale = {std::max(1, client.width()), std::max(1, content.width()), 0};
        }
    }
    // The designed layout, margins included, centred in the width it leaves over.
    scale.offsetX = std::max(0, (client.width() - scale.scaled(kDesignWidth)) / 2);
    return scale;
}

void ScreenFit(QWidget& window, const QSize& screen, DockedBars bars) {
    LayoutScaler* scaler = ScalerOf(window);
    if (scaler == nullptr) {
        scaler = new LayoutScaler(window, bars);
    }
    if (screen.width() != kDesignWidth) {
        // The restored window: its outer height, then its outer width, each product first and truncated.
        const QRect frame = window.frameGeometry();
        const QMargins decoration(
            window.geometry().left() - frame.left(), window.geometry().top() - frame.top(),
            frame.right() - window.geometry().right(), frame.bottom() - window.geometry().bottom());
        const int outerHeight = screen.height() * frame.height() / kDesignHeight;
        const int outerWidth = screen.width() * frame.width() / kDesignWidth;
        window.resize(outerWidth - decoration.left() - decoration.right(),
                      outerHeight - decoration.top() - decoration.bottom());
    }
    // Laid out as the window will be seen: maximised on that screen.
    scaler->fit(screen, screen);
}

void FitToClientArea(QWidget& window) {
    // A hidden window keeps the layout it will be shown with; showing it fits it again.
    if (LayoutScaler* scaler = ScalerOf(window); scaler != nullptr && window.isVisible()) {
        scaler->fit(ScreenOf(window), window.size());
    }
}

FitScale CurrentFitScale(const QWidget& window) {
    const LayoutScaler* scaler = ScalerOf(window);
    return scaler != nullptr ? scaler->scale() : FitScale{};
}

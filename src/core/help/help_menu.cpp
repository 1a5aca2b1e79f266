/*
 * Turns the given entries into painted rows and hands them to PopupMenu, which places them under
 * the anchor. Each row paints its own icon and leaves the text to a child label, so the layout
 * margins and the painting must agree on where the icon stands. A tap goes through
 * PopupMenu::choose together with the entry's action.
 */
#include "help_menu.h"

#include "core/theme/icon.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal iconSize = 20;
constexpr int entrySide = 12;
constexpr int iconGap = 12;
constexpr int entryMinHeight = 48;
constexpr int entryVerticalPadding = 8;
constexpr int textMaxWidth = 300;
constexpr TextLook entryLook { .size = 14.5 };

class MenuEntry final : public PaintedControl {
public:
    explicit MenuEntry(const HelpMenu::Entry &entry)
        : PaintedControl(QAccessible::MenuItem, nullptr)
        , icon(entry.icon)
        , iconColor(entry.iconColor)
        , words(entry.text)
    {
        setObjectName(entry.key);
        // The action is copied into the row, so the caller's list of entries need not outlive the
        // constructor.
        setTap([this, action = entry.action] { PopupMenu::choose(this, action); });
        setMinimumHeight(entryMinHeight);
        auto *row = new QHBoxLayout(this);
        // The left margin of 12 + 20 + 12 = 44 keeps the label clear of the icon that paintEvent
        // draws there.
        row->setContentsMargins(entrySide + int(iconSize) + iconGap, entryVerticalPadding, entrySide,
            entryVerticalPadding);
        auto *label = new TextBlock(words, entryLook, &TolloraColors::ink);
        // Without this the label would take the presses on the text, and the row would not see
        // them.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setMaximumWidth(textMaxWidth);
        row->addWidget(label, 1, Qt::AlignVCenter);
    }

    // As wide as the icon and the text unwrapped, the text at most textMaxWidth.
    QSize sizeHint() const override
    {
        // Rounded up with one pixel to spare, so the text does not wrap for a fraction: a width of
        // 120.3 counts as 122 and the row asks for 44 + 122 + 12 = 178. The cap of 300 makes 356
        // the widest.
        const int text = std::min(int(std::ceil(entryLook.width(words))) + 1, textMaxWidth);
        return { entrySide + int(iconSize) + iconGap + text + entrySide, entryMinHeight };
    }

protected:
    QString spokenName() const override { return words; }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPainterPath shape;
        shape.addRect(QRectF(rect()));
        paintFeedback(painter, shape, colors().barHover);
        // Centred in the actual height: at 48 the icon starts 14 from the top, and it stays
        // centred when wrapped text makes the row taller.
        const QRectF iconBox(entrySide, (height() - iconSize) / 2, iconSize, iconSize);
        Icon::paint(painter, iconBox, icon, iconColor.in(colors()), iconSize);
    }

private:
    QString icon;
    ThemedColor iconColor;
    QString words;
};

// The rows are made without a parent; the menu is given them.
QList<QWidget *> entryRows(const QList<HelpMenu::Entry> &entries)
{
    QList<QWidget *> rows;
    for (const HelpMenu::Entry &entry : entries)
        rows << new MenuEntry(entry);
    return rows;
}

} // namespace

HelpMenu::HelpMenu(QWidget *anchor, const QString &name, const QList<Entry> &entries)
    : PopupMenu(anchor, name, entryRows(entries), { .minWidth = minWidth, .maxWidth = QWIDGETSIZE_MAX, .gap = gapBelowAnchor })
{ }

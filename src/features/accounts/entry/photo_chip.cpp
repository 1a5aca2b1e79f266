// The photo state of an expense in lists and in the entry view: a plain "Photo" mark once it has
// one; else a pill that opens the panel adding it, or, for a user who may not, the same pill
// greyed and doing nothing.

#include "entry_screens.h"

#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/state/provider_container.h"
#include "core/theme/board_tones.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "entry_rules.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// The size hints and the painting below both use these measures, so a changed size or gap must be
// changed in both places, or the words are cut off or leave a hole.
constexpr qreal iconSize = 15;
constexpr qreal chipHeight = 28;
const TextLook markLook { .size = 12.5 };
const TextLook pillLook { .size = 12.5, .weight = QFont::DemiBold };

// Empty when nobody is signed in; canAddPhoto then gets an empty id, not a null to check.
QString signedInId(ProviderContainer &container)
{
    const Me *me = signedInMe(container.read(authProvider));
    return me ? me->user().id() : QString();
}

class PhotoMark final : public PaintedControl {
public:
    PhotoMark()
        : PaintedControl(QAccessible::StaticText, nullptr)
    {
        setObjectName(u"photo-mark"_s);
        setFixedHeight(int(chipHeight));
    }
    // Icon, gap of 4 and words, rounded up, plus 2 to spare: words 30.4 wide give 49.4, then 50,
    // then 52.
    QSize sizeHint() const override { return { int(std::ceil(iconSize + 4 + markLook.width(words()))) + 2, int(chipHeight) }; }

protected:
    QString spokenName() const override { return words(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor muted = colors().muted;
        Icon::paint(painter, QRectF(0, (chipHeight - iconSize) / 2, iconSize, iconSize), u"image"_s, muted, iconSize);
        drawTextLine(painter, QRectF(iconSize + 4, 0, width() - iconSize - 4, chipHeight), markLook, words(), muted);
    }

private:
    QString words() const { return tr2(ctx(), u"Photo"_s, u"ছবি"_s); }
};

class PhotoPill final : public PaintedControl {
public:
    // `entry` and `head` are copied into the tap, so the pill does not depend on the caller's;
    // `container` is held by reference and must outlive the pill.
    PhotoPill(ProviderContainer &container, const Voucher &entry, const QString &head, bool may)
        : PaintedControl(QAccessible::Button, nullptr)
        , may(may)
    {
        setObjectName(u"photo-later-"_s + entry.id);
        setFixedHeight(int(chipHeight));
        if (may)
            setTap([this, &container, entry, head] { openAddPhoto(container, this, entry, head); });
        // With no tap to run, the greyed pill also stays out of the keyboard's focus order.
        if (!may)
            setFocusPolicy(Qt::NoFocus);
    }
    // 12 of padding at each end, the icon and a gap of 5 make 44 beside the words, the same 44
    // that paintEvent takes off the width.
    QSize sizeHint() const override { return { int(std::ceil(24 + iconSize + 5 + pillLook.width(words()))), int(chipHeight) }; }

protected:
    QString spokenName() const override { return words(); }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        const StateTone clean = BoardTones::of(c, u"clean"_s);
        const QColor fill = may ? clean.bg : c.fill;
        const QColor border = may ? clean.border : c.line;
        const QColor icon = may ? clean.fg : c.muted;
        const QColor ink = may ? c.ink : c.muted;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // Half a pixel in on each side, so that the border of width 1 falls inside the widget and
        // is drawn sharp.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
        painter.fillPath(shape, fill);
        painter.setPen(QPen(border, 1));
        painter.drawPath(shape);
        Icon::paint(painter, QRectF(12, (chipHeight - iconSize) / 2, iconSize, iconSize), glyph(), icon, iconSize);
        drawTextLine(painter, QRectF(12 + iconSize + 5, 0, width() - 24 - iconSize - 5, chipHeight), pillLook, words(), ink);
        if (may)
            paintFeedback(painter, shape, c.accentWash);
    }

private:
    bool phone() const { return ScreenSizeX::isPhone(ctx()); }
    QString glyph() const { return phone() ? u"photo_camera"_s : u"smartphone"_s; }
    QString words() const
    {
        return phone() ? tr2(ctx(), u"Add photo"_s, u"ছবি দিন"_s) : tr2(ctx(), u"Photo · add from a phone"_s, u"ছবি · ফোন থেকে দিন"_s);
    }

    bool may;
};

} // namespace

// A cancelled expense gets no chip even when it has a photo, because that is checked first. The
// right to add is worked out once, here, and the pill keeps the answer; a list must build the chip
// again to show changed rights. Callers must be ready for null.
QWidget *photoChip(ProviderContainer &container, const Voucher &entry, const QString &head)
{
    if (!entry.expense || entry.status == u"cancelled"_s)
        return nullptr;
    if (entry.photoId)
        return new PhotoMark;
    const bool may = canAddPhoto(entry, AccPerms(container.read(currentHotelProvider)), signedInId(container));
    return new PhotoPill(container, entry, head, may);
}

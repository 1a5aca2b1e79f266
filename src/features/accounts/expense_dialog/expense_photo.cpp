/*
 * Shows one stored photo in a small square box. The constructor starts the reader, whose callback
 * hands a state to showState; that keeps it, shows or hides the loader and asks for a repaint, and
 * paintEvent then draws from the kept state. The picture itself stays with the reader and is
 * fetched at paint time.
 */
#include "expense_photo.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ExpensePhoto::ExpensePhoto(ProviderContainer &container, const QString &photoId, QWidget *parent)
    : QWidget(parent)
    , loader(new MiniLoader(22))
    , reader(container, photoId, 4 * side, this, [this](PhotoState state) { showState(state); })
{
    setObjectName(u"exp-photo-stored"_s);
    setFixedSize(side, side);
    auto *centre = new QVBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(loader, 0, Qt::AlignCenter);
    // Started last, since showState uses the loader and the layout has to be in place first.
    reader.start();
}

void ExpensePhoto::showState(State state)
{
    shownState = state;
    loader->setVisible(state == State::reading);
    setAccessibleName(state == State::none ? tr2(Ctx::forMeasuring(this), u"No photo"_s, u"ছবি নেই"_s) : QString());
    update();
}

void ExpensePhoto::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    if (shownState == State::shown) {
        painter.setClipPath(shape);
        const QImage &picture = reader.picture();
        // Scaled until both sides cover the box, then centred, with the clip path cutting the
        // overflow: a 400 by 200 picture becomes 112 by 56 and starts at x = -28, so 28 pixels are
        // lost on the left and on the right.
        const QSizeF cover = QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF((width() - cover.width()) / 2, (height() - cover.height()) / 2, cover.width(), cover.height()),
            picture);
        return;
    }
    painter.fillPath(shape, c.blueSoft);
    if (shownState == State::broken)
        Icon::paint(painter, QRectF((width() - 22) / 2.0, (height() - 22) / 2.0, 22, 22), u"broken_image"_s, c.muted, 22);
    else if (shownState == State::none)
        drawTextLine(painter, QRectF(rect()), { .size = 12 }, tr2(Ctx::of(this), u"No photo"_s, u"ছবি নেই"_s), c.muted,
            Qt::AlignCenter);
}

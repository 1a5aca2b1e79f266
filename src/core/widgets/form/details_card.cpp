/*
 * Builds a card whose column holds a painted heading row above an empty layout, which callers fill
 * through body(). The heading is a private widget that draws its icon and title itself and looks
 * up its colours at each paint. The title is empty until setTitle is called.
 */
#include "details_card.h"

#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int headingIcon = 20;
constexpr int headingGap = 10;
constexpr int headingBelow = 14;
const TextLook headingLook { .size = 15.5, .weight = QFont::DemiBold };

} // namespace

class DetailsCard::Heading final : public QWidget {
public:
    explicit Heading(QString icon)
        : icon(std::move(icon))
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The taller of the icon and the title's line box sets the row's height, rounded up so a
        // fractional line box is not cut short.
        setFixedHeight(int(std::ceil(std::max<qreal>(headingIcon, headingLook.lineBox()))));
    }
    void setTitle(const QString &title)
    {
        text = title;
        // The title is painted rather than held by a label, so screen readers learn it through the
        // accessible name.
        setAccessibleName(title);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const TolloraColors &c = Ctx::of(this).colors;
        Icon::paint(painter, QRectF(0, (height() - headingIcon) / 2.0, headingIcon, headingIcon), icon, c.link, headingIcon);
        const qreal textLeft = headingIcon + headingGap;
        drawTextLine(painter, QRectF(textLeft, 0, width() - textLeft, height()), headingLook, text, c.ink);
    }

private:
    QString icon;
    QString text;
};

DetailsCard::DetailsCard(const QString &icon, const QString &key, QWidget *parent)
    : QWidget(parent)
    , heading(new Heading(icon))
    , lines(new QVBoxLayout)
{
    auto *inside = new QWidget;
    auto *column = columnOf(inside, headingBelow);
    column->addWidget(heading);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(14);
    column->addLayout(lines);
    columnOf(this)->addWidget(new TolloraCard(inside, { .key = key }));
}

void DetailsCard::setTitle(const QString &title) { heading->setTitle(title); }

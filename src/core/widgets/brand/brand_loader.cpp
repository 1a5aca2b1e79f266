/*
 * Stacks a looping picture and an optional message in a column and describes the whole to
 * assistive technology as a progress indicator. The requested size picks the picture, both kinds
 * being handled through their common base. The message is a small widget of its own that measures
 * and paints its text with the same flags, so the height it reports fits the lines it draws.
 */
#include "brand_loader.h"

#include "core/theme/app_fonts.h"
#include "core/theme/ctx.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/brand/brand_mark.h"
#include "core/widgets/brand/mini_loader.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

const QString loadingName = QStringLiteral("Loading");
constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// The message under the loader: muted, centred, wrapping when narrow.
class LoaderMessage final : public QWidget {
public:
    explicit LoaderMessage(const QString &text)
        : text(text)
    {
        setFont(AppFonts::text(BrandLoader::messageSize));
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override
    {
        // The width of the unwrapped text, with one spare pixel so that rounding does not push the
        // last word onto a second line.
        const QSize line = fontMetrics().size(0, text);
        return { line.width() + 1, line.height() };
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return fontMetrics().boundingRect(QRect(0, 0, width, 0), textFlags, text).height();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Ctx::of(this).colors.muted);
        painter.drawText(rect(), textFlags, text);
    }

private:
    QString text;
};

// Returned without a parent; adding it to the column makes it a child of the loader, which then
// owns it.
BrandLoopView *loaderOfSize(qreal size)
{
    if (size >= BrandLoader::markFrom)
        return new BrandMark(size);
    return new MiniLoader(size);
}

} // namespace

BrandLoader::BrandLoader(qreal size, const QString &message, QWidget *parent)
    : QWidget(parent)
    , spinner(loaderOfSize(size))
    , text(message)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Together with the stretch at the end this keeps the group centred vertically in a taller
    // box.
    column->addStretch();
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    if (!message.isEmpty()) {
        column->addSpacing(messageGap);
        // Added without an alignment, so it gets the full width of the column to centre and wrap
        // its text in.
        column->addWidget(new LoaderMessage(message));
    }
    column->addStretch();
    setObjectName(loadingName);
    // The role first: naming a widget can make its accessible object, which keeps the role it had.
    setAccessibleRole(this, QAccessible::ProgressBar);
    setAccessibleName(message.isEmpty() ? loadingName : message);
}

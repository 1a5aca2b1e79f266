/*
 * Builds the sign-in column once for a fixed layout, then changes only its state, words and
 * visibility. The constructor stacks the button, divider, demo link and test sign-in. The wide
 * case puts a head with the subtitle on top, while the phone case puts the subtitle under the
 * button. The setters are driven from outside: the subtitle depends on one stored flag, and the
 * lockup and the test sign-in are hidden as whole rows.
 */
#include "sign_in_form.h"

#include "core/format/l10n_x.h"
#include "core/widgets/brand/brand_lockup.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/rise_in.h"
#include "features/signin/brand_panel.h"
#include "features/signin/dev_sign_in_button.h"
#include "features/signin/follow_words.h"
#include "features/signin/google_button.h"
#include "features/signin/sign_in_help.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal formLockupSize = 26;
constexpr int lockupGap = 26;
const TextLook formTitleLook { .size = 30, .weight = QFont::ExtraBold, .letterSpacing = -0.6 };
const TextLook wideSubtitleLook { .size = 15, .lineHeight = 1.5 };
const TextLook narrowSubtitleLook { .size = 13, .lineHeight = 1.45 };
const TextLook dividerLook { .size = 13 };
constexpr qreal dividerTextGap = 12;

// "New to Tollora?" between two rules.
class DividerText final : public PaintedControl {
public:
    explicit DividerText(QWidget *parent = nullptr)
        : PaintedControl(QAccessible::StaticText, parent)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        // Rounded up so that a fractional text width is not cut short. The hint covers the text
        // and its two gaps, with no length for the rules.
        return { int(std::ceil(dividerLook.width(text()) + 2 * dividerTextGap)),
            int(std::ceil(dividerLook.lineBox())) };
    }

protected:
    QString spokenName() const override { return text(); }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        // The text is capped so that both gaps survive. At width 300 with text 120 wide, left is
        // 90 and the rules run from 0 to 78 and from 222 to 300. At width 100 the same text gets
        // 76 and both rules shrink to nothing.
        const qreal textWidth = std::min<qreal>(dividerLook.width(text()), width() - 2 * dividerTextGap);
        const qreal left = (width() - textWidth) / 2;
        const qreal middle = height() / 2.0;
        painter.setPen(QPen(c.line, 1));
        painter.drawLine(QPointF(0, middle), QPointF(left - dividerTextGap, middle));
        painter.drawLine(QPointF(left + textWidth + dividerTextGap, middle), QPointF(width(), middle));
        drawTextLine(painter, QRectF(left, 0, textWidth, height()), dividerLook, text(), c.muted);
    }

private:
    QString text() const { return tr2(ctx(), u"New to Tollora?"_s, u"Tollora-এ নতুন?"_s); }
};

QWidget *risingIn(QWidget *child, int index) { return new RiseIn(child, index); }

} // namespace

SignInForm::SignInForm(ProviderContainer &container, bool wide, Actions actions, QWidget *parent)
    : QWidget(parent)
    , google(new GoogleButton(std::move(actions.onGoogle)))
    , subtitleBlock(wide ? new TextBlock({}, wideSubtitleLook, &TolloraColors::muted)
                         : new TextBlock({}, narrowSubtitleLook, &TolloraColors::muted, Qt::AlignHCenter))
    , devRow(new QWidget)
    , dev(new DevSignInButton(std::move(actions.onDev)))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The head places subtitleBlock, which the initialisers have already made. The phone branch
    // below places it otherwise, so it enters the column exactly once.
    if (wide)
        addWideHead(column);
    column->addWidget(risingIn(google, 3));
    if (!wide) {
        column->addSpacing(10);
        column->addWidget(subtitleBlock);
    }
    column->addSpacing(20);
    column->addWidget(risingIn(new DividerText, 4));
    column->addSpacing(14);
    column->addWidget(risingIn(new DemoLink(container), 5));
    // The desktop build offers no app to get here: the form ends with the demo link.

    auto *devColumn = new QVBoxLayout(devRow);
    // The gap above the button is the row's own margin, so hiding devRow removes it too.
    devColumn->setContentsMargins(0, 8, 0, 0);
    devColumn->addWidget(dev, 0, Qt::AlignHCenter);
    // Hidden explicitly, so that showing the form does not reveal the row before
    // setDevOffered(true).
    devRow->hide();
    column->addWidget(devRow);

    // The lambda reads inBrowser on each call, so words made for another context still match the
    // waiting state.
    followWords(subtitleBlock, [this](const Ctx &ctx) { return subtitle(ctx); });
}

void SignInForm::addWideHead(QVBoxLayout *column)
{
    // Set only here, so it stays null in the phone layout.
    lockupRow = new QWidget;
    auto *lockupColumn = new QVBoxLayout(lockupRow);
    lockupColumn->setContentsMargins(0, 0, 0, lockupGap);
    lockupColumn->addWidget(risingIn(new BrandLockup(formLockupSize, false), 0), 0, Qt::AlignLeft);
    column->addWidget(lockupRow);

    auto *title = new TextBlock({}, formTitleLook, &TolloraColors::ink);
    followWords(title, signInTitle);
    column->addWidget(risingIn(title, 1));
    column->addSpacing(6);
    column->addWidget(risingIn(subtitleBlock, 2));
    column->addSpacing(22);
}

QString SignInForm::subtitle(const Ctx &ctx) const
{
    if (inBrowser)
        return tr2(ctx, u"Finish signing in in your browser"_s, u"ব্রাউজারে লগ-ইন শেষ করুন"_s);
    return tr2(ctx, u"Use the Gmail your hotel owner added. No password to remember."_s,
        u"হোটেল মালিক যে Gmail যোগ করেছেন সেটা দিয়ে লগ-ইন করুন। পাসওয়ার্ড মনে রাখতে হবে না।"_s);
}

void SignInForm::setBusy(bool busy) { google->setBusy(busy); }

void SignInForm::setInBrowser(bool waiting)
{
    // The flag comes first because subtitle() reads it. The text is set directly, since a changed
    // flag is not a changed context.
    inBrowser = waiting;
    subtitleBlock->setText(subtitle(Ctx::of(subtitleBlock)));
}

void SignInForm::setDevOffered(bool offered) { devRow->setVisible(offered); }

void SignInForm::setScreenHeight(int height)
{
    // At a height of 560 the lockup shows; at 559 it goes, together with the gap below it.
    if (lockupRow)
        lockupRow->setVisible(height >= lockupMinHeight);
}

// The statement's card for a ledger that looks like the same party: join it here, or tell the
// books the two are different parties.

#include "party_views.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/paint/rounded_box.h"
#include "core/state/provider_container.h"
#include "core/theme/icon.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/accounts_state.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int cardPadding = 16;
constexpr int badgeSide = 36;
constexpr int textMost = 560;
constexpr qreal cardRadius = 14;

// The colours are looked up while painting, so the badge stores none of its own and a repaint
// picks up whatever the context then holds.
class LinkBadge final : public QWidget {
public:
    LinkBadge() { setFixedSize(badgeSide, badgeSide); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.surface);
        painter.drawEllipse(QRectF(rect()));
        Icon::paint(painter, QRectF(rect()), u"link"_s, c.accentInk, 20);
    }
};

} // namespace

// The parameters have the same names as the members and are moved from in the initialiser list.
// The body therefore reads this->alike, since plain `alike` would be the emptied parameter.
LookAlikeCard::LookAlikeCard(
    ProviderContainer &container, AccLedger ledger, AccStatement statement, LookAlike alike, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , ledger(std::move(ledger))
    , statement(std::move(statement))
    , alike(std::move(alike))
{
    const Ctx &ctx = Ctx::forMeasuring(parent);
    setObjectName(u"look-alike-"_s + this->alike.id);
    auto *wrap = new WrapRow(WrapRow::Align::Start, 14, this);
    wrap->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    wrap->setRunGap(12);
    auto *text = new QWidget;
    text->setMaximumWidth(textMost);
    QHBoxLayout *row = rowOf(text, 12);
    row->addWidget(new LinkBadge, 0, Qt::AlignTop);
    auto *words = new QWidget;
    QVBoxLayout *column = columnOf(words, 3);
    const QString title = tr2(ctx, u"Looks like the same party"_s, u"একই পার্টি মনে হচ্ছে"_s);
    // Only "gstin" is told apart; every other reason is worded as a same name.
    const QString same = this->alike.why == u"gstin"_s ? tr2(ctx, u"same GSTIN"_s, u"একই GSTIN"_s)
                                                        : tr2(ctx, u"same name"_s, u"একই নাম"_s);
    // The mobile number follows directly in both languages, so the name brings its own joint:
    // "Asha on " in English, "Asha, " in Bangla.
    const QString line = tr2(ctx, this->alike.name + u" on "_s, this->alike.name + u", "_s)
        + mobileWords(this->alike.mobile) + u' ' + owesWords(ctx, this->alike.balance) + u" · "_s + same;
    column->addWidget(new TextBlock(title, { .size = 14.5, .weight = QFont::Bold }, &TolloraColors::ink));
    auto *lineText = new TextBlock(line, { .size = 13, .lineHeight = 1.4 }, &TolloraColors::accentInk);
    lineText->setObjectName(u"look-alike-line-"_s + this->alike.id);
    column->addWidget(lineText);
    row->addWidget(words, 1);
    wrap->addWidget(text);
    auto *buttons = new QWidget;
    QHBoxLayout *buttonRow = rowOf(buttons, 10);
    // The busy check keeps a join from being opened while the request to part the same two ledgers
    // is still under way.
    joinButton = new GoButton(tr2(ctx, u"Join here"_s, u"এখানে জুড়ুন"_s), [this] {
        if (busy)
            return;
        openJoinLedger(this->container, this, this->ledger, this->statement, PartyCandidate::of(this->alike));
    }, { .icon = u"link"_s, .tone = GoTone::create });
    joinButton->setObjectName(u"look-alike-join-"_s + this->alike.id);
    // The returned task is dropped here. QCoro lets the coroutine run on without it, so apart()
    // itself must cope with the card being deleted meanwhile.
    apartButton = new OutlineButton(tr2(ctx, u"Not the same"_s, u"এক নয়"_s), [this] { apart(); });
    apartButton->setObjectName(u"look-alike-apart-"_s + this->alike.id);
    buttonRow->addWidget(joinButton);
    buttonRow->addWidget(apartButton);
    wrap->addWidget(buttons);
    setAccessibleName(title + u", "_s + line);
}

void LookAlikeCard::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint::drawRoundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cardRadius, c.accentSoft, c.accent, 1);
}

// Marks the card busy, asks the service, then restores the buttons on either outcome. Whatever is
// needed after the wait is put in locals first, because the card may be gone by then.
QCoro::Task<> LookAlikeCard::apart()
{
    if (busy)
        co_return;
    // The shared pointer lives in the coroutine and so keeps the service in existence across the
    // wait. Without a service it returns before any button has changed.
    const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
    if (!api)
        co_return;
    // A copy, not a reference as in the constructor: the error words are made after the wait,
    // perhaps when the card no longer exists.
    const Ctx words = Ctx::forMeasuring(this);
    const QPointer<QWidget> toastOn = followUpAnchor(this);
    busy = true;
    joinButton->setEnabled(false);
    apartButton->setBusy(true);
    // Must be taken before the wait, as it tells afterwards whether the card still stands.
    const Alive alive(this);
    // Stays empty when the call succeeds; the code below tells the two outcomes apart by that.
    QString failed;
    try {
        auto parting = api->apart(ledger.id, alike.id);
        co_await parting;
    } catch (const std::exception &failure) {
        failed = errorText(words, failure);
    }
    // No member may be touched above this check once the wait has begun. If the card went, neither
    // the refresh nor a toast follows.
    if (!alive)
        co_return;
    busy = false;
    joinButton->setEnabled(true);
    apartButton->setBusy(false);
    if (!failed.isEmpty()) {
        if (toastOn)
            Toast::show(toastOn, failed, true);
        co_return;
    }
    // The last use of a member. The toast after it needs only locals, so it still works if the
    // refresh takes the card away.
    refreshAccounts(container);
    if (toastOn)
        Toast::show(toastOn, tr2(words, u"Kept apart. It won’t ask about these two again."_s,
                                 u"আলাদাই থাকল। এই দুটোর কথা আর জিজ্ঞেস করবে না।"_s));
}

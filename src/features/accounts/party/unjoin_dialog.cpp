// The panel that undoes a join of two party ledgers: the joined one stands alone again, its
// Journal cancelled. Whether it still may is the service's to say.

#include "party_views.h"
#include "party_panel.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/accounts/accounts_state.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int unjoinWidth = 560;

// Builds the panel's frame and runs its one request. Ownership turns round in the constructor: the
// object first holds the frame in owned, then becomes the frame's child, and takeFrame passes the
// frame to the caller.
class UnjoinDialog final : public QObject {
public:
    UnjoinDialog(ProviderContainer &container, QWidget *opener, AccLedger ledger, JoinedLedger joined, bool sheet)
        : container(container)
        , anchor(followUpAnchor(opener))
        , words(Ctx::forMeasuring(opener))
        , ledger(std::move(ledger))
        , joined(std::move(joined))
    {
        // The parameters were moved from in the initialiser list, so the members are read through
        // this->; a bare joined here would name the emptied parameter.
        const QString mobile = mobileWords(this->joined.mobile);
        auto *body = new QWidget;
        QVBoxLayout *column = columnOf(body, 12, { 0, 16, 0, 8 });
        // Placed first and hidden, so a failure shows above the text without the column being
        // rebuilt.
        error = new ErrorLine({});
        error->setObjectName(u"unjoin-error"_s);
        error->hide();
        column->addWidget(error);
        auto *text = new TextBlock(tr2(words,
            this->joined.name + u" ("_s + mobile
                + u") stands alone again: its Journal is cancelled (kept in the Day Book, struck through) and its bills and money go back to its own ledger. "_s
                + this->ledger.name + u" keeps everything else."_s,
            this->joined.name + u" ("_s + mobile
                + u") আবার আলাদা হবে: তার জার্নাল বাতিল হবে (দিনের খাতায় কেটে রাখা থাকবে), আর তার বিল ও টাকা নিজের খাতায় ফিরে যাবে। বাকি সব "_s
                + this->ledger.name + u"-এ থাকবে।"_s),
            { .size = 14, .lineHeight = 1.45 }, &TolloraColors::ink);
        text->setObjectName(u"unjoin-text"_s);
        column->addWidget(text);
        auto *go = new GoButton(tr2(words, u"Undo the join"_s, u"জোড়া খুলুন"_s), {},
            { .icon = u"link_off"_s, .tone = GoTone::primary });
        go->setObjectName(u"unjoin-go"_s);
        owned = std::make_unique<DeskFrame>(DeskFrameOptions {
            .sheet = sheet,
            .title = tr2(words, u"Undo the join of "_s + mobile + u'?', mobile + u"-এর জোড়া খুলবেন?"_s),
            .help = u"tour-operator-money"_s,
            .container = &container,
            .body = body,
            .foot = new DeskFoot({ .sheet = sheet, .main = go }),
            .onSubmit = [this]() { return undo(); },
            .scroll = true,
        });
        frame = owned.get();
        // Being a child of the frame keeps the this held by onSubmit valid for as long as the
        // frame stands, and deletes this object with it.
        setParent(owned.get());
    }

    // To be called once, straight after construction: a second call gives null, and without the
    // first nobody outside owns the frame.
    std::unique_ptr<QWidget> takeFrame() { return std::move(owned); }

private:
    QCoro::Task<> undo()
    {
        const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
        if (!api)
            co_return;
        // Takes away the message of an earlier try before the new request starts.
        error->hide();
        // The frame may be destroyed during the await and takes this object with it, so alive is
        // asked before a member is touched again.
        const Alive alive(this);
        try {
            auto undoing = api->unjoin(joined.id);
            co_await undoing;
        } catch (const std::exception &failure) {
            if (alive) {
                error->setText(errorText(words, failure));
                error->show();
            }
            // The panel stays open after a failure, so the user can read the message and press
            // again.
            co_return;
        }
        if (!alive || !frame)
            co_return;
        closeAfterWrite(container, frame, anchor, tr2(words, u"The join of "_s + mobileWords(joined.mobile) + u" is undone"_s,
                                     mobileWords(joined.mobile) + u"-এর জোড়া খোলা হল"_s));
    }

    ProviderContainer &container;
    QPointer<QWidget> anchor;
    // The language the panel opened in.
    Ctx words;
    AccLedger ledger;
    JoinedLedger joined;
    ErrorLine *error;
    std::unique_ptr<DeskFrame> owned;
    // Still points at the frame after owned has given it away, and turns null when the frame is
    // deleted.
    QPointer<DeskFrame> frame;
};

} // namespace

QCoro::Task<> confirmUnjoin(
    ProviderContainer &container, QWidget *context, const AccLedger &ledger, const JoinedLedger &joined)
{
    // Ledger and joined are copied into the builder, since the caller's objects need not outlast
    // the suspension; the container is held by reference and must outlive the panel.
    const PanelBuilder build = [&container, ledger, joined](QWidget *opener, bool sheet) {
        return (new UnjoinDialog(container, opener, ledger, joined, sheet))->takeFrame();
    };
    co_await showDeskPanel(context, build, unjoinWidth);
}

/*
 * Shows where a hotel's ID photos are kept and lets those who may change it pick the place,
 * connect or cut off Google Drive, and restart a stopped move. Two watched providers fill `hotel`
 * and `storage`, and draw() rebuilds the cards from them and from the flags `busy` and `opened`.
 * The buttons start coroutines that send their write through run(), which lets one action through
 * at a time and then invalidates docsStorageProvider, so the page shows what the service reports
 * and not what was clicked.
 */
#include "docs_settings_page.h"

#include "bytes_words.h"
#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help_alert_dialog.h"
#include "core/help/help_menu_button.h"
#include "core/help/show_help_dialog.h"
#include "core/overlay/overlay.h"
#include "core/platform/open_url.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/number_mark.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/shell/shell_page.h"
#include "guests_state.h"
#include "photos_note.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Compared with the width of the option pair itself, not of the window.
constexpr int sideBySideFrom = 640;
constexpr int cardGap = 14;
constexpr qreal optionRadius = 14;
constexpr qreal barHeight = 8;
// A step's number in a small filled circle.
const NumberMarkLook stepLook { .side = 24, .radius = 12, .fill = &TolloraColors::primary, .ink = &TolloraColors::surface };
const QString storageGuide = u"id-storage"_s;
const QMargins cardPadding { 18, 16, 18, 16 };

// A place other than "drive" reads as Tollora, so "stay" needs no case of its own.
QString placeName(const Ctx &ctx, const QString &place)
{
    return place == u"drive" ? u"Google Drive"_s : tr2(ctx, u"Tollora"_s, u"Tollora"_s);
}

// Installs the layout on `owner`, which must not have one yet. Margins are set to zero here, so a
// caller that wants some sets them afterwards, as driveArea() does.
QVBoxLayout *columnIn(QWidget *owner, int gap)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    return column;
}

QWidget *card(QWidget *content, const QString &key = {})
{
    return new TolloraCard(content, { .padding = cardPadding, .key = key });
}

KitLabel *title(const QString &text) { return new KitLabel(text, 16, QFont::Bold, &TolloraColors::ink); }

// The key becomes the object name; left out, the name stays empty.
KitLabel *smallMuted(const QString &text, const QString &key = {})
{
    auto *label = new KitLabel(text, 12.5, QFont::Normal, &TolloraColors::muted);
    label->setObjectName(key);
    return label;
}

// One place the photos may go: tinted with a primary border and a check when it is the one.
class PlaceOption final : public QWidget {
public:
    // `under` may be null; otherwise the layout makes it a child of this option, which then owns
    // it.
    PlaceOption(const QString &key, bool chosen, const QString &name, const QString &about, QWidget *under)
        : chosen(chosen)
    {
        setObjectName(key);
        setAccessibleName(name);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(16, 14, 16, 14);
        column->setSpacing(6);
        auto *head = new QHBoxLayout;
        head->addWidget(new KitLabel(name, 14.5, QFont::Bold, &TolloraColors::ink), 1);
        // Keeps a long name clear of the check that paintEvent() draws over the same corner. The
        // check starts 36 from the right edge, and the margin of 16 plus these 24 end the name at
        // 40.
        head->addSpacing(chosen ? 24 : 0);
        column->addLayout(head);
        column->addWidget(new KitLabel(about, 12.5, QFont::Normal, &TolloraColors::muted));
        if (under)
            column->addWidget(under);
        // Takes up the spare height, so the text stays at the top when the option beside it is
        // taller.
        column->addStretch(1);
    }

    bool isChosen() const { return chosen; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal border = chosen ? 2 : 1;
        // A pen is centred on its outline, so the box is drawn in by half the border, 1 when
        // chosen and 0.5 when not. Without this the outer half of the line would fall outside the
        // widget and be cut off.
        const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
        painter.setPen(QPen(chosen ? c.primary : c.line, border));
        painter.setBrush(chosen ? c.blueSoft : c.surface);
        painter.drawRoundedRect(box, optionRadius, optionRadius);
        if (chosen)
            Icon::paint(painter, QRectF(width() - 16 - 20, 14, 20, 20), u"check_circle"_s, c.primary, 20);
    }

private:
    bool chosen;
};

// The two options side by side when the card is wide enough, else one above the other.
class OptionPair final : public QWidget {
public:
    // Starts side by side; the width is not settled yet, so resizeEvent() makes the real choice.
    // The equal stretch gives both options the same share of the row.
    OptionPair(QWidget *first, QWidget *second)
        : row(new QBoxLayout(QBoxLayout::LeftToRight, this))
    {
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        row->addWidget(first, 1);
        row->addWidget(second, 1);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // At 640 the options stand side by side, at 639 one above the other.
        const auto direction = width() >= sideBySideFrom ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (row->direction() != direction)
            row->setDirection(direction);
    }

private:
    QBoxLayout *row;
};

// How far the move has come, full when there is nothing to move.
class MoveBar final : public QWidget {
public:
    // `share` runs from 0 to 1 and is not checked here; moveCard() clamps it before the call. A
    // share of 0.374 is read out as "37 %".
    MoveBar(double share, bool failed)
        : share(share)
        , failed(failed)
    {
        setObjectName(u"ds-move-bar"_s);
        setFixedHeight(int(barHeight));
        setAccessibleName(QString::number(qRound(share * 100)) + u" %"_s);
    }

    double filled() const { return share; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.fill);
        const QRectF whole(rect());
        painter.drawRoundedRect(whole, barHeight / 2, barHeight / 2);
        painter.setBrush(failed ? c.danger : c.primary);
        // Painted over the full-width track from the left: a share of 0.25 on a bar 400 wide fills
        // 100.
        painter.drawRoundedRect(QRectF(0, 0, whole.width() * share, whole.height()), barHeight / 2, barHeight / 2);
    }

private:
    double share;
    bool failed;
};


// The two languages put the numbers in opposite order, moved first in English and total first in
// Bangla, so each sentence is built whole.
QString movedOfTotal(const Ctx &ctx, const StorageMove &move)
{
    const QString moved = L10nX::n(ctx, double(move.moved));
    const QString total = L10nX::n(ctx, double(move.total));
    return tr2(ctx, moved + u" of "_s + total, total + u"টার মধ্যে "_s + moved + u"টা"_s);
}

QString moveTitle(const Ctx &ctx, const StorageMove &move)
{
    const QString total = L10nX::n(ctx, double(move.total));
    const QString place = placeName(ctx, move.to);
    // The `done` flag decides the wording, not a comparison of moved with total.
    if (move.done)
        return tr2(ctx, u"Moved: all "_s + total + u" photos are on "_s + place + u"."_s,
            u"সরানো হলো: সব "_s + total + u"টা ছবি "_s + place + u"-এ আছে।"_s);
    return tr2(ctx, u"Moving "_s + total + u" photos to "_s + place, total + u"টা ছবি "_s + place + u"-এ সরানো হচ্ছে"_s);
}

// The days left are told in any case; the count of waiting photos follows as a second sentence
// from one photo up, so nobody reads that 0 photos are waiting.
QString downWords(const Ctx &ctx, const StorageInfo &state)
{
    const QString days = L10nX::n(ctx, double(state.waitDaysLeft));
    QString text = tr2(ctx, u"Google Drive is cut off. New photos wait on Tollora for "_s + days + u" days."_s,
        u"Google Drive বিচ্ছিন্ন। নতুন ছবি "_s + days + u" দিন Tollora-য় অপেক্ষা করবে।"_s);
    if (state.waiting >= 1) {
        const QString waiting = L10nX::n(ctx, double(state.waiting));
        text += u" "_s
            + tr2(ctx, waiting + u" photos waiting on Tollora · "_s + days + u" days left to connect again"_s,
                waiting + u"টা ছবি Tollora-এ অপেক্ষায় · আবার যুক্ত করতে "_s + days + u" দিন বাকি"_s);
    }
    return text;
}

} // namespace

// The header is built once and sits outside `body`, so it outlives the redraws that clear the
// cards. Both watchers store the new value before they ask for a draw, because draw() reads the
// members and not the providers.
DocsSettingsPage::DocsSettingsPage(
    ProviderContainer &container, std::function<void()> back, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , header(new PageHeader({ .onBack = std::move(back), .help = storageGuide, .helpButton = headerHelp(container) }))
{
    setObjectName(u"DocsSettingsPage"_s);
    auto *content = new QWidget;
    body = columnIn(content, cardGap);
    auto *page = new ShellPage(
        new RiseIn(header, 0), content, [this] { return refresh(); }, maxWidth);
    columnIn(this, 0)->addWidget(page);
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        requestDraw();
    });
    container.watch(docsStorageProvider, this, [this](const AsyncValue<StorageInfo> &value) {
        storage = value;
        requestDraw();
    });
    // Fills the members without drawing: `placed` is still false here, and the first draw comes
    // from event().
    hotel = container.read(currentHotelProvider);
    storage = container.read(docsStorageProvider);
}

// The base class handles the event first. Once contextArrived() says yes, `placed` opens the way
// for draw(), which needs Ctx::of(this); a later arrival draws again, so the texts and colours
// follow the new context.
bool DocsSettingsPage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        placed = true;
        draw();
    }
    return handled;
}

// Handed to ShellPage as its refresh action. Dropping the old reading comes first; the task then
// lasts until the new one has settled, so whoever awaits it sees the end of the reload.
QCoro::Task<> DocsSettingsPage::refresh()
{
    container.invalidate(docsStorageProvider);
    auto reading = settledValue(container, docsStorageProvider);
    co_await reading;
}

// The path for provider changes. run() and event() call draw() directly, as they need the new look
// at once.
void DocsSettingsPage::requestDraw()
{
    drawSoon.ask();
}

// Builds the cards anew from the members, so it can be called at any time and in any state. Before
// the context has arrived it does nothing, and event() makes up for the skipped call.
void DocsSettingsPage::draw()
{
    if (!placed)
        return;
    const Ctx &ctx = Ctx::of(this);
    header->setTitle(tr2(ctx, u"Guest documents"_s, u"অতিথির ডকুমেন্ট"_s));
    header->setEyebrow(hotel ? hotel->name() : QString());
    clearLayout(body);
    // The value is asked for first, so the error box and the loader appear just when there is none
    // to show. The box's retry invalidates the provider, and the watcher brings the outcome back
    // here.
    if (!storage.hasValue()) {
        auto *waiting = new QWidget;
        QVBoxLayout *column = columnIn(waiting, 0);
        if (storage.hasError()) {
            auto *failure = new ErrorBox(
                errorText(ctx, storage.errorText()), [this] { container.invalidate(docsStorageProvider); });
            failure->setObjectName(u"ds-error"_s);
            column->addWidget(failure);
        } else {
            column->addWidget(new BrandLoader(48), 0, Qt::AlignCenter);
        }
        body->addWidget(card(waiting));
        body->addStretch(1);
        return;
    }
    const StorageInfo &state = storage.value();
    // An account means the connecting is over. Clearing the flag here keeps the "Google's page
    // opened" hint from coming back after a later disconnect.
    if (!state.driveAccount.isEmpty())
        opened = false;
    body->addWidget(storageCard(ctx, state));
    if (state.move)
        body->addWidget(moveCard(ctx, *state.move));
    body->addWidget(photosCard(ctx, state));
    body->addWidget(howToCard(ctx));
    body->addStretch(1);
}

// Reads `busy` at the time of building, and nothing updates the control afterwards; that is why
// run() draws both after setting the flag and after clearing it. Returns the control it was given,
// so calls can be nested.
QWidget *DocsSettingsPage::button(QWidget *control, const QString &key)
{
    control->setObjectName(key);
    control->setEnabled(!busy);
    return control;
}

QWidget *DocsSettingsPage::storageCard(const Ctx &ctx, const StorageInfo &state)
{
    auto *content = new QWidget;
    QVBoxLayout *column = columnIn(content, 12);
    column->addWidget(title(tr2(ctx, u"Where the ID photos are kept"_s, u"আইডির ছবি কোথায় থাকে"_s)));
    // Stays null unless the user may change the place and the photos are on Drive; PlaceOption
    // then leaves the slot out.
    QWidget *keepHere = nullptr;
    if (state.canChange && state.onDrive()) {
        auto *host = new QWidget;
        auto *line = new QHBoxLayout(host);
        line->setContentsMargins(0, 4, 0, 0);
        line->addWidget(button(new SmallButton(
                                   tr2(ctx, u"Keep them on Tollora"_s, u"Tollora-তেই রাখুন"_s),
                                   [this] { choosePlace(u"stay"_s); }, u"cloud_done"_s),
            u"ds-use-stay"_s));
        line->addStretch(1);
        keepHere = host;
    }
    // Both options take their state from onDrive(), one negated, so exactly one of them is marked
    // as chosen.
    auto *stay = new PlaceOption(u"ds-stay"_s, !state.onDrive(), tr2(ctx, u"On Tollora"_s, u"Tollora-তে"_s),
        tr2(ctx, u"Locked files, backed up every night."_s, u"তালাবন্ধ ফাইল, প্রতি রাতে ব্যাকআপ হয়।"_s), keepHere);
    auto *drive = new PlaceOption(u"ds-drive"_s, state.onDrive(),
        tr2(ctx, u"Our own Google Drive"_s, u"আমাদের নিজের Google Drive"_s),
        tr2(ctx, u"In a hidden folder, locked: only Tollora opens them. Not in Tollora’s backups."_s,
            u"একটা লুকোনো ফোল্ডারে, তালাবন্ধ: শুধু Tollora খুলতে পারে। Tollora-র ব্যাকআপে থাকে না।"_s),
        state.canChange ? driveArea(ctx, state) : nullptr);
    column->addWidget(new OptionPair(stay, drive));
    if (state.driveDown) {
        // The strip is shown to those who may not change the storage too, but then without the
        // button.
        QWidget *again = nullptr;
        if (state.canChange)
            again = button(new SmallButton(tr2(ctx, u"Connect again"_s, u"আবার যুক্ত করুন"_s), [this] { connectDrive(); }),
                u"ds-connect-again"_s);
        auto *strip = new WarnStrip(downWords(ctx, state).toHtmlEscaped(), u"cloud_off"_s, again);
        strip->setObjectName(u"ds-down"_s);
        column->addWidget(strip);
    }
    if (!state.canChange)
        column->addWidget(smallMuted(tr2(ctx, u"Only the owner or an admin changes where ID photos are kept."_s,
                                         u"আইডির ছবি কোথায় থাকবে তা শুধু মালিক বা অ্যাডমিন বদলাতে পারেন।"_s),
            u"ds-owner-only"_s));
    return card(content, u"ds-storage"_s);
}

// Covers three cases in turn: Drive not set up on the server gives a note and no buttons; a
// connected account gives its name and what can be done with it; no account gives the connect
// button. storageCard() calls this just for users who may change the place.
QWidget *DocsSettingsPage::driveArea(const Ctx &ctx, const StorageInfo &state)
{
    auto *area = new QWidget;
    QVBoxLayout *column = columnIn(area, 8);
    column->setContentsMargins(0, 4, 0, 0);
    if (!state.driveReady) {
        column->addWidget(smallMuted(tr2(ctx, u"Google Drive is not set up on this server yet. Ask Vantrel."_s,
                                         u"এই সার্ভারে Google Drive এখনও সেট-আপ হয়নি। Vantrel-কে বলুন।"_s),
            u"ds-not-ready"_s));
        return area;
    }
    // Made after the early return above, since until it is added to the column this widget has no
    // parent to delete it.
    auto *buttons = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, 8, buttons);
    row->setContentsMargins(0, 0, 0, 0);
    if (!state.driveAccount.isEmpty()) {
        auto *account = new KitLabel(
            tr2(ctx, u"Connected · "_s, u"যুক্ত · "_s) + state.driveAccount, 13, QFont::DemiBold, &TolloraColors::ok);
        account->setObjectName(u"ds-account"_s);
        column->addWidget(account);
        // Left out when the photos are on Drive already, as there would be nothing to choose.
        if (!state.onDrive())
            row->addWidget(button(new SmallButton(
                                      tr2(ctx, u"Keep them on this Drive"_s, u"এই Drive-এ রাখুন"_s),
                                      [this] { choosePlace(u"drive"_s); }, u"add_to_drive"_s),
                u"ds-use-drive"_s));
        // Takes the same path as a first connection; the account is picked on the page that opens.
        row->addWidget(
            button(new SmallButton(
                       tr2(ctx, u"Another Gmail"_s, u"অন্য Gmail"_s), [this] { connectDrive(); }, u"swap_horiz"_s),
                u"ds-change"_s));
        row->addWidget(button(
            new SmallButton(
                tr2(ctx, u"Disconnect"_s, u"বিচ্ছিন্ন করুন"_s), [this] { disconnectDrive(); }, u"logout"_s, {}, true),
            u"ds-disconnect"_s));
        column->addWidget(buttons);
        return area;
    }
    row->addWidget(button(new GoButton(tr2(ctx, u"Connect Google Drive"_s, u"Google Drive যুক্ত করুন"_s),
                              [this] { connectDrive(); }, { .icon = u"add_link"_s, .tone = GoTone::primary }),
        u"ds-connect"_s));
    // Set by connectDrive() once the browser has opened, and cleared by draw() when an account
    // shows up.
    if (opened)
        row->addWidget(
            smallMuted(tr2(ctx, u"Google’s page opened. Pick a Gmail and press Allow; this page changes by itself."_s,
                           u"Google-এর পাতা খুলেছে। একটা Gmail বেছে Allow চাপুন; এই পাতা নিজে থেকেই বদলে যাবে।"_s),
                u"ds-opened"_s));
    column->addWidget(buttons);
    return area;
}

// A move is in one of three states here: running, with the note that work goes on; failed, with
// the reason and perhaps a retry; or done, with neither.
QWidget *DocsSettingsPage::moveCard(const Ctx &ctx, const StorageMove &move)
{
    auto *content = new QWidget;
    QVBoxLayout *column = columnIn(content, 10);
    auto *head = title(moveTitle(ctx, move));
    head->setObjectName(u"ds-move-title"_s);
    column->addWidget(head);
    // A total of 0 would divide by zero, and with nothing to move the bar counts as full.
    // Otherwise 30 of 120 gives 0.25, and a count that ran past the total, such as 125 of 120, is
    // held at 1.
    const double share = move.total > 0 ? std::clamp(double(move.moved) / double(move.total), 0.0, 1.0) : 1.0;
    column->addWidget(new MoveBar(share, move.failed));
    auto *count = smallMuted(movedOfTotal(ctx, move), u"ds-move-count"_s);
    column->addWidget(count);
    if (!move.done && !move.failed)
        column->addWidget(smallMuted(tr2(ctx,
            u"Work goes on: new photos go to the new place at once; each old copy is deleted only after its new copy is checked."_s,
            u"কাজ চলতে থাকে: নতুন ছবি সঙ্গে সঙ্গে নতুন জায়গায় যায়; প্রতিটা পুরোনো কপি মোছা হয় নতুন কপি মিলিয়ে দেখার পরেই।"_s)));
    if (move.failed) {
        auto *stopped = new KitLabel(tr2(ctx, u"The move stopped: "_s + move.error + u" Nothing old was deleted."_s,
                                         u"সরানো থেমে গেছে: "_s + move.error + u" পুরোনো কিছুই মোছা হয়নি।"_s),
            13, QFont::Medium, &TolloraColors::danger);
        stopped->setObjectName(u"ds-move-stopped"_s);
        column->addWidget(stopped);
        // Reading the value without a check is fine because draw() gets this far just when
        // `storage` has one.
        if (storage.value().canChange) {
            auto *line = new QHBoxLayout;
            line->addWidget(
                button(new SmallButton(
                           tr2(ctx, u"Try again"_s, u"আবার চেষ্টা করুন"_s), [this] { moveAgain(); }, u"refresh"_s),
                    u"ds-move-again"_s));
            line->addStretch(1);
            column->addLayout(line);
        }
    }
    return card(content, u"ds-move"_s);
}

QWidget *DocsSettingsPage::photosCard(const Ctx &ctx, const StorageInfo &state)
{
    auto *content = new QWidget;
    QVBoxLayout *column = columnIn(content, 10);
    column->addWidget(title(tr2(ctx, u"This hotel’s ID photos"_s, u"এই হোটেলের আইডির ছবি"_s)));
    const QString files = L10nX::n(ctx, double(state.files));
    const QString size = bytesWords(ctx, state.photos.usedBytes);
    auto *line
        = new KitLabel(tr2(ctx, files + u" photo files · "_s + size + u" on Tollora · kept a year after check-out"_s,
                           files + u"টা ছবির ফাইল · Tollora-এ "_s + size + u" · চেক-আউটের এক বছর পর্যন্ত"_s),
            13.5, QFont::Normal, &TolloraColors::ink);
    line->setObjectName(u"ds-use-line"_s);
    column->addWidget(line);
    // The note may be null, in which case the card ends with the line above. While no hotel is
    // known, the user counts as neither owner nor admin.
    if (QWidget *note = photosNote(ctx, state.photos, hotel && hotel->isOwnerOrAdmin()))
        column->addWidget(note);
    return card(content, u"ds-use"_s);
}

QWidget *DocsSettingsPage::howToCard(const Ctx &ctx)
{
    auto *content = new QWidget;
    QVBoxLayout *column = columnIn(content, 10);
    column->addWidget(title(tr2(ctx, u"How the Drive is connected"_s, u"Drive কীভাবে যুক্ত হয়"_s)));
    // Pairs of English and Bangla; tr2() picks one by the context. The order is the order of the
    // steps, since the number comes from the position.
    const QList<std::pair<QString, QString>> steps {
        { u"Press Connect Google Drive here."_s, u"এখানে Google Drive যুক্ত করুন চাপুন।"_s },
        { u"Google’s page opens: pick any Gmail, the owner’s or the hotel’s."_s,
            u"Google-এর পাতা খুলবে: যেকোনো Gmail বাছুন, মালিকের বা হোটেলের।"_s },
        { u"Google asks once: press Allow. Tollora sees only its own hidden folder."_s,
            u"Google একবার জিজ্ঞেস করবে: Allow চাপুন। Tollora শুধু নিজের লুকোনো ফোল্ডারটাই দেখে।"_s },
        { u"Back in Tollora: connected; the photos move there by themselves."_s,
            u"Tollora-তে ফিরে: যুক্ত হয়ে গেছে; ছবি নিজে থেকেই সেখানে চলে যায়।"_s },
    };
    for (int i = 0; i < steps.size(); ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        // Aligned to the top, so the number stays beside the first line when the step's text
        // wraps.
        row->addWidget(new NumberMark(L10nX::n(ctx, double(i + 1)), stepLook), 0, Qt::AlignTop);
        row->addWidget(
            new KitLabel(tr2(ctx, steps[i].first, steps[i].second), 13.5, QFont::Normal, &TolloraColors::ink), 1);
        column->addLayout(row);
    }
    column->addWidget(smallMuted(whoSeesIdPhotos(ctx)));
    return card(content, u"ds-how"_s);
}

// Runs one write with the buttons off. Gives false when another action is under way or this one
// failed, and true when it went through, even if the page has gone meanwhile; callers must check
// for the page themselves before they touch it. `action` is taken by value for a reason: a
// coroutine lambda reads its captures from the function object, which here lives in this task's
// frame until the action has ended.
QCoro::Task<bool> DocsSettingsPage::run(std::function<QCoro::Task<>()> action)
{
    if (busy)
        co_return false;
    // Set before the first wait, so a second click finds it and is turned away above. The draw
    // after it shows the buttons disabled.
    busy = true;
    draw();
    const Alive alive(this);
    bool done = false;
    try {
        auto running = action();
        co_await running;
        // The page, and the hotel's state it reads, may have gone while the write ran.
        if (!alive)
            co_return true;
        // The action's result is not written into `storage`; the provider reads the state again
        // and the watcher delivers it. After a failure this is skipped and the last known state
        // stays on show.
        container.invalidate(docsStorageProvider);
        done = true;
    } catch (const std::exception &e) {
        // A failure is told just while the page is there to carry the toast; without the page it
        // ends here and the caller gets false.
        if (alive)
            Toast::show(this, errorText(Ctx::of(this), e), true);
    }
    if (!alive)
        co_return done;
    // Cleared before the draw, because button() reads it while the controls are being built. The
    // check above must come first, as both lines touch the page.
    busy = false;
    draw();
    co_return done;
}

// `place` is a copy, so it outlives the click that started the task. Without an API the task ends
// with no message.
QCoro::Task<> DocsSettingsPage::choosePlace(QString place)
{
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return;
    const Alive alive(this);
    // The lambda holds its own share of the API, so the write can finish even if the page or the
    // provider lets go of it.
    auto running = run([api, place]() -> QCoro::Task<> {
        auto setting = api->setPlace(place);
        co_await setting;
    });
    // The wait comes first and `alive` is read after it, which matters because run() also gives
    // true when the page went away during the write.
    if (co_await running && alive)
        Toast::show(this,
            tr2(Ctx::of(this), u"Changed. The photos move by themselves."_s,
                u"বদলানো হলো। ছবি নিজে থেকেই সরে যাবে।"_s));
}

// Ends once the browser has been asked to open, not when Drive is connected. The account appears
// when a later reading of docsStorageProvider brings it.
QCoro::Task<> DocsSettingsPage::connectDrive()
{
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return;
    // The lambda writes to the page after two waits, so it needs a pointer that turns null when
    // the page is deleted; the container is captured by itself so that opening the address does
    // not go through the page.
    const QPointer<DocsSettingsPage> self(this);
    auto running = run([api, self, &container = container]() -> QCoro::Task<> {
        auto asking = api->connectUrl();
        const QUrl address(co_await asking);
        // Only a secure address the service gave is handed to the browser.
        bool browser = false;
        // An http address, or one without a host, leaves `browser` false, and then no hint about
        // an opened page is shown.
        if (address.isValid() && address.scheme() == u"https" && !address.host().isEmpty()) {
            auto opening = openUrl(container, address);
            browser = co_await opening;
        }
        // Set inside the action, so it is in place when run() draws for the last time and the hint
        // appears with that draw.
        if (self)
            self->opened = browser;
    });
    co_await running;
}

QCoro::Task<> DocsSettingsPage::disconnectDrive()
{
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    // run() would refuse a second action anyway, but asking here too keeps the question from
    // opening for an answer that could not be carried out.
    if (!api || busy)
        co_return;
    const Ctx ctx = Ctx::of(this);
    // Both buttons close the dialog through this label, which therefore has to exist before them.
    auto *content = new KitLabel(
        tr2(ctx, u"The photos come back to Tollora first; then Tollora’s access to this Drive is taken away."_s,
            u"ছবি আগে Tollora-তে ফিরে আসবে; তারপর এই Drive-এ Tollora-র অনুমতি তুলে নেওয়া হবে।"_s),
        14, QFont::Normal, &TolloraColors::ink);
    auto *cancel = new SmallButton(tr2(ctx, u"Cancel"_s, u"বাতিল"_s), [content] { Overlay::close(content, false); });
    cancel->setObjectName(u"ds-disconnect-no"_s);
    auto *yes = new GoButton(tr2(ctx, u"Disconnect"_s, u"বিচ্ছিন্ন করুন"_s), [content] { Overlay::close(content, true); },
        { .tone = GoTone::accent });
    yes->setObjectName(u"ds-disconnect-yes"_s);
    auto dialog = std::make_unique<HelpAlertDialog>(container,
        HelpAlertParts { .slug = storageGuide,
            .title = new KitLabel(tr2(ctx, u"Disconnect"_s, u"বিচ্ছিন্ন করুন"_s), 18, QFont::Bold, &TolloraColors::ink),
            .content = content,
            .actions = { cancel, yes } });
    const Alive alive(this);
    auto asking = showHelpDialog(this, std::move(dialog));
    const std::optional<QVariant> answer = co_await asking;
    // A dialog closed without an answer counts as a no. The page is checked first, since it may
    // have gone while the question was open.
    if (!alive || !answer || !answer->toBool())
        co_return;
    auto running = run([api]() -> QCoro::Task<> {
        auto cutting = api->disconnect();
        co_await cutting;
    });
    co_await running;
}

// Asks the service to take up the stopped move. The new state comes through the reload in run(),
// and a failure shows as its toast, so the result is not looked at here.
QCoro::Task<> DocsSettingsPage::moveAgain()
{
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return;
    auto running = run([api]() -> QCoro::Task<> {
        auto moving = api->moveAgain();
        co_await moving;
    });
    co_await running;
}

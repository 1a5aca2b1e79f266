// The two-step panel that joins one party ledger into another: the pick of the ledger that joins
// (the statement's look-alikes while nothing is typed, else the service's search), then what
// moves and what the books will record, and the join itself.

#include "party_views.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/state/next_turn.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/number_mark.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/kept_controls.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/accounts_words.h"
#include "party_rows.h"
#include "party_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Runs the joining of one party's ledger into another as a panel with two steps drawn in the same
// frame. The pick step sets the candidate, and moving on starts a watch on the service's preview
// for that pair of ledgers; the confirm step words the preview and offers the join once it has
// arrived without an error. Changes of state end in requestDraw(), and drawNow() refills the body
// and resets the shared head, foot and button for the step. A press or Enter goes through
// submit(), which moves to the next step or performs the join. After the write the panel closes
// with a toast.
constexpr int joinWidth = 760;
constexpr int joinGap = 14;
const QString joinGuide = u"tour-operator-money"_s;
// The radius is half the side, which makes the mark a circle.
const NumberMarkLook pointMark { .side = 22, .radius = 11, .fill = &TolloraColors::blueSoft,
    .ink = &TolloraColors::blueInk, .text = TextLook { .size = 12, .weight = QFont::Bold } };
const TextLook pointLook { .size = 13.5, .lineHeight = 1.4 };
const TextLook sideLabelLook { .size = 11.5, .weight = QFont::Bold, .letterSpacing = 0.8 };
const TextLook sideNameLook { .size = 15, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook sideLineLook { .size = 12.5, .lineHeight = 1.35 };

// One side of the join: "Joins" or "Stays" over the ledger's name and its balance.
class JoinSide final : public QWidget {
public:
    JoinSide(const QString &label, const QString &name, const QString &line, bool stays)
        : stays(stays)
    {
        QVBoxLayout *column = columnOf(this, 3, { 14, 12, 14, 12 });
        column->addWidget(new TextBlock(label.toUpper(), sideLabelLook, &TolloraColors::muted));
        column->addWidget(new TextBlock(name, sideNameLook, &TolloraColors::ink));
        column->addWidget(new TextBlock(line, sideLineLook, &TolloraColors::muted));
        // The two sides share a row when wide, so the shorter one is stretched; this keeps its
        // text at the top.
        column->addStretch(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Gives assistive tools the whole side as one phrase, with the label in its normal case,
        // not the capitals drawn above.
        setAccessibleName(label + u", "_s + name + u", "_s + line);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The side that stays has the heavier border in the primary colour. The rectangle is inset
        // by half the pen, 0.9 for 1.8, so that the stroke is not cut off at the widget's edge.
        const qreal border = stays ? 1.8 : 1;
        painter.setPen(QPen(stays ? c.primary : c.line, border));
        painter.setBrush(c.surface);
        painter.drawRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), 12, 12);
    }

private:
    bool stays;
};

class ArrowMark final : public QWidget {
public:
    explicit ArrowMark(bool down)
        : down(down)
    {
        // The longer edge lies across the arrow's direction: 28 wide by 24 high when it points
        // down between stacked sides, the reverse between sides in a row.
        setFixedSize(down ? QSize(28, 24) : QSize(24, 28));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        Icon::paint(painter, QRectF(rect()), down ? u"arrow_downward"_s : u"arrow_forward"_s,
            Ctx::of(this).colors.muted, 20);
    }

private:
    bool down;
};

QWidget *numberedPoint(const Ctx &ctx, int number, const QString &text)
{
    auto *point = new QWidget;
    QHBoxLayout *row = rowOf(point, 10);
    // Aligned to the top so the number stays beside the first line when the text wraps.
    row->addWidget(new NumberMark(L10nX::n(ctx, number), pointMark), 0, Qt::AlignTop);
    row->addWidget(new TextBlock(text, pointLook, &TolloraColors::ink), 1);
    return point;
}

// One object serves both steps. The step shown follows from `confirm` and `picked`, so a handler
// changes those and asks for a draw instead of touching the widgets itself.
class JoinDialog final : public PartyDialog {
public:
    JoinDialog(ProviderContainer &container, QWidget *opener, AccLedger ledger, AccStatement statement,
        std::optional<PartyCandidate> pick, bool sheet)
        : PartyDialog(container, opener)
        , ledger(std::move(ledger))
        , statement(std::move(statement))
        , started(std::move(pick))
        , picked(started)
        , confirm(started.has_value())
        , sheet(sheet)
    {
        // The button and foot exist before the frame is made, because the foot takes the button
        // and the frame takes the foot.
        goButton = new GoButton({}, {}, { .icon = u"arrow_forward"_s, .tone = GoTone::primary });
        foot = new DeskFoot({ .sheet = sheet, .main = goButton });
        makeFrame({ .sheet = sheet,
            .title = this->ledger.name,
            .help = joinGuide,
            .foot = foot,
            .onSubmit = [this]() { return submit(); } });
        // A change between sheet and panel only redraws: the pick, the step and the preview are
        // kept, and confirmStep() stacks or lines up the two sides by the new value.
        frame->onReshaped([this](bool nowSheet) {
            this->sheet = nowSheet;
            requestDraw();
        });
        // A dialog opened with a candidate skips the pick step, and with it the submit() that
        // would otherwise start the preview.
        if (confirm)
            watchPreview();
    }

private:
    // Both are needed, since drawNow() and submit() dereference `picked` on the strength of this
    // answer.
    bool confirmShown() const { return confirm && picked; }
    // A look-alike handed in by its card opens on the confirm step for good.
    bool backOffered() const { return !(started && started->why && !statement.lookAlikes.isEmpty()); }
    QString stayMobile() const { return mobileWords(ledger.mobile); }

    void drawNow() override
    {
        if (!frame)
            return;
        // Held across the refill, so that focus survives the replacement of the body's widgets.
        KeptFocus held(frame);
        const Ctx &ctx = this->ctx();
        QList<QWidget *> views;
        if (confirmShown()) {
            frame->setHead(tr2(ctx, u"Join into "_s + ledger.name + u'?', ledger.name + u"-এ জুড়বেন?"_s),
                tr2(ctx, u"One ledger for one party"_s, u"এক পার্টির এক খাতা"_s),
                backOffered() ? std::function<void()>([this] { back(); }) : std::function<void()>());
            foot->setKeyHint(tr2(ctx, u"Enter joins · Esc closes"_s, u"Enter চাপলে জোড়া · Esc চাপলে বন্ধ"_s));
            views = confirmStep(*picked);
        } else {
            frame->setHead(tr2(ctx, u"Join a ledger into "_s + ledger.name, ledger.name + u"-এ একটা খাতা জুড়ুন"_s),
                stayMobile() + u" · "_s + owesWords(ctx, statement.closing), {});
            // The foot is shared by both steps, so the hint about Enter joining has to be cleared
            // after a return from the confirm step.
            foot->setKeyHint({});
            views = pickStep();
        }
        keep->refill(bodyColumn, views);
        bodyColumn->addStretch(1);
        keep->showPlaced();
    }

    // The pick and its preview stay. Going on again with the same candidate finds the same key in
    // watchPreview() and uses the preview already watched. The error belonged to the attempt that
    // was left, so it goes.
    void back()
    {
        confirm = false;
        error.clear();
        requestDraw();
    }

    QWidget *candidateRow(const PartyCandidate &candidate, std::optional<PartyRowTag> tag)
    {
        const Ctx &ctx = this->ctx();
        return new PartyRadioRow(u"join-pick-"_s + candidate.id, candidate.name,
            mobileWords(candidate.mobile) + u" · "_s + owesWords(ctx, candidate.balance),
            picked && picked->id == candidate.id, std::move(tag), [this, candidate] {
                picked = candidate;
                requestDraw();
            });
    }

    QList<QWidget *> pickStep()
    {
        const Ctx &ctx = this->ctx();
        // Both steps use this one button, so each has to set its name, label, look and handler;
        // anything left out would linger from the other step.
        goButton->setObjectName(u"join-next"_s);
        goButton->setLabel(tr2(ctx, u"Next"_s, u"পরের ধাপ"_s));
        goButton->setLook(u"arrow_forward"_s, GoTone::primary);
        // Without a pick the button gets no handler. With one it goes through the frame, the same
        // route as Enter, so both end in submit().
        goButton->setOnPressed(picked ? std::function<void()>([this] { frame->submit(); }) : std::function<void()>());
        QList<QWidget *> views { search.input(*keep, ctx, u"join-search"_s, !sheet) };
        const QString q = search.text();
        // Look-alikes give way as soon as one character is typed, even though the search itself
        // waits for two.
        if (q.isEmpty() && !statement.lookAlikes.isEmpty()) {
            views << new SectionLabel(tr2(ctx, u"Looks like the same party"_s, u"একই পার্টি মনে হচ্ছে"_s));
            QList<QWidget *> rows;
            for (const LookAlike &alike : statement.lookAlikes)
                rows << candidateRow(PartyCandidate::of(alike), PartyRowTag { sameWords(ctx, alike.why), Tone::Orange });
            views << partyBox(rows);
        }
        views << new SectionLabel(tr2(ctx, u"Guests and tour operators"_s, u"অতিথি ও ট্যুর অপারেটর"_s));
        // The length counts UTF-16 units, so a Bangla consonant with a vowel sign already makes
        // two and starts the search. With an empty field this hint stands below the look-alikes,
        // if there are some.
        if (q.size() < 2) {
            views << partyQuiet(tr2(ctx, u"Type a name or a number to find their ledger."_s,
                                   u"খাতা খুঁজতে নাম বা নম্বর লিখুন।"_s),
                u"join-type-more"_s);
            return views;
        }
        // The open ledger's id goes along with the search, and the rows found carry no tag, unlike
        // look-alikes.
        views << search.answer(ctx, u"join"_s, ledger.id,
            [this](const AccLedger &one) { return candidateRow(PartyCandidate::of(one), std::nullopt); });
        return views;
    }

    static QString sameWords(const Ctx &ctx, const QString &why)
    {
        // Reasons other than "gstin" are worded as the same name.
        return why == u"gstin"_s ? tr2(ctx, u"same GSTIN"_s, u"একই GSTIN"_s) : tr2(ctx, u"same name"_s, u"একই নাম"_s);
    }

    // Makes sure the preview belongs to the ledger now picked. It is called wherever the confirm
    // step is entered, and does nothing when that pair is already watched.
    void watchPreview()
    {
        if (!picked)
            return;
        const JoinKey key { ledger.id, picked->id };
        if (previewKey == key)
            return;
        previewKey = key;
        // Reset before the new watch begins, so the figures of an earlier candidate can neither be
        // shown nor confirmed for this one, and a value delivered while the watch is being set up
        // is not overwritten.
        preview = AsyncValue<JoinPreview>::loading();
        previewWatch = container.watch(joinPreviewProvider(key), this, [this](const AsyncValue<JoinPreview> &value) {
            preview = value;
            requestDraw();
        });
    }

    QList<QWidget *> confirmStep(const PartyCandidate &joins)
    {
        const Ctx &ctx = this->ctx();
        goButton->setObjectName(u"join-go"_s);
        goButton->setLook(u"link"_s, GoTone::create);
        // A preview can arrive and still carry an error, such as a reason the join is refused; it
        // is then drawn in full, but the button gets no handler.
        const bool ready = preview.hasValue() && !preview.value().error;
        // Zero until the preview is there, so the button reads plain "Join" meanwhile. The sign
        // only tells the direction: 200 and -200 both read as a move of 200.
        const double moves = preview.hasValue() ? preview.value().moves : 0;
        goButton->setLabel(moves == 0 ? tr2(ctx, u"Join"_s, u"জুড়ুন"_s)
                                      : tr2(ctx, u"Join · move "_s + AccWordsX::rupees2(ctx, std::abs(moves)),
                                          u"জুড়ুন · "_s + AccWordsX::rupees2(ctx, std::abs(moves)) + u" সরান"_s));
        goButton->setOnPressed(ready ? std::function<void()>([this] { frame->submit(); }) : std::function<void()>());
        // Comes after the button is set up, so that while loading or after a failed read it is
        // already without a handler.
        if (!preview.hasValue()) {
            if (preview.hasError())
                return { new ErrorBox(preview.errorText(), [this] {
                    // The key is left as it was, so the existing watch receives the fresh answer
                    // and no new one is needed.
                    container.invalidate(joinPreviewProvider);
                    requestDraw();
                }) };
            auto *loading = new QWidget;
            loading->setFixedHeight(280);
            columnOf(loading)->addWidget(new BrandLoader(60), 0, Qt::AlignCenter);
            return { loading };
        }
        const JoinPreview &p = preview.value();
        const QString joinMobile = mobileWords(joins.mobile);
        const QString journal = journalWords(ctx, p.nextJournal);
        QList<QWidget *> views;
        // The failure of the user's last attempt goes before the preview's own error; only one is
        // shown.
        const QString shownError = !error.isEmpty() ? error : p.error.value_or(QString());
        if (!shownError.isEmpty()) {
            auto *line = new ErrorLine(shownError);
            line->setObjectName(u"join-error"_s);
            views << line << partyGap(12);
        }
        QString stays = stayMobile() + u" · "_s + owesWords(ctx, p.intoNow);
        // Signed addition gives the balance after the join: 500 with 200 moving shows 500 → 700,
        // and 500 with -800 moving shows 500 → -300, each worded by owesWords. With nothing to
        // move the balance stands alone.
        if (p.moves != 0)
            stays += u" → "_s + owesWords(ctx, p.intoNow + p.moves);
        auto *joinsBox = new JoinSide(tr2(ctx, u"Joins"_s, u"জোড়া হবে"_s), joins.name,
            joinMobile + u" · "_s + owesWords(ctx, p.moves), false);
        joinsBox->setObjectName(u"join-joins"_s);
        auto *staysBox = new JoinSide(tr2(ctx, u"Stays"_s, u"থাকবে"_s), ledger.name, stays, true);
        staysBox->setObjectName(u"join-stays"_s);
        auto *sides = new QWidget;
        if (sheet) {
            QVBoxLayout *column = columnOf(sides, 6);
            column->addWidget(joinsBox);
            column->addWidget(new ArrowMark(true), 0, Qt::AlignHCenter);
            column->addWidget(staysBox);
        } else {
            QHBoxLayout *row = rowOf(sides, 10);
            row->addWidget(joinsBox, 1);
            row->addWidget(new ArrowMark(false), 0, Qt::AlignVCenter);
            row->addWidget(staysBox, 1);
        }
        views << sides;
        // Names are compared by their keys, not letter by letter. A difference only warns and
        // leaves the join possible, since one party may have ledgers under two names.
        if (nameKey(joins.name) != nameKey(ledger.name)) {
            auto *warn = new WarnLine(tr2(ctx, u"Its name is "_s + joins.name + u". Join only if it is the same party."_s,
                u"এর নাম "_s + joins.name + u"। একই পার্টি হলে তবেই জুড়ুন।"_s));
            warn->setObjectName(u"join-name-warn"_s);
            views << partyGap(12) << warn;
        }
        views << new SectionLabel(tr2(ctx, u"What happens"_s, u"কী হবে"_s));
        const QString amount = AccWordsX::rupees2(ctx, std::abs(p.moves));
        // Zero needs its own sentence, because no Journal is made then; the entry below and the
        // amount in the history line are left out for the same reason.
        const QString first = p.moves == 0
            ? tr2(ctx, u"Nothing is owed on "_s + joinMobile + u" either way, so no Journal is made."_s,
                joinMobile + u"-এ কোনো দিকেই কিছু বাকি নেই, তাই কোনো জার্নাল হবে না।"_s)
            : tr2(ctx, u"The "_s + amount + u" on "_s + joinMobile + u" moves here today, by "_s + journal + u'.',
                joinMobile + u"-এর "_s + amount + u" আজ "_s + journal + u"-এ এখানে আসবে।"_s);
        const QStringList points { first,
            tr2(ctx,
                u"From now on, the bills and money of "_s + joinMobile
                    + u" come to this ledger, and Bills & dues shows one card for both numbers."_s,
                u"এখন থেকে "_s + joinMobile + u"-এর বিল আর টাকা এই খাতায় আসবে, আর বিল ও বাকি-তে দুটো নম্বরের একটাই কার্ড দেখাবে।"_s),
            tr2(ctx,
                u"Nothing old is rewritten: its bills and receipts stay as they were made. This statement shows them too, marked with its number."_s,
                u"পুরনো কিছু বদলায় না: তার বিল আর রিসিপ্ট যেমন ছিল তেমন থাকে। এই স্টেটমেন্টেও সেগুলো দেখায়, নম্বর দিয়ে চিহ্ন করা।"_s),
            tr2(ctx, u"Joined by mistake? “Undo the join” works until a new bill or money comes in for either number."_s,
                u"ভুল করে জুড়লে? দুটো নম্বরের কোনোটায় নতুন বিল বা টাকা আসার আগে পর্যন্ত “জোড়া খুলুন” চলে।"_s) };
        auto *pointsBox = new QWidget;
        pointsBox->setObjectName(u"join-points"_s);
        QVBoxLayout *pointsColumn = columnOf(pointsBox, 8);
        for (qsizetype at = 0; at < points.size(); ++at)
            pointsColumn->addWidget(numberedPoint(ctx, int(at + 1), points[at]));
        views << pointsBox;
        const QString staysText = ledger.name + u" · "_s + stayMobile();
        const QString joinsText = joins.name + u" · "_s + joinMobile;
        if (p.moves != 0) {
            // The sign decides which ledger stands on which side, while both lines carry the same
            // positive amount. With 200 the staying ledger has the `true` line and the joining one
            // the `false` line; with -200 they change places.
            const bool owed = p.moves > 0;
            auto *will = new EntryWill({ .subtitle = journal + u" · "_s + tr2(ctx, u"Today"_s, u"আজ"_s),
                .lines = { { true, owed ? staysText : joinsText, std::abs(p.moves) },
                    { false, owed ? joinsText : staysText, std::abs(p.moves) } } });
            will->setObjectName(u"join-will"_s);
            views << partyGap(joinGap) << will;
        }
        QString history = tr2(ctx,
            partyMe(container) + u" joined "_s + joins.name + u" ("_s + joinMobile + u") into "_s + ledger.name + u" ("_s
                + stayMobile() + u')',
            partyMe(container) + u' ' + joins.name + u" ("_s + joinMobile + u") "_s + ledger.name + u" ("_s
                + stayMobile() + u")-এ জুড়লেন"_s);
        if (p.moves != 0)
            history += tr2(ctx, u"; "_s + amount + u" moved by "_s + journal, u"; "_s + journal + u"-এ "_s + amount + u" সরল"_s);
        // Hides the member `preview` for the rest of the function; the figures are still reached
        // through `p`, bound above.
        auto *preview = new HistoryPreview(history, frame);
        preview->setObjectName(u"join-history"_s);
        views << partyGap(12) << preview;
        return views;
    }

    // One entry point for the button and for Enter. On the pick step it only moves on, and without
    // a pick it does nothing.
    QCoro::Task<> submit()
    {
        if (!confirmShown()) {
            if (picked) {
                confirm = true;
                error.clear();
                watchPreview();
                requestDraw();
            }
            co_return;
        }
        // Checked here as well as on the button, because Enter reaches this without the button's
        // handler.
        if (!preview.hasValue() || preview.value().error)
            co_return;
        // Both arguments are taken by value, so the join works on what was confirmed even if the
        // pick or the preview changes while the service answers.
        co_await join(*picked, preview.value());
    }

    QCoro::Task<> join(PartyCandidate joins, JoinPreview p)
    {
        // The shared pointer is held by the coroutine, which keeps the service object in existence
        // until the answer is in.
        const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
        if (!api)
            co_return;
        // A copy made before the wait, so the words after it do not depend on the dialog's
        // widgets.
        const Ctx words = ctx();
        // Takes the message of an earlier failure off the panel while the new attempt runs.
        error.clear();
        requestDraw();
        // The panel can be closed during the wait and the dialog destroyed with it. After the
        // await, members may only be touched once this has been checked, in the failure branch
        // too.
        const Alive alive(this);
        double moved = 0;
        try {
            auto joining = api->join(ledger.id, joins.id);
            moved = co_await joining;
        } catch (const std::exception &failure) {
            if (alive) {
                // The panel stays open on the confirm step with its preview, so the user can read
                // the error and try again.
                error = errorText(words, failure);
                requestDraw();
            }
            co_return;
        }
        if (!alive || !frame)
            co_return;
        closeAfterWrite(container, frame, anchor,
            moved == 0 ? tr2(words, u"Joined "_s + mobileWords(joins.mobile) + u" · nothing to move"_s,
                             mobileWords(joins.mobile) + u" জোড়া হল · সরানোর কিছু নেই"_s)
                       : tr2(words,
                             u"Joined · "_s + AccWordsX::rupees2(words, std::abs(moved)) + u" moved by "_s
                                 + journalWords(words, p.nextJournal),
                             u"জোড়া হল · "_s + journalWords(words, p.nextJournal) + u"-এ "_s
                                 + AccWordsX::rupees2(words, std::abs(moved)) + u" সরল"_s));
    }

    AccLedger ledger;
    AccStatement statement;
    // The candidate the dialog was opened with. It is not changed later, unlike `picked`, because
    // backOffered() depends on how the dialog began.
    std::optional<PartyCandidate> started;
    std::optional<PartyCandidate> picked;
    bool confirm;
    // Follows the frame's shape, and is read at each draw.
    bool sheet;
    QString error;
    PartySearch search { container, this, [this] { requestDraw(); } };
    // The pair of ledgers `preview` belongs to; empty until the confirm step is first entered.
    std::optional<JoinKey> previewKey;
    AsyncValue<JoinPreview> preview = AsyncValue<JoinPreview>::loading();
    Subscription previewWatch;
    DeskFoot *foot;
    GoButton *goButton;
};

} // namespace

QCoro::Task<> openJoinLedger(ProviderContainer &container, QWidget *context, const AccLedger &ledger,
    const AccStatement &statement, std::optional<PartyCandidate> pick)
{
    // The ledger, statement and pick are captured by value, as the builder may run after the
    // caller's references have ended. The container is captured by reference and has to outlive
    // the panel.
    const PanelBuilder build = [&container, ledger, statement, pick](QWidget *opener, bool sheet) {
        return (new JoinDialog(container, opener, ledger, statement, pick, sheet))->takeFrame();
    };
    co_await showDeskPanel(context, build, joinWidth, { .tall = true });
}

// The desk's expense dialog. It follows the desk's data (re-read on every live tick) and the
// setup's payment modes; the form is filled from a changed expense once, and laid out again when
// a choice or a message changes, what is typed living in kept inputs. Every check runs at once.

#include "expense_dialog.h"

#include "core/async/alive.h"
#include "core/async/worker.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"
#include "core/overlay/overlay.h"
#include "core/photo_pick/photo_pick.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/theme/theme_tiles.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kept_controls.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/pickers/day_picker.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "expense_photo.h"
#include "expense_rules.h"
#include "features/accounts/acc_widgets/change_reason.h"
#include "features/accounts/acc_widgets/chosen_tile.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/entry/entry_photo.h"
#include "features/accounts/entry_dialog/books_not_started.h"
#include "features/accounts/typed_amount.h"
#include "features/bills/mode_chips.h"
#include "features/setup/setup_data/setup_state.h"
#include "head_icon.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int expenseWidth = 760;
constexpr int tileGap = 8;
// These two are widths of the tile grid itself, not of the window.
constexpr int fiveFrom = 640;
constexpr int fourFrom = 420;
constexpr int tileHeight = 74;
constexpr int pairGap = 16;
constexpr int payeeLongest = 120;
constexpr int noteLongest = 200;
constexpr int thumbSide = 56;
constexpr int partGap = 14;
constexpr int pickedSide = 1800;
constexpr int pickedQuality = 80;
const TextLook expenseAmountLook { .size = 24, .weight = QFont::Bold, .tabular = true };

QString headWords(const Ctx &ctx, const AccLedger &head)
{
    if (ExpenseHeads::isOther(head))
        return tr2(ctx, u"Something else"_s, u"অন্য কিছু"_s);
    return head.nameIn(AccWordsX::lang(ctx));
}

// The system code names the tile when the ledger has one, its id otherwise. The same text is the
// key under which the tile is kept, so two heads must not share it.
QString headKey(const AccLedger &head) { return u"exp-head-"_s + head.system.value_or(head.id); }

// What a head tile shows: its picture over its name.
class HeadTile final : public ChosenTile {
public:
    HeadTile(const AccLedger &head, bool chosen, std::function<void()> onTap)
        : ChosenTile(QAccessible::Button, chosen)
        , head(head)
    {
        setObjectName(headKey(head));
        setTap(std::move(onTap));
        setFixedHeight(tileHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    QString spokenName() const override { return headWords(ctx(), head); }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        paintTile(painter);
        Icon::paint(painter, QRectF((width() - 22) / 2.0, 12, 22, 22), headIcon(head), c.blueInk, 22);
        // The words get what is left under the picture: with a height of 74 the box is 30 high and
        // ends 4 above the edge, enough for two lines of 12 at 1.2 line height.
        drawParagraph(painter, QRectF(6, 40, width() - 12, height() - 44), labelLook, headWords(ctx(), head), c.ink,
            Qt::AlignHCenter);
    }

private:
    static inline const TextLook labelLook { .size = 12, .weight = QFont::DemiBold, .lineHeight = 1.2 };

    AccLedger head;
};

// The head tiles in 5, 4 or 3 columns by the width they have.
class HeadGrid final : public QWidget {
public:
    explicit HeadGrid(const QList<QWidget *> &tiles)
        : tiles(tiles)
    {
        setObjectName(u"exp-heads"_s);
        // A widget is hidden when it gets a new parent, so each tile is shown again here.
        for (QWidget *tile : tiles) {
            tile->setParent(this);
            tile->show();
        }
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    static int columnsAt(int width) { return width >= fiveFrom ? 5 : width >= fourFrom ? 4 : 3; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int columns = columnsAt(width);
        // Rounds up, so a part-filled last row counts: 7 tiles in 5 columns make (7 + 4) / 5 = 2
        // rows, which is 2 * 74 + 8 = 156 high. Without tiles there are no rows, and the max below
        // keeps the gaps from going negative.
        const int rows = int((tiles.size() + columns - 1) / columns);
        return rows * tileHeight + std::max(0, rows - 1) * tileGap;
    }
    QSize sizeHint() const override { return { expenseWidth - 48, heightForWidth(expenseWidth - 48) }; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        const int columns = columnsAt(width());
        // At a width of 712 the five columns share 712 - 32 = 680, so each tile is 136 wide. A
        // remainder of the division stays empty at the right edge.
        const int wide = (width() - tileGap * (columns - 1)) / columns;
        // Fills row by row: in five columns of 136 the tile at place 6 has column 1 and row 1, so
        // it stands at x 144, y 82.
        for (int at = 0; at < tiles.size(); ++at)
            tiles[at]->setGeometry((at % columns) * (wide + tileGap), (at / columns) * (tileHeight + tileGap), wide, tileHeight);
    }

private:
    QList<QWidget *> tiles;
};

// A small box holding a picture cropped to fill it.
class PhotoThumb final : public QWidget {
public:
    explicit PhotoThumb(QImage picture)
        : picture(std::move(picture))
    {
        setFixedSize(thumbSide, thumbSide);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.setClipPath(shape);
        // Scaled until the shorter side fills the box, then centred: a 400 by 200 picture becomes
        // 112 by 56 and starts at x -28, and the clip cuts 28 from either side.
        const QSizeF cover = QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF((width() - cover.width()) / 2, (height() - cover.height()) / 2, cover.width(), cover.height()),
            picture);
    }

private:
    QImage picture;
};

// The camera mark of a box without a photo.
class CameraMark final : public QWidget {
public:
    CameraMark() { setFixedSize(thumbSide, thumbSide); }

protected:
    void paintEvent(QPaintEvent *) override { paintIconTile(this, { .icon = u"photo_camera"_s }); }
};

// The box of the photo: filled while there is one.
class PhotoBox final : public QWidget {
public:
    explicit PhotoBox(bool has)
        : has(has)
    {
        setObjectName(u"exp-photo"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override { paintLinedBox(this, 12, has ? &TolloraColors::fill : nullptr); }

private:
    bool has;
};

// A widget rather than layout spacing, because views() hands the whole form over as one list of
// widgets.
QWidget *gap(int height)
{
    auto *space = new QWidget;
    space->setFixedHeight(height);
    return space;
}

// The dialog moves between a few views as the desk's data changes: followDesk() picks the view,
// showView() builds the frame for it, and relayout() refills the body of the form. Choices live in
// the fields at the end of the class, typed text in the kept inputs, so the widgets around them
// may be made anew at any relayout. save() reads both, checks them and sends the expense.
class ExpenseDialog final : public QWidget {
public:
    ExpenseDialog(ProviderContainer &container, QWidget *opener, std::optional<Voucher> change, bool sheet)
        : container(container)
        , opener(opener)
        , change(std::move(change))
        , sheet(sheet)
        , keep(this)
    {
        setObjectName(u"expense-dialog"_s);
        column = columnOf(this, 0);
        container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &hotel) {
            perms = AccPerms(hotel);
            // The choice of day and the limit line depend on the permissions, so a standing form
            // is laid out again. The other views do not use them.
            if (shownNow == Shown::form)
                relayout();
        });
        container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &setup) {
            // While the setup has no value the list is empty, and expenseModes() works from that
            // and the current mode.
            setupModes = setup.hasValue() ? setup.value().hotel().paymentModes : QStringList();
            if (shownNow == Shown::form)
                relayout();
        });
        container.watch(deskProvider, this, [this](const AsyncValue<AccDesk> &value) {
            desk = value;
            followDesk();
        });
        followDesk();
    }

protected:
    // Refuses to close while a save is running. For this reason save() clears the flag before it
    // closes the dialog itself.
    void closeEvent(QCloseEvent *event) override { event->setAccepted(!saving); }

private:
    // The starting value none matches no state of the desk, so the first followDesk() always
    // builds a view.
    enum class Shown { none, loading, failed, notStarted, form };

    // Taken from the opener while it lives, from the dialog itself once the opener is gone.
    const Ctx &ctx() const { return Ctx::forMeasuring(opener ? opener.data() : static_cast<const QWidget *>(this)); }
    bool changing() const { return change.has_value(); }
    QString title() const
    {
        return changing() ? tr2(ctx(), u"Change expense"_s, u"খরচ বদলান"_s) : tr2(ctx(), u"Add expense"_s, u"খরচ লিখুন"_s);
    }

    void followDesk()
    {
        // A held value is asked for before an error, so a desk that has both keeps the form on
        // screen instead of swapping it for the error box.
        const Shown now = !desk.hasValue() ? (desk.hasError() ? Shown::failed : Shown::loading)
            : desk.value().started          ? Shown::form
                                            : Shown::notStarted;
        // Runs before the view is built, so the first layout already finds the inputs and choices
        // of a changed expense filled in.
        if (now == Shown::form)
            fill();
        if (now == shownNow) {
            // A re-read of the desk brings its cash, limit, heads and payees; what is typed stays.
            if (now == Shown::form)
                relayout();
            else if (now == Shown::failed && failure)
                failure->setMessage(desk.errorText());
            return;
        }
        // Set before the call, since showView() and what it builds read the state from this field.
        shownNow = now;
        showView();
    }

    void showView()
    {
        // The body is emptied through the keeper before the old frame is cleared away, because the
        // kept inputs standing in it hold what the user typed.
        if (bodyColumn)
            keep.refill(bodyColumn, {});
        // These point into the frame that is about to go. relayout() does nothing while the frame
        // or the body is null.
        bodyColumn = nullptr;
        frame = nullptr;
        failure = nullptr;
        clearLayout(column);
        const Ctx &ctx = this->ctx();
        if (shownNow == Shown::notStarted) {
            column->addWidget(new BooksNotStarted(container, sheet, tr2(ctx, u"Add expense"_s, u"খরচ লিখুন"_s), accGoFrom(opener), this));
            return;
        }
        auto *body = new QWidget;
        bodyColumn = columnOf(body, 0, { 0, 12, 0, 12 });
        QWidget *foot = nullptr;
        if (shownNow == Shown::form) {
            saveButton = new GoButton(saveLabel(), {}, { .icon = u"check"_s, .tone = GoTone::create });
            saveButton->setObjectName(u"exp-save"_s);
            foot = new DeskFoot({ .sheet = sheet, .main = saveButton });
        } else {
            // There is nothing to save without a form, so an empty strip takes the place of the
            // foot, and the frame gets no submit action either.
            auto *empty = new QWidget;
            empty->setFixedHeight(1);
            foot = empty;
        }
        frame = new DeskFrame({ .sheet = sheet,
            .title = title(),
            .subtitle = tr2(ctx, u"Money paid from the desk or the bank"_s, u"ডেস্ক বা ব্যাংক থেকে দেওয়া টাকা"_s),
            .help = u"add-an-expense"_s,
            .helpText = changing() ? QString() : tr2(ctx, u"How to add an expense"_s, u"কীভাবে খরচ লিখবেন"_s),
            .container = &container,
            .body = body,
            .foot = foot,
            .onSubmit = shownNow == Shown::form ? SubmitAction([this] { return save(); }) : SubmitAction(),
            .scroll = true,
            .fill = true });
        frame->onReshaped([this](bool nowSheet) {
            if (sheet == nowSheet)
                return;
            sheet = nowSheet;
            // Queued, because showView() replaces the very frame whose callback is running here.
            QMetaObject::invokeMethod(this, [this] { showView(); }, Qt::QueuedConnection);
        });
        column->addWidget(frame);
        if (shownNow == Shown::loading) {
            auto *box = new QWidget;
            box->setFixedHeight(280);
            columnOf(box)->addWidget(new BrandLoader(60), 0, Qt::AlignCenter);
            bodyColumn->addWidget(box);
        } else if (shownNow == Shown::failed) {
            // A retry reads the setup again as well as the desk, since the payment modes come from
            // there.
            failure = new ErrorBox(desk.errorText(), [this] {
                this->container.refresh(deskProvider);
                this->container.refresh(setupProvider);
            });
            failure->setMinimumHeight(280);
            bodyColumn->addWidget(failure);
        } else {
            relayout();
        }
    }

    // The form's values from the changed expense: once, at the first started desk.
    void fill()
    {
        // Marks the form as filled and asks whether it already was in one step. Later re-reads of
        // the desk stop here, so they never overwrite what the user has typed or chosen.
        if (std::exchange(filled, true))
            return;
        const AccDesk &now = desk.value();
        // A new expense starts on the desk's day and needs nothing more. A changed one gets its
        // own day further down.
        day = now.day;
        if (!change)
            return;
        // The head of the expense is taken from the first line with a debit above zero. With a
        // credit line first and a debit line second, the first is passed over, the second sets the
        // head, and the loop ends there.
        for (const VLine &line : change->lines) {
            if (line.debitPaise() <= 0)
                continue;
            if (const AccLedger *ledger = now.ledger(line.ledgerId)) {
                // A ledger with a tile of its own is chosen directly. Any other is shown as the
                // catch-all tile being chosen, with the ledger itself remembered for the drop-down
                // under it.
                if (ledger->deskHead) {
                    head = ledger->id;
                } else {
                    const AccLedger *other = ExpenseHeads::other(now);
                    head = other ? std::optional(other->id) : std::nullopt;
                    otherHead = ledger->id;
                }
            }
            break;
        }
        amountInput()->setText(plainAmount(change->amountPaise()));
        mode = change->mode;
        payeeInput()->setText(change->payee);
        noteInput()->setText(change->narration);
        day = change->day;
        photoId = change->photoId;
    }

    // The ledger the expense goes to, worked out from the chosen tile and the drop-down's choice
    // together. The payee chips, the note's label and save() all ask here, so they agree on it.
    std::optional<QString> effectiveHead() const { return headLedger(desk.value(), head, otherHead); }
    const AccLedger *effectiveLedger() const { return desk.value().ledger(effectiveHead()); }
    qint64 amountPaiseNow() const { return amountPaise(keptText(u"exp-amount"_s)); }
    QStringList modes() const { return expenseModes(setupModes, mode); }

    QString saveLabel() const
    {
        const QString words = changing() ? tr2(ctx(), u"Save entry"_s, u"এন্ট্রি সেভ করুন"_s)
                                         : tr2(ctx(), u"Save expense"_s, u"খরচ সেভ করুন"_s);
        // The amount joins the label only above zero: 125050 paise are shown as 1250.5 rupees
        // after the words, while an empty or zero amount leaves the words alone.
        const qint64 paise = amountPaiseNow();
        return paise > 0 ? words + u" · "_s + AccWordsX::rupees2(ctx(), double(paise) / 100) : words;
    }

    void relayout()
    {
        if (!frame || !bodyColumn)
            return;
        // A mode is picked for the user only while none is set. Cash wins wherever it stands in
        // the list: from card and cash it is cash, from two other modes it is the first.
        if (!mode) {
            const QStringList offered = modes();
            mode = offered.contains(u"cash"_s) ? u"cash"_s : offered.value(0);
        }
        // Taken before the refill, which moves the input being typed in, and held until the new
        // layout stands.
        KeptFocus held(frame);
        keep.refill(bodyColumn, views());
        bodyColumn->addStretch(1);
        keep.showPlaced();
        // The amount may have been filled or changed since the button got its words.
        saveButton->setLabel(saveLabel());
    }

    // The form from top to bottom. The parts and their labels are made anew on every call; the
    // head tiles and the inputs come from the keeper and are only placed again.
    QList<QWidget *> views()
    {
        const Ctx &ctx = this->ctx();
        const AccDesk &now = desk.value();
        QList<QWidget *> shown;
        if (errors.general) {
            auto *box = new DangerBox(*errors.general);
            box->setObjectName(u"exp-error"_s);
            shown << box << gap(12);
        }
        shown << headPart(ctx, now) << gap(partGap);
        shown << pairRow({ amountPart(ctx), modePart(ctx, now) }, sheet, pairGap) << gap(partGap);
        shown << pairRow({ payeePart(ctx, now), notePart(ctx, now) }, sheet, pairGap) << gap(partGap);
        shown << whenPart(ctx, now) << gap(partGap);
        shown << photoPart(ctx);
        if (changing())
            shown << gap(partGap) << reasonPart(ctx);
        // The limit is told only to users who lack the permission to change entries.
        if (!perms.change()) {
            auto *limit = new KitLabel(deskLimitWords(ctx, now.deskLimit), 12.5, QFont::Normal, &TolloraColors::muted);
            limit->setObjectName(u"exp-limit"_s);
            shown << gap(12) << limit;
        }
        return shown;
    }

    QWidget *headPart(const Ctx &ctx, const AccDesk &now)
    {
        QList<QWidget *> tiles;
        for (const AccLedger &one : ExpenseHeads::tiles(now)) {
            const QString id = one.id;
            // The maker runs only when no tile is kept under this key; otherwise the earlier tile
            // comes back.
            auto *tile = keep.kept<HeadTile>(headKey(one), [&] {
                // Captures the id by value, as the loop's ledger is gone by the time of the tap.
                // The layout runs at once, not queued as elsewhere, because the tile is kept and
                // not made anew.
                return new HeadTile(one, head == id, [this, id] {
                    head = id;
                    errors.head.reset();
                    relayout();
                });
            });
            // A kept tile still has the look of the last layout, so the choice is set on it each
            // time.
            tile->setChosen(head == id);
            tiles << tile;
        }
        auto *part = new QWidget;
        QVBoxLayout *lines = columnOf(part, 8);
        lines->addWidget(new HeadGrid(tiles));
        const AccLedger *chosen = now.ledger(head);
        const QList<AccLedger> others = ExpenseHeads::others(now);
        // The drop-down appears only when the catch-all tile is chosen and there is more than one
        // ledger to pick under it.
        if (chosen && ExpenseHeads::isOther(*chosen) && others.size() > 1) {
            QStringList names;
            int at = -1;
            // Until something is picked, the catch-all ledger itself counts as the choice. If the
            // value is not in the list, the place stays -1 and no item is marked.
            const QString value = otherHead.value_or(chosen->id);
            for (int place = 0; place < others.size(); ++place) {
                names << others[place].nameIn(AccWordsX::lang(ctx));
                if (others[place].id == value)
                    at = place;
            }
            auto *list = new Dropdown({ .items = names,
                .chosen = at,
                .onChanged =
                    [this, others](int index) {
                        // The list is captured as it was when the drop-down was made, so the index
                        // always refers to the names the user saw, even after the desk is read
                        // again.
                        if (index >= 0 && index < others.size()) {
                            otherHead = others[index].id;
                            // Queued, since the relayout replaces this drop-down while its own
                            // callback is still running.
                            QMetaObject::invokeMethod(this, [this] { relayout(); }, Qt::QueuedConnection);
                        }
                    },
                .semanticsLabel = tr2(ctx, u"Something else"_s, u"অন্য কিছু"_s),
                .key = u"exp-other"_s });
            lines->addWidget(list);
        }
        return new FieldBox(tr2(ctx, u"What for"_s, u"কিসের জন্য"_s), part, {}, errors.head.value_or(QString()));
    }

    SetupInput *amountInput()
    {
        // Made on the first request, which for a changed expense comes from fill(), before there
        // is a frame to stand in.
        return keep.kept<SetupInput>(u"exp-amount"_s, [this] {
            auto *input = new ExpenseAmount({ .hintText = u"0"_s,
                .autofocus = !sheet,
                .onChanged =
                    [this](const QString &) {
                        // The button is missing until the form is first shown, and fill() can set
                        // the amount before that.
                        if (saveButton)
                            saveButton->setLabel(saveLabel());
                        // The message goes at the next change of the text, not at the next save.
                        // Only then is a layout needed; otherwise typing changes just the button's
                        // label.
                        if (errors.amount) {
                            errors.amount.reset();
                            QMetaObject::invokeMethod(this, [this] { relayout(); }, Qt::QueuedConnection);
                        }
                    },
                .inputFormatter = amountFilter(nullptr),
                .key = u"exp-amount"_s,
                .textLook = expenseAmountLook });
            return input;
        });
    }

    QWidget *amountPart(const Ctx &ctx)
    {
        SetupInput *input = amountInput();
        // Set on every layout, also to false, because the kept input would otherwise hold on to an
        // earlier error look.
        input->setError(errors.amount.has_value());
        return new FieldBox(tr2(ctx, u"Amount"_s, u"টাকার অঙ্ক"_s), input, {}, errors.amount.value_or(QString()));
    }

    QWidget *modePart(const Ctx &ctx, const AccDesk &now)
    {
        auto *part = new QWidget;
        QVBoxLayout *lines = columnOf(part, 6);
        lines->addWidget(new ModeChips(ctx, modes(), mode, [this](const QString &picked) {
            mode = picked;
            QMetaObject::invokeMethod(this, [this] { relayout(); }, Qt::QueuedConnection);
        }));
        QString hint;
        // Cash tells how much is in hand now. Any other mode names the ledger the money leaves, or
        // a dash when the desk has none for that mode.
        if (mode == u"cash"_s) {
            const QString cash = AccWordsX::rupees2(ctx, now.cashNow);
            hint = tr2(ctx, u"From cash in hand ("_s + cash + u" now)"_s, u"হাতে নগদ থেকে (এখন "_s + cash + u")"_s);
        } else {
            const AccLedger *from = modeLedger(now, mode.value_or(QString()));
            const QString name = from ? from->nameIn(AccWordsX::lang(ctx)) : u"—"_s;
            hint = tr2(ctx, u"From "_s + name, name + u" থেকে"_s);
        }
        auto *said = new KitLabel(hint, 12.5, QFont::Normal, &TolloraColors::muted);
        said->setObjectName(u"exp-mode-hint"_s);
        lines->addWidget(said);
        return new FieldBox(tr2(ctx, u"Paid by"_s, u"কীভাবে দেওয়া"_s), part);
    }

    SetupInput *payeeInput()
    {
        return keep.kept<SetupInput>(u"exp-payee"_s, [this] {
            return new SetupInput({ .hintText = tr2(ctx(), u"Shop, person or company"_s, u"দোকান, লোক বা কোম্পানি"_s),
                .maxLength = payeeLongest,
                .key = u"exp-payee"_s });
        });
    }

    QWidget *payeePart(const Ctx &ctx, const AccDesk &now)
    {
        auto *part = new QWidget;
        QVBoxLayout *lines = columnOf(part, 6);
        lines->addWidget(payeeInput());
        // The suggestions belong to the head: choosing another tile brings other names, and
        // without a head there are none.
        const std::optional<QString> into = effectiveHead();
        const QStringList names = into ? now.payees.value(*into) : QStringList();
        if (!names.isEmpty()) {
            auto *chips = new QWidget;
            auto *wrap = new WrapRow(WrapRow::Align::Start, 6, chips);
            for (int at = 0; at < names.size(); ++at) {
                const QString name = names[at];
                // Only puts the name into the kept input. Nothing else in the form depends on the
                // payee, so no layout follows.
                auto *chip = new PickChip(name, PickLook::normal, [this, name] { payeeInput()->setText(name); });
                chip->setObjectName(u"exp-payee-"_s + QString::number(at));
                wrap->addWidget(chip);
            }
            lines->addWidget(chips);
        }
        return new FieldBox(tr2(ctx, u"Paid to"_s, u"কাকে দেওয়া"_s), part);
    }

    SetupInput *noteInput()
    {
        return keep.kept<SetupInput>(u"exp-note"_s, [this] {
            return new SetupInput({ .hintText = tr2(ctx(), u"What was bought, for which room"_s, u"কী কেনা হলো, কোন রুমের জন্য"_s),
                .onChanged =
                    [this](const QString &) {
                        // As with the amount, the message is dropped on the first change and the
                        // layout waits until the input's callback is over.
                        if (errors.note) {
                            errors.note.reset();
                            QMetaObject::invokeMethod(this, [this] { relayout(); }, Qt::QueuedConnection);
                        }
                    },
                .maxLength = noteLongest,
                .key = u"exp-note"_s });
        });
    }

    QWidget *notePart(const Ctx &ctx, const AccDesk &)
    {
        const AccLedger *into = effectiveLedger();
        // Changes only the label. Whether an empty note is refused is decided by expenseErrors()
        // when saving.
        const bool needed = into && ExpenseHeads::isOther(*into);
        SetupInput *input = noteInput();
        input->setError(errors.note.has_value());
        return new FieldBox(needed ? tr2(ctx, u"What was it for? · needed for “Something else”"_s, u"কিসের জন্য? · “অন্য কিছু”-তে লাগবেই"_s)
                                   : tr2(ctx, u"Note"_s, u"নোট"_s),
            input, {}, errors.note.value_or(QString()));
    }

    QWidget *whenPart(const Ctx &ctx, const AccDesk &now)
    {
        auto *chips = new QWidget;
        auto *wrap = new WrapRow(WrapRow::Align::Start, 8, chips);
        // Both quick choices count from the desk's day, not from the computer's clock.
        const QDate today = now.day;
        const QDate yesterday = today.addDays(-1);
        const auto chip = [&](const QString &label, bool on, std::function<void()> tap, const QString &key, const QString &icon = {}) {
            auto *one = new PickChip(label, on ? PickLook::on : PickLook::normal, std::move(tap), {}, icon);
            one->setObjectName(key);
            wrap->addWidget(one);
        };
        // Makes a tap action for one date. The date is captured by value, and the layout is queued
        // because it replaces the chip that was tapped.
        const auto setDay = [this](const QDate &to) {
            return [this, to] {
                day = to;
                QMetaObject::invokeMethod(this, [this] { relayout(); }, Qt::QueuedConnection);
            };
        };
        chip(tr2(ctx, u"Today"_s, u"আজ"_s), day == today, setDay(today), u"exp-today"_s);
        chip(tr2(ctx, u"Yesterday"_s, u"গতকাল"_s) + u" · "_s + BookingWordsX::day(ctx, yesterday), day == yesterday,
            setDay(yesterday), u"exp-yesterday"_s);
        // True for a day that neither quick chip stands for: with the desk on the 15th, the 14th
        // lights the yesterday chip and the 10th counts as another day.
        const bool other = day && *day != today && *day != yesterday;
        if (perms.change()) {
            chip(other ? BookingWordsX::dayDate(ctx, *day) : tr2(ctx, u"Another day"_s, u"অন্য দিন"_s), other,
                [this] { pickTheDay(); }, u"exp-another-day"_s, u"calendar_today"_s);
        } else if (other) {
            // Without the permission an older day of a changed expense is shown but cannot be
            // tapped. Once today or yesterday is chosen instead, this chip disappears.
            chip(BookingWordsX::dayDate(ctx, *day), true, {}, u"exp-old-day"_s);
        }
        return new FieldBox(tr2(ctx, u"When"_s, u"কবে"_s), chips);
    }

    QCoro::Task<> pickTheDay()
    {
        // A copy, because the desk may be read again while the picker is open. The rule for
        // allowed days holds its own copy too.
        const AccDesk now = desk.value();
        const QDate start = now.booksFrom.value_or(now.day);
        const auto allowed = [now](const QDate &one) { return one == now.day || now.isOpen(one); };
        // If the current day is no longer open, the picker starts on the desk's day, which is
        // always allowed.
        const QDate initial = day && allowed(*day) ? *day : now.day;
        const Alive alive(this);
        // The range must contain the starting day. If the books start on the 5th and the picker on
        // the 1st, the range begins on the 1st.
        auto picking = pickDay(this, { .initial = initial, .first = start > initial ? initial : start, .last = now.day, .mayPick = allowed });
        const std::optional<QDate> picked = co_await picking;
        // The dialog may be gone when the picker returns, so this is asked before any member is
        // touched. No picked day leaves the old one.
        if (!alive || !picked)
            co_return;
        day = *picked;
        relayout();
    }

    QWidget *photoPart(const Ctx &ctx)
    {
        // A photo is either newly picked or already kept with the expense. Both show the same
        // words and the remove button, but they are drawn from different sources.
        const bool has = newPhoto.has_value() || photoId.has_value();
        auto *box = new PhotoBox(has);
        QHBoxLayout *row = rowOf(box, 12, { 12, 12, 12, 12 });
        if (newPhoto)
            row->addWidget(new PhotoThumb(newPicture));
        else if (photoId)
            row->addWidget(new ExpensePhoto(container, *photoId));
        else
            row->addWidget(new CameraMark());
        auto *words = new QWidget;
        QVBoxLayout *lines = columnOf(words, 2);
        lines->addWidget(new KitLabel(tr2(ctx, u"Photo of the paper bill"_s, u"কাগজের বিলের ছবি"_s), 14, QFont::Bold, &TolloraColors::ink));
        lines->addWidget(new KitLabel(has ? tr2(ctx, u"Kept with the expense"_s, u"খরচের সঙ্গে রাখা আছে"_s)
                                          : tr2(ctx, u"Keeps the shop's paper bill with the expense"_s, u"দোকানের কাগজের বিল খরচের সঙ্গে রাখে"_s),
            12.5, QFont::Normal, &TolloraColors::muted));
        row->addWidget(words, 1);
        if (photoBusy) {
            row->addWidget(new MiniLoader(22));
        } else if (has) {
            auto *remove = new SmallButton(tr2(ctx, u"Remove photo"_s, u"ছবি সরান"_s), [this] {
                // Clears both kinds of photo, so the next save sends none, and a changed expense
                // is sent without the one it had.
                newPhoto.reset();
                newPicture = {};
                photoId.reset();
                QMetaObject::invokeMethod(this, [this] { relayout(); }, Qt::QueuedConnection);
            });
            remove->setObjectName(u"exp-photo-remove"_s);
            row->addWidget(remove);
        } else {
            auto *add = new SmallButton(sheet ? tr2(ctx, u"Take photo"_s, u"ছবি তুলুন"_s) : tr2(ctx, u"Add photo"_s, u"ছবি যোগ করুন"_s),
                [this] { takePhoto(); }, u"photo_camera"_s);
            add->setObjectName(u"exp-photo-add"_s);
            row->addWidget(add);
        }
        return box;
    }

    QCoro::Task<> takePhoto()
    {
        if (photoBusy)
            co_return;
        // Set before the layout, so the loader takes the button's place and a second call returns
        // at the top.
        photoBusy = true;
        relayout();
        const Alive alive(this);
        // Copied before the waits, so the words for a problem do not depend on the opener still
        // being there.
        const Ctx words = ctx();
        auto picking = PhotoPick::pick(container, sheet, PhotoPick::Limits { pickedSide, pickedQuality });
        const PhotoPick::Result picked = co_await picking;
        if (!alive)
            co_return;
        std::optional<PhotoProblem> problem;
        if (picked.photo) {
            // The worker gets its own handle on the bytes and touches nothing of the dialog, which
            // may be closed while the picture is decoded.
            const QByteArray bytes = picked.photo->bytes;
            auto decoding = onWorker([bytes] { return decodePhoto(bytes, EntryPhoto::longestSide); });
            QImage decoded = co_await decoding;
            if (!alive)
                co_return;
            // Bytes that give no picture are reported as the wrong kind of file, and whatever
            // photo was there before stays.
            if (decoded.isNull()) {
                problem = PhotoProblem::kind;
            } else {
                // The picked bytes are what save() uploads; the decoded picture is only for the
                // small preview. The id of the earlier photo is dropped, so at most one of the two
                // is ever set.
                newPhoto = picked.photo;
                newPicture = std::move(decoded);
                photoId.reset();
                errors.general.reset();
            }
        } else if (picked.problem) {
            problem = *picked.problem;
        }
        if (problem)
            errors.general = photoWords(words, *problem);
        // Reached with a photo, with a problem and with neither, so the loader always gives way to
        // a button again while the dialog lives.
        photoBusy = false;
        relayout();
    }

    static QString photoWords(const Ctx &ctx, PhotoProblem problem)
    {
        switch (problem) {
        case PhotoProblem::kind:
            return tr2(ctx, u"Choose a photo (JPEG, PNG or WebP)."_s, u"একটা ছবি বাছুন (JPEG, PNG বা WebP)।"_s);
        case PhotoProblem::big:
            return tr2(ctx, u"The photo is too big. Take it again a little further away."_s, u"ছবিটা খুব বড়। একটু দূর থেকে আবার তুলুন।"_s);
        case PhotoProblem::failed:
            break;
        }
        return tr2(ctx, u"The photo could not be taken. Try again."_s, u"ছবি নেওয়া গেল না। আবার চেষ্টা করুন।"_s);
    }

    QWidget *reasonPart(const Ctx &ctx)
    {
        return changeReasonPart(ctx, keep,
            { .key = u"exp-why"_s, .chosen = reason, .error = errors.reason.value_or(QString()),
                .onPick = [this](const QString &code) {
                    reason = code;
                    errors.reason.reset();
                    QMetaObject::invokeMethod(this, [this] { relayout(); }, Qt::QueuedConnection);
                } });
    }

    QString keptText(const QString &key) const
    {
        // The cast is unchecked, so the key must be that of a kept SetupInput. An input not made
        // yet reads as empty text.
        const auto *input = static_cast<const SetupInput *>(keep.find(key));
        return input ? input->text() : QString();
    }

    QCoro::Task<> save()
    {
        // A second press while the first save is running does nothing, and without the desk's data
        // there is nothing to check against.
        if (saving || !desk.hasValue())
            co_return;
        // Checks and messages work from this copy, so a re-read of the desk during the waits does
        // not change them.
        const AccDesk now = desk.value();
        const Ctx words = ctx();
        const std::optional<QString> into = effectiveHead();
        const qint64 paise = amountPaiseNow();
        const QString note = keptText(u"exp-note"_s).trimmed();
        // Replaces all earlier messages at once, and the layout below shows the new ones or clears
        // the old. A missing head has to be reported here, because the calls further down use it
        // without asking again.
        errors = expenseErrors(words, now,
            { .head = into, .note = note, .amountPaise = paise, .mode = mode, .change = change,
                .reason = reason.isEmpty() ? std::nullopt : std::optional(reason), .mayChange = perms.change(),
                .maySetup = perms.setup() });
        relayout();
        if (errors.any())
            co_return;
        const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
        if (!api)
            co_return;
        saving = true;
        const Alive alive(this);
        // Kept apart from the dialog, because the message after a save is shown on the opener's
        // page. It turns null if that page goes meanwhile.
        const QPointer<QWidget> page = opener;
        const QString modeNow = mode.value_or(u"cash"_s);
        const QString payee = keptText(u"exp-payee"_s).trimmed();
        const QDate on = day.value_or(now.day);
        // The service is given rupees, while the form counts in paise: 125050 becomes 1250.5.
        const double money = double(paise) / 100;
        try {
            // Starts as the photo already kept, if any. A new one is uploaded first, since the
            // expense carries its id; if the upload throws, the expense is not sent.
            std::optional<QString> photo = photoId;
            if (newPhoto) {
                auto uploading = api->uploadPhoto(newPhoto->bytes, newPhoto->mime);
                photo = co_await uploading;
            }
            Voucher saved;
            if (change) {
                auto changingIt = api->changeExpense(change->id, *into, money, modeNow, payee, note, on, photo, reason,
                    keptText(u"exp-why-note"_s).trimmed());
                saved = co_await changingIt;
            } else {
                auto adding = api->addExpense(*into, money, modeNow, payee, note, on, photo);
                saved = co_await adding;
            }
            if (!alive)
                co_return;
            // Cleared before the close further down, which closeEvent() would refuse otherwise.
            saving = false;
            // The accounts data is refreshed only after the service has confirmed the expense.
            refreshAccounts(container);
            const AccLedger *head = now.ledger(into);
            const QString named = head ? head->nameIn(AccWordsX::lang(words)) : QString();
            // The amount told is the one the service returned, not the one typed.
            const QString said = named + u' ' + AccWordsX::rupees2(words, saved.amount);
            Overlay::close(this);
            if (page)
                Toast::show(page, changing() ? tr2(words, u"Expense changed: "_s, u"খরচ বদলানো হলো: "_s) + said
                                             : tr2(words, u"Expense saved: "_s, u"খরচ সেভ হলো: "_s) + said);
            co_return;
        } catch (const std::exception &failure) {
            if (!alive)
                co_return;
            // A failed upload and a failed save both end here. The message stands at the top of
            // the form, and what was typed stays for another try.
            errors.general = errorText(words, failure);
        }
        // Only the failed path gets this far; it makes the button and the closing of the dialog
        // work again. A new photo is still held, so the next try uploads it again.
        saving = false;
        relayout();
    }

    // The amount: ₹ before large tabular figures.
    class ExpenseAmount final : public SetupInput {
    public:
        explicit ExpenseAmount(SetupInputOptions options)
            : SetupInput(std::move(options), u"₹"_s, nullptr)
        {
            // Only asks an on-screen keyboard for its number layout. What may be typed is limited
            // by the input's formatter.
            lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        }
    };

    ProviderContainer &container;
    // May turn null while the dialog is open, so it is checked before each use.
    QPointer<QWidget> opener;
    // The expense being changed; empty when a new one is added.
    std::optional<Voucher> change;
    // Follows the frame when the window is reshaped, so it may differ from what the dialog was
    // opened with.
    bool sheet;
    KeptControls keep;
    QVBoxLayout *column;
    QVBoxLayout *bodyColumn = nullptr;
    QPointer<DeskFrame> frame;
    ErrorBox *failure = nullptr;
    GoButton *saveButton = nullptr;
    Shown shownNow = Shown::none;
    AsyncValue<AccDesk> desk = AsyncValue<AccDesk>::loading();
    QStringList setupModes;
    AccPerms perms;
    bool filled = false;
    // The id of the ledger whose tile is chosen. The next field counts only while this is the
    // catch-all tile, and it survives a visit to another tile.
    std::optional<QString> head;
    std::optional<QString> otherHead;
    // Empty until the first layout of the form picks one or fill() brings that of the changed
    // expense.
    std::optional<QString> mode;
    QString reason;
    std::optional<QString> photoId;
    std::optional<PickedPhoto> newPhoto;
    QImage newPicture;
    bool photoBusy = false;
    bool saving = false;
    std::optional<QDate> day;
    // The messages of the last check. Changing a field with a message drops that message alone;
    // the rest stay until the next save.
    ExpenseErrors errors;
};

} // namespace

QCoro::Task<> openExpense(ProviderContainer &container, QWidget *context, std::optional<Voucher> change)
{
    // The container is captured by reference and must outlive the panel, while the expense is
    // copied into the builder.
    auto shown = showDeskPanel(context,
        [&container, change](QWidget *opener, bool sheet) -> std::unique_ptr<QWidget> {
            return std::make_unique<ExpenseDialog>(container, opener, change, sheet);
        },
        expenseWidth, { .tall = true });
    co_await shown;
}

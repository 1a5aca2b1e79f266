/*
 * Draws one accounting entry as a column of blocks and rebuilds it when the data behind it
 * changes. Four watched answers land in members, each followed by a request to draw; draw() then
 * compares a snapshot of its inputs with the last one drawn and stops if they are equal. Until
 * both the entry and the books have a value, a loader or an error box stands in the column. The
 * block builders under drawEntry() rely on that check. The history and photo widgets are carried
 * from one drawing to the next, and the old copy, fetched on request, enters through the same
 * redraw.
 */
#include "voucher_body.h"

#include "core/async/alive.h"
#include "core/auth/auth_controller.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "entry_history.h"
#include "entry_parts.h"
#include "entry_photo.h"
#include "entry_rules.h"
#include "entry_screens.h"
#include "features/accounts/acc_stand_ins.h"
#include "features/accounts/entry_dialog/entry_dialog.h"
#include "features/accounts/expense_dialog/expense_dialog.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/report_print/account_reports.h"
#include "features/bills/bill_screens.h"
#include "features/bookings/booking_screens.h"
#include "features/report_engine/report_sheet.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal worthSize = 34;
constexpr qreal loaderSize = 56;

// Two answers count as the same when they agree on having a value, on having an error, on the
// error text and on the value itself. Nothing else about their state is compared, so a change
// elsewhere in an answer causes no redraw.
template <typename T> bool sameAnswer(const AsyncValue<T> &one, const AsyncValue<T> &other)
{
    if (one.hasValue() != other.hasValue() || one.hasError() != other.hasError() || one.errorText() != other.errorText())
        return false;
    // The line above has already made both sides agree on hasValue(), so testing one side is
    // enough before value() is read on both.
    return !one.hasValue() || one.value() == other.value();
}

// The column takes the items as children of the new box. The box itself has no parent yet, so the
// caller must put it into a layout or another widget.
QWidget *stacked(const QList<QWidget *> &items, int gap)
{
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, gap);
    for (QWidget *item : items)
        column->addWidget(item);
    return box;
}

QWidget *wrapped(const QList<QWidget *> &items, int gap = 8)
{
    auto *box = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, gap, box);
    for (QWidget *item : items)
        row->addWidget(item);
    return box;
}

// The worth, very large in figures of one width, shrunk to fit the width.
class WorthLine final : public QWidget {
public:
    explicit WorthLine(const QString &text)
        : text(text)
    {
        setObjectName(u"voucher-worth"_s);
        setAccessibleName(text);
        // The height is rounded up to a whole pixel, so a line box of 41.2 gets 42 and the figures
        // are not cut at the bottom.
        setFixedHeight(int(std::ceil(look().lineBox())));
        // An ignored width means a long amount can't push the column wider; the widget takes the
        // width it is given and paintEvent scales the text down to it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawTextLine(painter, rect(), look(), text, Ctx::of(this).colors.ink, Qt::AlignLeft, TextOverflow::ScaleDown);
    }

private:
    // The constructor's height and the painting both take the look from here, so the measured line
    // and the drawn line can't drift apart.
    static TextLook look() { return { .size = worthSize, .weight = QFont::ExtraBold, .tabular = true }; }
    QString text;
};

// The old copy's lines, dimmed, under a tilted amber "OLD COPY".
class OldCopyLines final : public QWidget {
public:
    OldCopyLines(QWidget *table, const QString &stamp)
        : stamp(stamp)
    {
        setObjectName(u"voucher-old-copy"_s);
        // The effect sits on the table and not on this widget, so the stamp, a sibling of the
        // table, keeps its full colour. The table owns the effect once it is set.
        auto *dim = new QGraphicsOpacityEffect(table);
        dim->setOpacity(VoucherBody::oldCopyOpacity);
        table->setGraphicsEffect(dim);
        columnOf(this)->addWidget(table);
        // The stamp is a child outside the layout, so it can lie over the lines without taking
        // room from them. That is why resizeEvent has to size and place it by hand.
        mark = new Stamp(stamp, this);
        setAccessibleName(stamp);
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        // A widget outside a layout isn't resized by one, so it takes its size from sizeHint()
        // here before its width is used. In a width of 400, a stamp 120 wide starts at 400 - 120 -
        // 4 = 276.
        mark->adjustSize();
        mark->move(width() - mark->width() - 4, -14);
        mark->raise();
    }

private:
    class Stamp final : public QWidget {
    public:
        Stamp(const QString &words, QWidget *parent)
            : QWidget(parent)
            , words(words)
        {
            setObjectName(u"old-copy-stamp"_s);
            // The stamp covers part of the table, so mouse events must pass through it for the
            // lines below to stay clickable.
            setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        QSize sizeHint() const override
        {
            // The padding has to cover what paintEvent takes off again: 24 of the 36 across and 14
            // of the 22 down stay outside the box as room for its tilted corners.
            return { int(std::ceil(look().width(words))) + 36, int(std::ceil(look().lineBox())) + 22 };
        }

    protected:
        void paintEvent(QPaintEvent *) override
        {
            const TolloraColors &c = Ctx::of(this).colors;
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            // The origin moves to the middle first, so the turn is about the centre and not the
            // top left corner. A negative angle turns anticlockwise, which lifts the right end.
            painter.translate(width() / 2.0, height() / 2.0);
            painter.rotate(-8);
            // The box is given around the new origin, hence the negative halves. Words 84 wide and
            // 16 high give a widget of 120 by 38 and a box of 96 by 24, from (-48, -12), with 6
            // left on each side of the words and 4 above and below.
            const QRectF box(-(width() - 24) / 2.0, -(height() - 14) / 2.0, width() - 24, height() - 14);
            painter.setPen(QPen(c.accent, 2));
            painter.setBrush(c.accentSoft);
            painter.drawRoundedRect(box, 6, 6);
            drawTextLine(painter, box, look(), words, c.accentInk, Qt::AlignHCenter);
        }

    private:
        static TextLook look() { return { .size = 13, .weight = QFont::ExtraBold, .letterSpacing = 1.5 }; }
        QString words;
    };

    QString stamp;
    Stamp *mark;
};

} // namespace

// draw() skips its work when this holds, so whatever a block reads from the members or the context
// must be compared here. An input left out would leave the old drawing on screen after it changes.
bool VoucherBody::Drawn::operator==(const Drawn &other) const
{
    return sameAnswer(entry, other.entry) && sameAnswer(books, other.books) && hotel == other.hotel && me == other.me
        && oldShown == other.oldShown && oldCopy == other.oldCopy && language == other.language;
}

VoucherBody::VoucherBody(ProviderContainer &container, Router &router, const QString &voucherId, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , id(voucherId)
    , column(columnOf(this, blockGap))
{
    setObjectName(u"voucher-body"_s);
    // The watches store the answer and ask for a draw, whatever order they arrive in. None of them
    // draws directly, because one answer alone may not be enough to draw from.
    container.watch(voucherProvider(id), this, [this](const AsyncValue<Voucher> &value) {
        entry = value;
        requestDraw();
    });
    container.watch(accBooksProvider, this, [this](const AsyncValue<AccBooks> &value) {
        books = value;
        requestDraw();
    });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        requestDraw();
    });
    container.watch(authProvider, this, [this](const AuthState &state) {
        const Me *signedIn = signedInMe(state);
        // Only the id is kept, empty when nobody is signed in. Other changes to the session
        // therefore leave the snapshot equal and the drawing untouched.
        me = signedIn ? signedIn->user().id() : QString();
        requestDraw();
    });
}

std::optional<Voucher> VoucherBody::shownEntry() const
{
    // Read from the last snapshot drawn, not from the newest answer, so it agrees with the latest
    // draw() while a new answer waits its turn. Before the first draw there is no snapshot and the
    // result is empty.
    return drawn && drawn->entry.hasValue() ? std::optional(drawn->entry.value()) : std::nullopt;
}

bool VoucherBody::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The words and colours come from the context, so its arrival asks for a draw just as new data
    // does. The base class handles the event first and its result is what is returned.
    if (contextArrived(this, event))
        requestDraw();
    return handled;
}

void VoucherBody::requestDraw()
{
    drawSoon.ask();
}

void VoucherBody::draw()
{
    const Ctx &c = Ctx::of(this);
    Drawn now { entry, books, hotel, me, oldShown, oldCopy, c.language };
    // An empty optional never equals a snapshot, so the first call always goes on to draw.
    if (drawn == now)
        return;
    // This must be read before the next line replaces the old snapshot; it decides below whether
    // listeners have to be told that the entry is gone.
    const bool entryWas = drawn && drawn->entry.hasValue();
    drawn = std::move(now);
    // Both blocks sit inside the box of the previous drawing. They are taken out before the column
    // is cleared, so that what happens to the old box doesn't reach them; history() and photo()
    // hand them back for the new one. The pointers may be null if a block was never built or is
    // already destroyed.
    for (QWidget *kept : { historyBlock.data(), photoBlock.data() })
        if (kept)
            kept->setParent(nullptr);
    clearLayout(column);
    if (!entry.hasValue() || !books.hasValue()) {
        // The entry's failure comes first. A failure of the books is shown only once the entry has
        // a value; while the entry is still loading, the loader stays even if the books have
        // failed. An answer that holds a value is drawn even when it also holds an error.
        const bool entryFailed = !entry.hasValue() && entry.hasError();
        const bool booksFailed = entry.hasValue() && books.hasError();
        if (entryFailed || booksFailed) {
            // The retry invalidates just the provider whose error is shown. The flag is copied
            // into the callback because the click comes long after this call has ended.
            auto *box = new ErrorBox(entryFailed ? entry.errorText() : books.errorText(), [this, entryFailed] {
                if (entryFailed)
                    container.invalidate(voucherProvider(id));
                else
                    container.invalidate(accBooksProvider);
            });
            box->setObjectName(u"voucher-error"_s);
            column->addWidget(box);
        } else {
            auto *loader = new BrandLoader(loaderSize);
            loader->setObjectName(u"voucher-loading"_s);
            column->addWidget(loader, 0, Qt::AlignHCenter);
        }
        // Going from loading to failed had no entry to take back, so nothing is sent then.
        if (entryWas)
            Q_EMIT entryChanged(std::nullopt);
        return;
    }
    drawEntry(entry.value(), books.value());
    // Sent after the blocks are in place, and on each drawing with an entry. A new language or a
    // toggled old copy therefore sends the same entry again, and listeners must accept repeats.
    Q_EMIT entryChanged(entry.value());
}

// The order in which blocks are added is the order on screen. Call it only when the books have a
// value, since makerNote() and notes() read them from the member and not from the argument.
void VoucherBody::drawEntry(const Voucher &shown, const AccBooks &inBooks)
{
    const Ctx &c = Ctx::of(this);
    const AccPerms perms(hotel);
    // Worked out once and used twice, for the buttons and for the lock line, so the two rest on
    // the same facts.
    const EntryFacts facts = entryFacts(shown, inBooks, perms, me);
    QList<QWidget *> blocks { tags(shown), title(shown, inBooks) };
    auto *when = new KitLabel(BookingWordsX::longDate(c, shown.day) + u", "_s + AccWordsX::hm(c, shown.at), 13,
        QFont::Normal, &TolloraColors::muted);
    when->setObjectName(u"voucher-when"_s);
    blocks << when << new WorthLine(AccWordsX::rupees2(c, shown.worth())) << makerNote(shown);
    // An expense shows its narration as the note among its details, so it gets no separate line.
    // Other entries get one unless the narration is empty or the entry is a join or an account
    // move.
    if (shown.expense)
        blocks << expenseDetails(shown, inBooks);
    else if (!shown.narration.isEmpty() && !shown.join() && !shown.accountMove()) {
        auto *line = new QWidget;
        line->setObjectName(u"voucher-narration"_s);
        QHBoxLayout *row = rowOf(line, 8);
        row->addWidget(new GlyphView(u"notes"_s, 18, &TolloraColors::muted), 0, Qt::AlignTop);
        row->addWidget(new KitLabel(shown.narration, 13.5, QFont::Normal, &TolloraColors::ink), 1);
        blocks << line;
    }
    blocks << notes(shown);
    blocks << new SectionLabel(tr2(c, u"What goes where"_s, u"কোন খাতায় কত"_s).toUpper(), { 0, 6, 0, 0 });
    blocks << new LinesTable(c, inBooks, shown.lines, [this](const QString &ledgerId) { openLedger(ledgerId); });
    blocks << actions(shown, inBooks, facts.mayChange);
    if (const std::optional<QString> lock = lockLine(c, shown, facts))
        blocks << new LockLine(*lock);
    // This test also guards history(), which reads the hotel's id without checking that there is a
    // hotel.
    if (hotel && hotel->can(u"activity.view"_s))
        blocks << history(shown);
    auto *whole = stacked(blocks, blockGap);
    whole->setObjectName(u"voucher-"_s + shown.id);
    column->addWidget(whole);
}

QWidget *VoucherBody::tags(const Voucher &shown)
{
    const Ctx &c = Ctx::of(this);
    auto *number = new KitLabel(AccWordsX::vNo(c, shown), 13.5, QFont::Bold, &TolloraColors::ink);
    number->setObjectName(u"voucher-no"_s);
    QList<QWidget *> items { vTypeChip(c, shown.type, shown.reversal), number };
    if (shown.isAuto)
        items << new Tag(tr2(c, u"Auto"_s, u"নিজে থেকে"_s), Tone::Blue);
    if (shown.status == u"cancelled"_s) {
        auto *cancelled = new Tag(tr2(c, u"Cancelled"_s, u"বাতিল"_s), Tone::Orange);
        cancelled->setObjectName(u"voucher-cancelled"_s);
        items << cancelled;
    }
    return wrapped(items);
}

QWidget *VoucherBody::title(const Voucher &shown, const AccBooks &inBooks)
{
    // particulars() gives a pair; the first part is the title here, and makerNote() uses the
    // second for automatic entries.
    const QString first = particulars(Ctx::of(this), inBooks, shown).first;
    const bool cancelled = shown.status == u"cancelled"_s;
    // Striking through needs markup, so the name is escaped first: "A & B" becomes "<s>A &amp;
    // B</s>". Without that, an ampersand or angle bracket in a name would be read as markup.
    auto *label = new KitLabel(cancelled ? u"<s>"_s + first.toHtmlEscaped() + u"</s>"_s : first, 22, QFont::Bold,
        cancelled ? &TolloraColors::muted : &TolloraColors::ink);
    // An ordinary title is forced to plain text, so a name that looks like markup is shown as
    // written.
    label->setTextFormat(cancelled ? Qt::RichText : Qt::PlainText);
    // The accessible name takes the bare words, without the tags or escapes of the struck version.
    label->setAccessibleName(first);
    label->setObjectName(u"voucher-title"_s);
    return label;
}

QWidget *VoucherBody::makerNote(const Voucher &shown)
{
    const Ctx &c = Ctx::of(this);
    EntryNoteParts parts { .title = makerTitle(c, shown), .tone = Tone::Blue };
    // An automatic entry names what caused it and offers a button for each related bill and
    // booking. An entry made by hand names the person instead, with role and device.
    if (shown.isAuto) {
        parts.icon = u"auto_awesome"_s;
        parts.second = particulars(c, books.value(), shown).second;
        for (const QString &billId : entryBillIds(shown)) {
            // The callback holds its own copy of the id, since the list it comes from is gone
            // after the loop.
            auto *open = new SmallButton(tr2(c, u"Open bill"_s, u"বিল খুলুন"_s),
                [this, billId] { showBill(container, router, this, billId); }, u"receipt_long"_s);
            open->setObjectName(u"voucher-bill-"_s + billId);
            parts.actions << open;
        }
        for (const QString &bookingId : entryBookingIds(shown)) {
            auto *open = new SmallButton(tr2(c, u"Open booking"_s, u"বুকিং খুলুন"_s),
                [this, bookingId] { showBooking(container, router, this, bookingId); }, u"event_note"_s);
            open->setObjectName(u"voucher-booking-"_s + bookingId);
            parts.actions << open;
        }
    } else {
        parts.person = shown.madeBy;
        QStringList second { roleLabel(c, shown.madeByRole) };
        // An empty device is left out before joining, so the role stands alone with no trailing
        // dot.
        if (!shown.madeDevice.isEmpty())
            second << shown.madeDevice;
        parts.second = second.join(u" · "_s);
    }
    auto *note = new EntryNote(std::move(parts));
    note->setObjectName(u"voucher-maker"_s);
    return note;
}

QList<QWidget *> VoucherBody::expenseDetails(const Voucher &shown, const AccBooks &inBooks)
{
    const Ctx &c = Ctx::of(this);
    const QList<VLine> debits = shown.debits();
    const QList<VLine> credits = shown.credits();
    // The first debit gives what the money was for and the first credit the ledger it came from;
    // further lines show only in the table. An entry without such a line passes an empty optional,
    // so first() is never called on an empty list.
    const QString head = AccWordsX::ledgerName(c, inBooks, debits.isEmpty() ? std::nullopt : std::optional(debits.first().ledgerId));
    const QString from = AccWordsX::ledgerName(c, inBooks, credits.isEmpty() ? std::nullopt : std::optional(credits.first().ledgerId));
    auto *details = stacked({ entryKv(tr2(c, u"What for"_s, u"কিসের জন্য"_s), head),
                                entryKv(tr2(c, u"Paid to"_s, u"কাকে দেওয়া"_s), shown.payee.isEmpty() ? u"—"_s : shown.payee),
                                entryKv(tr2(c, u"Paid by"_s, u"কীভাবে দেওয়া"_s), AccWordsX::modeWord(c, shown.mode) + u" · "_s + from),
                                entryKv(tr2(c, u"Note"_s, u"নোট"_s), shown.narration.isEmpty() ? u"—"_s : shown.narration) },
        8);
    details->setObjectName(u"voucher-expense"_s);
    if (shown.photoId)
        return { details, photo(*shown.photoId) };
    EntryNoteParts parts { .icon = u"photo_camera"_s, .title = tr2(c, u"Photo of the paper bill"_s, u"কাগজের বিলের ছবি"_s),
        .second = tr2(c, u"No photo"_s, u"ছবি নেই"_s), .tone = Tone::Blue };
    // The chip needs both the permission and a widget from photoChip(), which may return null.
    // Without one, the note still says that there is no photo.
    if (canAddPhoto(shown, AccPerms(hotel), me))
        if (QWidget *chip = photoChip(container, shown, head))
            parts.actions << chip;
    auto *note = new EntryNote(std::move(parts));
    note->setObjectName(u"voucher-no-photo"_s);
    return { details, note };
}

QWidget *VoucherBody::photo(const QString &photoId)
{
    // The kept block is reused while the photo id is the same. A new id, or a block that has been
    // destroyed meanwhile, builds another. draw() has already detached the old block, so no layout
    // holds it when it is deleted, and deleting null does nothing.
    if (!photoBlock || photoOf != photoId) {
        delete photoBlock;
        photoBlock = new EntryPhoto(container, photoId);
        photoOf = photoId;
    }
    return photoBlock;
}

// The conditions are independent, so one entry can carry several notes, in this order: undone by
// another, undoing another, cancelled, earlier versions. With none of them the list is empty and
// adds no block.
QList<QWidget *> VoucherBody::notes(const Voucher &shown)
{
    const Ctx &c = Ctx::of(this);
    const bool sale = shown.type == u"sales"_s;
    QList<QWidget *> shownNotes;
    // The button's callback copies the target id and the body's pointer, so it doesn't depend on
    // this local helper after notes() returns.
    const auto openButton = [this](const QString &label, const QString &key, const QString &to) {
        auto *button = new SmallButton(label, [this, to] { openVoucher(container, router, this, to); });
        button->setObjectName(key);
        return button;
    };
    if (shown.reversedById) {
        auto *note = new EntryNote({ .icon = u"cancel"_s,
            .title = sale ? tr2(c, u"The bill was cancelled. An entry undoes this one; both stay in the books."_s,
                                u"বিলটা বাতিল হয়েছে। আরেকটা এন্ট্রি এটা উল্টে দেয়; দুটোই খাতায় থাকে।"_s)
                          : tr2(c, u"This money was removed as a wrong entry. An entry undoes it; both stay."_s,
                                u"এই টাকা ভুল এন্ট্রি বলে সরানো হয়েছে। আরেকটা এন্ট্রি এটা উল্টে দেয়; দুটোই থাকে।"_s),
            .actions = { openButton(tr2(c, u"Open the entry that undoes it"_s, u"যে এন্ট্রি উল্টে দেয়, সেটা খুলুন"_s),
                u"voucher-reversed-by"_s, *shown.reversedById) },
            .tone = Tone::Orange });
        note->setObjectName(u"voucher-undone"_s);
        shownNotes << note;
    }
    // The flag alone is not enough, because the button needs the id of the first entry to open.
    if (shown.reversal && shown.reversalOfId) {
        auto *note = new EntryNote({ .icon = u"info_outline"_s,
            .title = sale ? tr2(c, u"This entry undoes bill "_s + shown.billNumber + u"."_s,
                                u"এই এন্ট্রি বিল "_s + shown.billNumber + u" উল্টে দেয়।"_s)
                          : tr2(c, u"This entry undoes money removed as a wrong entry."_s, u"এই এন্ট্রি ভুল বলে সরানো টাকা উল্টে দেয়।"_s),
            .actions = { openButton(tr2(c, u"Open the first entry"_s, u"আগের এন্ট্রি খুলুন"_s), u"voucher-reversal-of"_s,
                *shown.reversalOfId) },
            .tone = Tone::Blue });
        note->setObjectName(u"voucher-undoes"_s);
        shownNotes << note;
    }
    if (shown.status == u"cancelled"_s) {
        const QString reason = AccWordsX::entryReason(c, shown.cancelReason, shown.cancelNote);
        const QString &by = shown.cancelledBy;
        // The service sends the time with every cancel; without one the note names no day.
        const QString title = shown.cancelledAt
            ? tr2(c, u"Cancelled on "_s + BookingWordsX::dayDate(c, shown.cancelledAt->toLocalTime().date()) + u" by "_s + by
                      + u". Reason: "_s + reason + u". It stays here, struck through, and adds nothing."_s,
                  BookingWordsX::dayDate(c, shown.cancelledAt->toLocalTime().date()) + u' ' + by + u" বাতিল করেছেন। কারণ: "_s
                      + reason + u"। এটা কেটে রাখা থাকে, হিসাবে কিছু যোগ হয় না।"_s)
            : tr2(c, u"Cancelled by "_s + by + u". Reason: "_s + reason + u". It stays here, struck through, and adds nothing."_s,
                  by + u" বাতিল করেছেন। কারণ: "_s + reason + u"। এটা কেটে রাখা থাকে, হিসাবে কিছু যোগ হয় না।"_s);
        auto *note = new EntryNote({ .icon = u"block"_s, .title = title, .tone = Tone::Orange });
        note->setObjectName(u"voucher-cancel-note"_s);
        shownNotes << note;
    }
    if (!shown.versions.isEmpty()) {
        auto *label = new SectionLabel(versionsTitle(c, shown.versions.size()).toUpper(), { 0, 6, 0, 0 });
        label->setObjectName(u"voucher-versions"_s);
        shownNotes << label;
        for (const VVersion &version : shown.versions) {
            const QDateTime at = version.at.toLocalTime();
            const QString title = tr2(c, u"Was "_s + AccWordsX::rupees2(c, version.was) + u" → now "_s + AccWordsX::rupees2(c, version.now),
                u"আগে "_s + AccWordsX::rupees2(c, version.was) + u" → এখন "_s + AccWordsX::rupees2(c, version.now));
            const QString second = BookingWordsX::dayDate(c, at.date()) + u", "_s + AccWordsX::hm(c, at) + u" · "_s + version.by
                + u" · "_s + AccWordsX::entryReason(c, version.reason, version.note);
            auto *note = new EntryNote({ .icon = u"edit"_s, .title = title, .second = second, .tone = Tone::Orange });
            note->setObjectName(u"voucher-version-"_s + QString::number(version.no));
            shownNotes << note;
        }
        // The label follows oldShown, which is part of the snapshot, so toggling it is enough to
        // redraw the button with its other wording.
        auto *old = new SmallButton(oldShown ? tr2(c, u"Hide old copy"_s, u"পুরনো কপি লুকান"_s) : tr2(c, u"Old copy"_s, u"পুরনো কপি"_s),
            [this, shown] { toggleOldCopy(shown); }, u"history"_s);
        old->setObjectName(u"voucher-old"_s);
        shownNotes << wrapped({ old });
        // The flag decides whether the copy is visible. Hiding leaves oldCopy filled, so both have
        // to be tested. The old lines are shown against the present books.
        if (oldShown && oldCopy)
            shownNotes << new OldCopyLines(new LinesTable(c, books.value(), oldCopy->lines, [this](const QString &ledgerId) {
                openLedger(ledgerId);
            }), tr2(c, u"OLD COPY"_s, u"পুরনো কপি"_s));
    }
    return shownNotes;
}

QWidget *VoucherBody::actions(const Voucher &shown, const AccBooks &inBooks, bool mayChange)
{
    const Ctx &c = Ctx::of(this);
    QList<QWidget *> buttons;
    if (mayChange) {
        // The callbacks hold copies of the entry, so a dialog opens on the entry this button was
        // drawn for. An expense goes to its own dialog; other entries go to the one chosen by
        // type.
        auto *change = new SmallButton(tr2(c, u"Change"_s, u"বদলান"_s), [this, shown] {
            if (shown.expense)
                openExpense(container, this, shown);
            else
                openEntry(container, this, shown.type, shown);
        }, u"edit"_s);
        change->setObjectName(u"voucher-change"_s);
        auto *cancel = new SmallButton(tr2(c, u"Cancel entry"_s, u"এন্ট্রি বাতিল"_s),
            [this, shown] { openCancelEntry(container, this, shown); }, u"block"_s, {}, true);
        cancel->setObjectName(u"voucher-cancel"_s);
        buttons << change << cancel;
    }
    // Printing changes nothing in the entry, so it is offered even when mayChange is false. The
    // copied books and entry make the sheet match what was drawn.
    auto *print = new SmallButton(tr2(c, u"Print"_s, u"প্রিন্ট"_s),
        [this, inBooks, shown] { openReportSheet(container, this, AccReportSource::voucher(inBooks, shown)); }, u"print"_s);
    print->setObjectName(u"voucher-print"_s);
    buttons << print;
    return wrapped(buttons);
}

QWidget *VoucherBody::history(const Voucher &shown)
{
    // Built on the first drawing that shows it and handed back by later ones, so a redraw doesn't
    // start the history over. The caller must have checked that hotel is set.
    if (!historyBlock)
        historyBlock = new EntryHistory(container, shown, hotel->id());
    return historyBlock;
}

// The entry is taken by value because this coroutine can outlast the button that started it: a
// redraw during the wait may remove that button together with the copy in its callback.
QCoro::Task<> VoucherBody::toggleOldCopy(Voucher shown)
{
    // Hiding needs no request to the service. Showing asks again each time and replaces the copy
    // held before.
    if (oldShown) {
        oldShown = false;
        requestDraw();
        co_return;
    }
    const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
    if (!api || shown.versions.isEmpty())
        co_return;
    // Made before the wait, since the body may be destroyed during it. After the wait no member
    // may be touched until this has been tested.
    const Alive alive(this);
    try {
        // The number of the last version in the list picks the copy, so with versions 1, 2 and 3
        // in that order, copy 3 is fetched.
        auto asking = api->oldCopy(shown.id, shown.versions.last().no);
        Voucher copy = co_await asking;
        if (!alive)
            co_return;
        // The copy is stored before the flag is set and the draw is asked for, so the redraw finds
        // both.
        oldCopy = std::move(copy);
        oldShown = true;
        requestDraw();
    } catch (const std::exception &failure) {
        // The failed request may also end after the body is gone, hence the same test. The flag
        // was not changed, so the lines stay hidden and the button still offers the old copy.
        if (alive)
            Toast::show(this, errorText(Ctx::of(this), failure), true);
    }
}

void VoucherBody::openLedger(const QString &ledgerId)
{
    // goLedger() receives the ledger's id and a way to move; the path it passes back is parsed
    // into a location for the router.
    goLedger([this](const QString &to) { router.go(Location::parse(to)); }, ledgerId);
}

/*
 * Fills two windows from watched providers. The old copy's body keeps the latest hotel, user name
 * and fetched bill in fields; each watch stores its value and calls render(), which swaps the one
 * widget under a fixed note. The pick's body keeps no data and rebuilds its whole column from each
 * value it is handed. Choosing a row closes the overlay with the booking's id as its result, so
 * what happens next is up to whoever opened the pick.
 */
#include "old_copy_panel.h"

#include "choice_tile.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/room_numbers.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/pane_layout.h"
#include "features/bills/bill_doc.h"
#include "features/bills/bill_paper_state.h"
#include "features/bills/bill_state.h"
#include "features/bills/bill_tray.h"
#include "features/bills/bill_views.h"
#include "features/bills/bill_words.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int pickIconBox = 36;
constexpr int copyGap = 14;

// A row of the pick: a receipt tile, who and which booking, the stay, a chevron.
class PickRowView final : public QWidget {
public:
    PickRowView(const Ctx &c, const ToBill &item)
    {
        QHBoxLayout *row = rowOf(this, 12);
        auto *icon = new PanelIcon(u"receipt_long"_s);
        row->addWidget(icon, 0, Qt::AlignVCenter);
        QStringList parts;
        // A booking with no room numbers starts this line at the stay's length, so no empty part
        // leaves a stray separator in front.
        if (!item.roomNumbers.isEmpty())
            parts << roomRanges(item.roomNumbers);
        parts << BookingWordsX::stayLength(c, item.kind, item.length);
        parts << (item.stillIn ? tr2(c, u"Checked in"_s, u"চেক-ইন হয়েছে"_s) : tr2(c, u"Checked out"_s, u"চেক-আউট হয়েছে"_s));
        parts << tr2(c, u"Due"_s, u"বাকি"_s) + u' ' + L10nX::money(c, item.due);
        auto *words = new QWidget;
        QVBoxLayout *column = columnOf(words, 2);
        column->addWidget(new KitLabel(item.name + u" · "_s + tr2(c, u"Booking "_s, u"বুকিং "_s) + L10nX::n(c, double(item.number)),
            14, QFont::Bold, &TolloraColors::ink));
        column->addWidget(new KitLabel(parts.join(u" · "_s), 12.5, QFont::Normal, &TolloraColors::muted));
        // The words take all the spare width, which keeps the chevron at the right edge however
        // short the name is.
        row->addWidget(words, 1);
        row->addWidget(new GlyphView(u"chevron_right"_s, 20, &TolloraColors::muted), 0, Qt::AlignVCenter);
    }

private:
    // The receipt icon on its blue tile.
    class PanelIcon final : public QWidget {
    public:
        explicit PanelIcon(const QString &name)
        {
            setFixedSize(pickIconBox, pickIconBox);
            columnOf(this)->addWidget(new GlyphView(name, 20, &TolloraColors::blueInk), 0, Qt::AlignCenter);
        }

    protected:
        void paintEvent(QPaintEvent *) override { fillNoteBox(this, Ctx::of(this).colors.blueSoft); }
    };
};

} // namespace

// The key holds both the bill and the change number, so two changes of one bill are read and kept
// apart.
const AsyncFamily<Bill, OldCopyKey> oldCopyProvider(
    [](Ref &ref, const OldCopyKey &key) -> QCoro::Task<Bill> {
        const std::shared_ptr<BillApi> api = ref.watch(billApiProvider);
        // Throwing ends the read as a failure, which render() puts into words; an empty bill would
        // be drawn as if it were a real copy.
        if (!api)
            throw std::runtime_error("no hotel is open");
        // The task is held in a local so that it lives in the coroutine's frame until the wait is
        // over.
        auto reading = api->oldCopy(key.billId, key.no);
        co_return co_await reading;
    },
    Lifetime::AutoDispose);

// The parameters are moved from before the body runs, so the code below must read the members
// `bill` and `edit`, not `shownBill` and `shownEdit`.
OldCopyBody::OldCopyBody(ProviderContainer &container, Bill shownBill, BillEdit shownEdit, QWidget *parent)
    : QWidget(parent)
    , bill(std::move(shownBill))
    , edit(std::move(shownEdit))
    , column(columnOf(this, copyGap, { 0, 16, 0, 8 }))
{
    setObjectName(u"old-copy"_s);
    const Ctx &c = Ctx::forMeasuring(this);
    const QString was = L10nX::money(c, edit.was);
    const QString now = L10nX::money(c, edit.now);
    // The note is added once, outside render(), so it stays above whatever is swapped in below.
    // Its figures and reason come from the change itself, not from the fetched copy, and so are
    // there while the copy loads or when it fails.
    column->addWidget(new WarnNote(tr2(c, u"Only for looking. The bill is the new one; this copy is kept for the record."_s,
                                       u"শুধু দেখার জন্য। বিল এখন নতুনটা; এই কপি হিসাবের জন্য রাখা থাকে।"_s)
            + u' ' + tr2(c, u"Was "_s + was + u" · now "_s + now, u"আগে "_s + was + u" · এখন "_s + now) + u" · "_s
            + billEditReason(c, edit.reason, edit.note),
        u"history"_s));
    // The three watches may report in any order: until each has, render() works from no hotel, an
    // empty name and a loading bill.
    container.watch(billHotelProvider, this, [this](const std::optional<BillHotel> &value) {
        hotel = value;
        render();
    });
    container.watch(myNameProvider, this, [this](const QString &value) {
        myName = value;
        render();
    });
    container.watch(oldCopyProvider(OldCopyKey { bill.id.value_or(QString()), edit.no }), this,
        [this](const AsyncValue<Bill> &value) {
            old = value;
            render();
        });
}

void OldCopyBody::render()
{
    // The old widget is deleted once control is back in the event loop. Each branch below sets
    // `shown` anew, so it isn't left pointing at the one that is going.
    if (shown)
        shown->deleteLater();
    const Ctx &c = Ctx::forMeasuring(this);
    // The paper needs both the copy and the hotel, so a copy that comes first still shows the
    // loader. A failure shows its words only when no new read is under way.
    if (old.hasValue() && !old.hasError() && hotel) {
        const Bill &copy = old.value();
        // Any code but "bn" is drawn in English, so the paper is asked for only in the two
        // languages PaperKit accepts.
        const QString language = copy.language == u"bn"_s ? u"bn"_s : u"en"_s;
        // The printed time is the moment of the change, not of this viewing, so the copy carries
        // the same time whenever it is opened.
        shown = new BillTray(billDoc(copy, *hotel, language, myName, { .oldCopy = true, .printedAt = edit.at.toLocalTime() }));
    } else if (old.hasError() && !old.isLoading()) {
        shown = new KitLabel(errorText(c, old.errorText()), 13, QFont::Medium, &TolloraColors::danger);
        shown->setObjectName(u"old-copy-error"_s);
    } else {
        shown = new QWidget;
        shown->setFixedHeight(loaderHeight);
        columnOf(shown)->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
    }
    column->addWidget(shown);
}

BillPickBody::BillPickBody(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , column(columnOf(this, 10, { 0, 16, 0, 8 }))
{
    setObjectName(u"bill-pick"_s);
    container.watch(toBillProvider, this, [this](const AsyncValue<QList<ToBill>> &value) { render(value); });
}

void BillPickBody::render(const AsyncValue<QList<ToBill>> &value)
{
    clearLayout(column);
    const Ctx &c = Ctx::forMeasuring(this);
    // The value is tested before the error, unlike in the old copy's body: a list that has both
    // still shows its rows, and the failure is worded only when there is nothing to list.
    if (!value.hasValue()) {
        if (value.hasError())
            column->addWidget(new KitLabel(errorText(c, value.errorText()), 13, QFont::Medium, &TolloraColors::danger));
        else
            column->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
        return;
    }
    column->addWidget(new KitLabel(tr2(c, u"Bookings that checked in and have no bill yet"_s, u"চেক-ইন হয়েছে কিন্তু বিল হয়নি এমন বুকিং"_s),
        13, QFont::Normal, &TolloraColors::muted));
    // Only a list that was really read gets here, so the message can't appear while loading or
    // after a failure.
    if (value.value().isEmpty()) {
        column->addWidget(new KitLabel(tr2(c, u"Every guest who checked in has a bill."_s, u"চেক-ইন করা সব অতিথির বিল হয়ে গেছে।"_s),
            14, QFont::Medium, &TolloraColors::ink));
        return;
    }
    // The id is copied into the click handler because `item` refers into the list handed to this
    // call, which may be gone by the time of a click.
    for (const ToBill &item : value.value()) {
        // The pick closes with the booking; its opener then opens the maker.
        auto *row = new ChoiceTile(new PickRowView(c, item), { .mark = ChoiceMark::none },
            [this, id = item.bookingId] { Overlay::close(this, QVariant(id)); },
            item.name + u", "_s + tr2(c, u"Booking "_s, u"বুকিং "_s) + L10nX::n(c, double(item.number)));
        row->setObjectName(u"pick-"_s + QString::number(item.number));
        column->addWidget(row);
    }
}

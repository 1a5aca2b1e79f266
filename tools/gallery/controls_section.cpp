// The common controls: cards, tags, badges, buttons, the segmented switch, the empty and the
// error block.

#include "gallery_page.h"
#include "gallery_sections.h"

#include "core/format/l10n_x.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/card_header.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/glass_button.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/top_icon_button.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Room for the card shadow in the gallery's cells.
constexpr QMargins shadowRoom { 28, 8, 28, 52 };

// Picks the words for the context's language and sets them in one shared text style, so the card
// specimens differ in their cards and not in their text.
QWidget *paragraph(const Ctx &ctx, const QString &en, const QString &bn)
{
    return new TextBlock(tr2(ctx, en, bn), { .size = 14.5, .lineHeight = 1.45 }, &TolloraColors::ink);
}

// Stacks a header with a link over a paragraph. The body's own margins are zero, so the space
// around it is the card's padding and is not added twice.
QWidget *headedCard(const Ctx &ctx)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new CardHeader(tr2(ctx, u"Money today"_s, u"আজকের টাকা"_s),
        new LinkButton(tr2(ctx, u"Open Bills & dues"_s, u"বিল ও বাকি খুলুন"_s), [] {})));
    column->addWidget(paragraph(ctx, u"₹12,500 taken · 3 bills"_s, u"₹১২,৫০০ নেওয়া · ৩টি বিল"_s));
    return new TolloraCard(body, { .key = u"money-card"_s });
}

QList<QWidget *> cards(const Ctx &ctx)
{
    // Three variants to compare: a card with a key and a headed body, a card with a tap handler,
    // and a card with its own padding and border colour. The handler is empty, but it has to be
    // set for the card to count as one that can be tapped.
    return { headedCard(ctx),
        new TolloraCard(
            paragraph(ctx, u"Tap me: I shrink while pressed."_s, u"চাপুন: চাপার সময় ছোট হই।"_s), { .onTap = [] {} }),
        new TolloraCard(paragraph(ctx, u"A card with an accent border and 12 of padding."_s,
                            u"অ্যাকসেন্ট বর্ডার আর ১২ প্যাডিং সহ কার্ড।"_s),
            { .padding = { 12, 12, 12, 12 }, .borderColor = &TolloraColors::accent }) };
}

QList<QWidget *> tags(const Ctx &ctx)
{
    // Each tag has a tone of its own, so a tone added to the set needs a tag here to be seen.
    return { new Tag(tr2(ctx, u"GST bill"_s, u"জিএসটি বিল"_s), Tone::Blue),
        new Tag(tr2(ctx, u"Due ₹2,400"_s, u"বাকি ₹২,৪০০"_s), Tone::Orange),
        new Tag(tr2(ctx, u"Paid"_s, u"পুরো জমা"_s), Tone::Green),
        new Tag(tr2(ctx, u"Checked out"_s, u"চেক-আউট হয়েছে"_s), Tone::Muted),
        new Tag(tr2(ctx, u"Puja season"_s, u"পুজোর সিজন"_s), Tone::Season) };
}

QList<QWidget *> badges()
{
    // The names cover different inputs for the badge's letters: two words in Latin script, a
    // Bengali name and an email address without a space. The fifth avatar repeats the first with a
    // colour added, so the two can be compared for that ring alone.
    return { new Avatar(u"Rina Das"_s, 40, Tone::Blue), new Avatar(u"Amit Sen"_s, 54, Tone::Orange),
        new Avatar(u"সুমন পাল"_s, 36, Tone::Green), new Avatar(u"guest@hotel.in"_s, 42, Tone::Muted),
        new Avatar(u"Rina Das"_s, 40, Tone::Blue, &TolloraColors::primary), new HotelBadge(u"Hotel Sagar"_s, 34),
        new HotelBadge(u"Sea View Lodge"_s, 52) };
}

QList<QWidget *> buttons(const Ctx &ctx)
{
    // The first two create buttons have the same words and differ only in the flag. The last
    // passes false for that flag in order to reach the icon argument after it.
    return { new LinkButton(
                 tr2(ctx, u"Calendar"_s, u"ক্যালেন্ডার"_s), [] {}, u"arrow_forward"_s),
        new LinkButton(tr2(ctx, u"Open"_s, u"খুলুন"_s), [] {}),
        new TopIconButton(u"search"_s, tr2(ctx, u"Search"_s, u"খুঁজুন"_s), [] {}),
        new CreateButton(tr2(ctx, u"New booking"_s, u"নতুন বুকিং"_s), [] {}),
        new CreateButton(
            tr2(ctx, u"New booking"_s, u"নতুন বুকিং"_s), [] {}, true),
        new CreateButton(
            tr2(ctx, u"Add expense"_s, u"খরচ লিখুন"_s), [] {}, false, u"account_balance_wallet"_s) };
}

QList<QWidget *> bandButtons(const Ctx &ctx)
{
    // Both icon buttons pass true here, while the one on the page colour leaves it out; that flag
    // is what sets the two looks apart. Show a change to TopIconButton in both rows.
    return { new TopIconButton(
                 u"notifications"_s, tr2(ctx, u"Updates"_s, u"আপডেট"_s), [] {}, true),
        new TopIconButton(
            u"menu"_s, tr2(ctx, u"Menu"_s, u"মেনু"_s), [] {}, true),
        new GlassButton(
            tr2(ctx, u"Print"_s, u"প্রিন্ট"_s), [] {}, u"print"_s),
        new GlassButton(
            tr2(ctx, u"Export for the CA"_s, u"সিএ-র জন্য এক্সপোর্ট"_s), [] {}, u"grid_view"_s),
        new Avatar(u"Rina Das"_s, 40, Tone::Blue, QColor::fromRgba(0x40FFFFFF)) };
}

// Two switches get a fixed width and keep it. The third has none, so the wide row stretches it
// across the page, and its three labels show how they fit at each width.
QList<QWidget *> switches(const Ctx &ctx)
{
    auto *theme = new Segmented(
        { tr2(ctx, u"Dark"_s, u"ডার্ক"_s), tr2(ctx, u"Light"_s, u"লাইট"_s) }, 0, [](int) {}, 40);
    theme->setFixedWidth(160);
    auto *tabs = new Segmented(
        { tr2(ctx, u"Upcoming 3"_s, u"সামনের ৩"_s), tr2(ctx, u"Past 12"_s, u"আগের ১২"_s),
            tr2(ctx, u"Cancelled 1"_s, u"বাতিল ১"_s) },
        1, [](int) {}, 42);
    auto *narrow = new Segmented(
        { u"Dr"_s, u"Cr"_s }, 1, [](int) {}, 44);
    narrow->setFixedWidth(132);
    return { theme, narrow, tabs };
}

// Puts both blocks in cards. The empty state gets a picture and a button as well as its words; the
// error box gets only its message and an empty handler.
QList<QWidget *> blocks(const Ctx &ctx)
{
    auto *empty = new EmptyState(tr2(ctx, u"No bookings yet"_s, u"এখনও কোনো বুকিং নেই"_s),
        tr2(ctx, u"Tap New booking. A 10-room group takes under a minute."_s,
            u"নতুন বুকিং চাপুন। ১০ রুমের দলও এক মিনিটের কম সময়ে।"_s),
        new BrandArt(ArtKind::book, 132), new CreateButton(tr2(ctx, u"New booking"_s, u"নতুন বুকিং"_s), [] {}));
    auto *error = new ErrorBox(tr2(ctx, u"Could not reach Tollora. Check the internet and try again."_s,
                                   u"Tollora-তে পৌঁছানো গেল না। ইন্টারনেট দেখে আবার চেষ্টা করুন।"_s),
        [] {});
    return { new TolloraCard(empty), new TolloraCard(error) };
}

QWidget *controlsPage(const Ctx &ctx)
{
    auto *page = new GalleryPage;
    // The room comes out of the cell: at the least cell width of 360, 28 on each side leaves 304
    // for the card. The larger 52 at the bottom keeps the shadow from being cut off.
    page->addRow(u"TolloraCard · CardHeader · LinkButton"_s, cards(ctx), 360, shadowRoom);
    page->addRow(u"Tag"_s, tags(ctx), 150);
    // The largest badge here is 54 wide, so cells of 70 hold each one with at least 16 to spare.
    page->addRow(u"Avatar · HotelBadge"_s, badges(), 70);
    // The second label sets its own margins and colour, so it stands beside the defaults of the
    // first.
    page->addRow(u"SectionLabel"_s,
        { new SectionLabel(tr2(ctx, u"Your hotel"_s, u"আপনার হোটেল"_s)),
            new SectionLabel(
                tr2(ctx, u"History of this entry"_s, u"এই এন্ট্রির ইতিহাস"_s), { 4, 14, 4, 8 }, &TolloraColors::link) },
        200);
    page->addRow(u"LinkButton · TopIconButton · CreateButton"_s, buttons(ctx), 180);
    page->addBandRow(u"On the page band: TopIconButton · GlassButton · Avatar ring"_s, bandButtons(ctx), 220);
    // A wide row, because a switch without a fixed width is meant to fill what it is given; in
    // addRow it would stay at its own width.
    page->addWide(u"Segmented"_s, switches(ctx));
    // With 28 of room on each side, a cell of 400 leaves 344 for the card at the narrowest.
    page->addRow(u"EmptyState · ErrorBox"_s, blocks(ctx), 400, shadowRoom);
    return page;
}

} // namespace

GallerySection controlsSection() { return { u"controls"_s, controlsPage }; }

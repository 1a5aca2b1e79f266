// The page band and the page header: pages with and without actions, a back arrow and long titles,
// each on a band of the shell's shape for the width.

#include "gallery_page.h"
#include "gallery_sections.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/widgets/band/band_background.h"
#include "core/widgets/band/band_header.h"
#include "core/widgets/band/band_reach.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/glass_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Room under the band for the page colour and the first card.
constexpr int pageBelowBand = 90;

// A page as the shell frames it: the header on the band, a card under it.
QWidget *bandPage(const Ctx &ctx, PageHeaderOptions header)
{
    // The phone test picks every measure of the frame, so the heights, curve, margins, spacing and
    // title size change together.
    const bool phone = ScreenSizeX::isPhone(ctx);
    const qreal minHeight = phone ? 250 : 290;
    const qreal curve = phone ? 40 : 70;
    // This overwrites any size the caller put in the options, and it must come before the header
    // is moved into PageHeader below.
    header.size = phone ? 24 : 28;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    const int margin = phone ? 16 : 24;
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(phone ? 16 : 22);
    column->addWidget(new BandHeader(new PageHeader(std::move(header))));
    column->addWidget(new TolloraCard(new TextBlock(
        tr2(ctx, u"The band ends 14 below the header."_s, u"হেডারের ১৪ নিচে ব্যান্ড শেষ হয়।"_s),
        { .size = 14.5, .lineHeight = 1.45 }, &TolloraColors::ink)));
    // The stretch takes the spare height, so the header and the card stay at the top of the page
    // instead of spreading apart.
    column->addStretch(1);
    auto *page = new BandBackground(new BandReach(content), minHeight, curve);
    // The page is taller than the least band height by pageBelowBand: 250 + 90 = 340 on a phone,
    // 290 + 90 = 380 elsewhere.
    page->setMinimumHeight(int(minHeight) + pageBelowBand);
    return page;
}

// Makes new buttons on each call. A widget has one parent at a time, so two pages could not share
// one list.
QList<QWidget *> actions(const Ctx &ctx)
{
    return { new GlassButton(tr2(ctx, u"Make bill"_s, u"বিল বানান"_s), [] {}, u"receipt_long"_s),
        new GlassButton(tr2(ctx, u"Print or send"_s, u"প্রিন্ট বা পাঠান"_s), [] {}, u"print"_s) };
}

// Starts with the same two buttons as actions and appends two more, which gives the four that the
// caption of its page names.
QList<QWidget *> moreActions(const Ctx &ctx)
{
    return actions(ctx)
        + QList<QWidget *> { new GlassButton(tr2(ctx, u"Today’s summary"_s, u"আজকের সারাংশ"_s), [] {}, u"chat"_s),
              new GlassButton(tr2(ctx, u"Month in Excel"_s, u"মাসের Excel"_s), [] {}, u"grid_on"_s) };
}

QWidget *pagesOf(const Ctx &ctx)
{
    auto *page = new GalleryPage;
    const QString hotel = tr2(ctx, u"Hotel Sagar"_s, u"হোটেল সাগর"_s);
    // Neither actions nor onBack is set here, so this page shows the header with its optional
    // parts left out. The later pages add to it.
    page->addWide(u"Eyebrow and title, no actions"_s,
        { bandPage(ctx, { .title = tr2(ctx, u"Settings"_s, u"সেটিংস"_s), .eyebrow = hotel, .help = u"get-the-app"_s }) });
    page->addWide(u"Back arrow and actions"_s,
        { bandPage(ctx,
            { .title = tr2(ctx, u"Bills & dues"_s, u"বিল ও বাকি"_s),
                .eyebrow = hotel,
                .actions = actions(ctx),
                .onBack = [] {},
                .help = u"money-and-dues"_s }) });
    // The actions and the back arrow are those of the page above; the longer title is what puts
    // pressure on the width.
    page->addWide(u"A long title with actions: stacked on a phone"_s,
        { bandPage(ctx,
            { .title = tr2(ctx, u"Staff, roles and access for every desk"_s, u"প্রতিটি ডেস্কের স্টাফ, রোল ও অনুমতি"_s),
                .eyebrow = hotel,
                .actions = actions(ctx),
                .onBack = [] {},
                .help = u"staff"_s }) });
    // Only this page uses moreActions, so it is the one to look at when the wrapping of the
    // buttons changes.
    page->addWide(u"Four actions under a long title: two runs on a phone"_s,
        { bandPage(ctx,
            { .title = tr2(ctx, u"Reports of rooms filled and money taken"_s, u"ভরা রুম আর নেওয়া টাকার রিপোর্ট"_s),
                .eyebrow = hotel,
                .actions = moreActions(ctx),
                .onBack = [] {},
                .help = u"rooms-filled"_s }) });
    // With no actions beside it, the title has the row to itself, and its length alone has to
    // force the wrap. Keep both languages long if the words change.
    page->addWide(u"A long title without actions: it wraps"_s,
        { bandPage(ctx,
            { .title = tr2(ctx, u"Who did what, and when, at the front desk of Hotel Sagar Grand this week"_s,
                  u"এই সপ্তাহে হোটেল সাগর গ্র্যান্ডের ফ্রন্ট ডেস্কে কে কখন কী করলেন তার পুরো ইতিহাস"_s),
                .eyebrow = tr2(ctx, u"Who did what, and when"_s, u"কে কখন কী করলেন"_s),
                .help = u"history"_s }) });
    return page;
}

} // namespace

// pagesOf already has the signature of GallerySection::build, so it is stored directly; the page
// is made anew each time build is called.
GallerySection bandSection() { return { u"band"_s, pagesOf }; }

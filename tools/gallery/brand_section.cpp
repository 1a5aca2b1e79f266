// The brand pieces: the mark and its loaders, the wordmark and lockup, the footer, the crest and
// the four pictures of empty pages.

#include "gallery_page.h"
#include "gallery_sections.h"

#include "core/format/l10n_x.h"
#include "core/theme/tollora_colors.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/brand_lockup.h"
#include "core/widgets/brand/brand_mark.h"
#include "core/widgets/brand/crest_mark.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/brand/powered_by.h"
#include "core/widgets/brand/swinging_mark.h"
#include "core/widgets/brand/wordmark.h"

using namespace Qt::StringLiterals;

GallerySection brandSection()
{
    return { u"brand"_s, [](const Ctx &ctx) -> QWidget * {
                auto *page = new GalleryPage;
                // No cell width is given, so the cells take the default of 160, and the largest
                // mark, at 96, fits with room to spare.
                page->addRow(u"BrandMark · SwingingMark · MiniLoader"_s,
                    { new BrandMark(96), new BrandMark(40), new SwingingMark(96), new MiniLoader(30), new MiniLoader(18) });
                page->addRow(u"Wordmark · BrandLockup"_s, { new Wordmark(46), new Wordmark(21), new BrandLockup(26) }, 260);
                // The same two pieces as in the row above, now with their second argument set to
                // true and drawn on the band's gradient instead of the page colour.
                page->addBandRow(u"On a dark ground"_s, { new Wordmark(36, true), new BrandLockup(20, true) }, 260);
                // Two loaders without words at different sizes, then one with words. Only the
                // words depend on the language, so the first two look alike in English and
                // Bengali.
                page->addRow(u"BrandLoader"_s,
                    { new BrandLoader(64), new BrandLoader(39.9),
                        new BrandLoader(56, tr2(ctx, u"Loading bookings"_s, u"বুকিং আসছে"_s)) },
                    260);
                page->addRow(u"PoweredBy · CrestMark"_s,
                    { new PoweredBy(&TolloraColors::muted), new CrestMark(26, &TolloraColors::accent) }, 320);
                QList<QWidget *> art;
                // One picture for each kind in this list, in the listed order. A new ArtKind does
                // not appear in the gallery until it is added here.
                for (const ArtKind kind : { ArtKind::bed, ArtKind::door, ArtKind::lamp, ArtKind::book })
                    art << new BrandArt(kind, 132);
                page->addRow(u"BrandArt"_s, art);
                return page;
            } };
}

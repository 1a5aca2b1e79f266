/*
 * Turns the state in PhotosInfo into one of two warning notes, or a null pointer that callers must
 * take as nothing to show. The note about waiting photos can carry a button, which moves the
 * window to the storage page and then closes the overlays above it. The sentence on who may open
 * the photos stands apart and depends on the context alone.
 */
#include "photos_note.h"

#include "core/format/l10n_x.h"
#include "core/overlay/overlay_host.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The storage page under the window's pages; the windows over it close a turn later, once the
// press that asked has ended.
void showDocsPage(QWidget *from)
{
    if (auto *pages = from->window()->findChild<RouterView *>())
        pages->router().go(Location(u"/app/docs"_s));
    // The host may be destroyed before the queued turn runs. As the timer's context it then
    // cancels the call, and the QPointer is tested once more inside the lambda.
    if (const QPointer<OverlayHost> layer = OverlayHost::find(from))
        QTimer::singleShot(0, layer, [layer] {
            if (layer)
                layer->closeAll();
        });
}

QWidget *connectAgainButton(const Ctx &ctx)
{
    // The callback needs the button, which does not exist until its constructor returns, so the
    // two share a holder that is filled right after. A QPointer inside it means the lambda does
    // not own the button.
    auto held = std::make_shared<QPointer<QWidget>>();
    auto *button = new SmallButton(tr2(ctx, u"Connect again"_s, u"আবার যুক্ত করুন"_s), [held] {
        if (*held)
            showDocsPage(*held);
    });
    *held = button;
    button->setObjectName(u"gd-drive-again"_s);
    return button;
}

} // namespace

QString whoSeesIdPhotos(const Ctx &ctx)
{
    return tr2(ctx,
        u"Only Owner, Admin and Manager open ID photos; every look is written in History. Removed by themselves a year after check-out."_s,
        u"শুধু মালিক, অ্যাডমিন আর ম্যানেজার আইডির ছবি খোলেন; প্রতিবার দেখা ইতিহাসে লেখা থাকে। চেক-আউটের এক বছর পরে নিজে থেকেই মুছে যায়।"_s);
}

QWidget *photosNote(const Ctx &ctx, const PhotosInfo &photos, bool ownerOrAdmin)
{
    // Tested before canTake: photos may still be taken while the Drive is down, and the other
    // order would then give no note.
    if (photos.driveDown) {
        const QString days = L10nX::n(ctx, double(photos.waitDaysLeft));
        QWidget *action = ownerOrAdmin ? connectAgainButton(ctx) : nullptr;
        auto *note = new InfoNote(tr2(ctx, u"Google Drive is cut off. New photos wait on Tollora for "_s + days + u" days."_s,
                                      u"Google Drive বিচ্ছিন্ন। নতুন ছবি "_s + days + u" দিন Tollora-য় অপেক্ষা করবে।"_s),
            action, u"cloud_off"_s);
        note->setObjectName(u"gd-drive-down"_s);
        return note;
    }
    if (photos.canTake)
        return nullptr;
    auto *note = new InfoNote(tr2(ctx, u"Google Drive has been cut off for more than 30 days: connect it again to take photos."_s,
                                  u"Google Drive ৩০ দিনের বেশি বিচ্ছিন্ন: ছবি তুলতে আবার যুক্ত করুন।"_s),
        nullptr, u"no_photography"_s);
    note->setObjectName(u"gd-off-"_s + photos.why);
    return note;
}

#include "photos_note.h"

#include "core/format/l10n_x.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"

using namespace Qt::StringLiterals;

QWidget *photosNote(const Ctx &ctx, const PhotosInfo &photos, std::function<void()> connectAgain)
{
    if (photos.driveDown) {
        const QString days = L10nX::n(ctx, double(photos.waitDaysLeft));
        QWidget *action = nullptr;
        if (connectAgain) {
            action = new SmallButton(tr2(ctx, u"Connect again"_s, u"আবার যুক্ত করুন"_s), std::move(connectAgain));
            action->setObjectName(u"gd-drive-again"_s);
        }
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

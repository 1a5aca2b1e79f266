#pragma once
// The note about ID photos: the Drive is cut off and new photos wait on the service, or photos
// cannot be taken since it has been cut off too long; none while photos are taken as usual.

#include "core/theme/ctx.h"
#include "guests_info.h"

#include <functional>

class QWidget;

// `connectAgain`, when given (an owner's or an admin's), is the action of the cut-off note.
QWidget *photosNote(const Ctx &ctx, const PhotosInfo &photos, std::function<void()> connectAgain);

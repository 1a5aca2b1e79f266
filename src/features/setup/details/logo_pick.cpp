/*
 * Asks for one picture file, reads it and turns it into either the bytes with their detected type
 * or a problem to show. pickLogoFile does the waiting and reading, then hands the bytes to
 * checkLogo, which needs no selector and can judge bytes from elsewhere. logoProblemText words a
 * problem afterwards, in the language of the context.
 */
#include "logo_pick.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/focus_return.h"
#include "core/photo_pick/photo_pick.h"
#include "core/platform/file_selector.h"
#include "core/platform/platform_provider.h"
#include "details_form.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QStringList logoTypes { u"image/png"_s, u"image/jpeg"_s };

LogoPickResult refused(LogoProblem problem) { return { std::nullopt, problem }; }

} // namespace

LogoPickResult checkLogo(const QByteArray &bytes)
{
    // Exactly logoMaxBytes still passes; one byte more is refused.
    if (bytes.size() > DetailsForm::logoMaxBytes)
        return refused(LogoProblem::big);
    const QString type = pictureTypeOf(bytes, logoTypes);
    if (type.isEmpty())
        return refused(LogoProblem::kind);
    return { PickedLogo { bytes, type }, std::nullopt };
}

QCoro::Task<LogoPickResult> pickLogoFile(ProviderContainer &container, QString groupLabel)
{
    FileSelector *files = platformPlugin<FileSelector>(container);
    if (!files)
        co_return refused(LogoProblem::failed);
    std::optional<QString> path;
    // Named, not a temporary: g++ 12 destroys a braced temporary inside co_await twice.
    FilePickOptions options { .title = {}, .nameFilters = { groupLabel + u" (*.png *.jpg *.jpeg)"_s } };
    // Lives across the wait below, and is destroyed only when the coroutine ends.
    const FocusBackAfterWindow focusBack;
    try {
        path = co_await files->pickFile(std::move(options));
    } catch (...) {
        co_return refused(LogoProblem::failed);
    }
    if (!path)
        co_return LogoPickResult {};
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        co_return refused(LogoProblem::failed);
    // A file far too large is refused without reading it whole.
    if (file.size() > DetailsForm::logoMaxBytes)
        co_return refused(LogoProblem::big);
    const QByteArray bytes = file.readAll();
    // readAll reports no error of its own, so a length that differs from the file's size is the
    // sign of a broken read. Without this check a cut-off picture could pass as a logo.
    if (bytes.size() != file.size())
        co_return refused(LogoProblem::failed);
    co_return checkLogo(bytes);
}

QString logoProblemText(const Ctx &ctx, LogoProblem problem)
{
    switch (problem) {
    case LogoProblem::big:
        return tr2(ctx, u"The logo must be 1 MB or smaller"_s, u"লোগো ১ MB বা তার কম হতে হবে"_s);
    case LogoProblem::kind:
        return tr2(ctx, u"PNG or JPG, up to 1 MB."_s, u"PNG বা JPG, ১ MB পর্যন্ত।"_s);
    case LogoProblem::failed:
        break;
    }
    return errorText(ctx, QString());
}

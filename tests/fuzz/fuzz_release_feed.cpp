// The release feed on any body: a release only from a JSON object, and that release written back
// reads as the same release.

#include "fuzz_input.h"

#include "core/app_release/release_feed.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QByteArray body = input.rest();
    const std::optional<AppRelease> release = releaseFromFeed(body);
    if (!release)
        return 0;
    const QString shown = QString::fromUtf8(body);
    fuzzCheck(QJsonDocument::fromJson(body).isObject(), "a release comes from a JSON object", shown);
    const QByteArray written = QJsonDocument(release->toJson()).toJson(QJsonDocument::Compact);
    fuzzCheck(releaseFromFeed(written) == release, "the release written back reads the same", shown);
    return 0;
}

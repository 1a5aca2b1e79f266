#pragma once
// Taking the hotel's logo in through the file selector: one PNG or JPEG picture of at most
// 1 MiB, its type read from its content, never from its name.

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class ProviderContainer;
struct Ctx;

struct PickedLogo {
    QByteArray bytes;
    // "image/png" or "image/jpeg".
    QString contentType;
};

// Larger than 1 MiB; not a PNG or JPEG picture; the selector or the read failed.
enum class LogoProblem { big, kind, failed };

struct LogoPickResult {
    std::optional<PickedLogo> logo;
    std::optional<LogoProblem> problem;
};

// Neither a logo nor a problem when the user cancelled. `groupLabel` names the one type group.
QCoro::Task<LogoPickResult> pickLogoFile(ProviderContainer &container, QString groupLabel);
// The checks on what was read, in order: size, then type.
LogoPickResult checkLogo(const QByteArray &bytes);
QString logoProblemText(const Ctx &ctx, LogoProblem problem);

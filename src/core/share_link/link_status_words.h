#pragma once
// What the status line of a share link says and which dot it shows; the line's view lays
// these out.

#include <QRgb>
#include <QString>

struct Ctx;
class ShareLink;

struct LinkStatusWords {
    // The dot's colour: muted once the link no longer works, ok once the guest opened it,
    // amber while it waits to be opened.
    enum class Dot { Ended, Opened, Waiting };
    static constexpr QRgb waitingDot = 0xFFFDC330;

    // Where the link stands, by its state.
    QString headline;
    // Only while the link works: whether the guest opened it, and until when it works.
    QString openedLine;
    bool opened = false;
    QString worksTill;
    Dot dot = Dot::Ended;
    // The stop button is offered only while the link works.
    bool canStop = false;

    static LinkStatusWords of(const Ctx &ctx, const ShareLink &link);
    // The stop button's label.
    static QString stopLabel(const Ctx &ctx);

    bool operator==(const LinkStatusWords &other) const = default;
};

/*
 * Composes and shows two dialogs about an account that is open on two devices: one puts a question
 * and returns the choice as a bool, the other just informs. Each coroutine reads the context and
 * builds its whole text before its single co_await, so nothing after the wait touches the context
 * again. The buttons close the overlay with a QVariant, and showHelpDialog hands that value back,
 * or an empty optional when the dialog was dismissed.
 */
#include "device_dialogs.h"

#include "core/async/clock.h"
#include "core/auth/open_elsewhere.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/relative_time.h"
#include "core/help/help_alert_dialog.h"
#include "core/help/show_help_dialog.h"
#include "core/overlay/overlay.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/text_block.h"

#include <QPainter>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString guide = u"sign-in"_s;
constexpr qreal glyphSize = 30;
constexpr QRgb amber = 0xFFFDC330;
constexpr QRgb amberInk = 0xFF1B1300;
constexpr qreal dialogWashAlpha = 0.08;
const TextLook contentLook { .size = 14.5, .lineHeight = 1.45 };
// Shown in place of a time when none was given or the given one can't be parsed.
const QString noTime = u"—"_s;

QColor washOf(QColor ink)
{
    // The colour came by value, so the caller's own ink keeps its alpha.
    ink.setAlphaF(dialogWashAlpha);
    return ink;
}

const ButtonStyle outlined { .radius = 20,
    .padding = { 18, 0, 18, 0 },
    .minimum = { 64, 40 },
    .label = { .size = 14, .weight = QFont::DemiBold },
    .colors = [](const TolloraColors &c) { return ButtonColors { Qt::transparent, c.line, c.link, washOf(c.link) }; } };

const ButtonStyle amberFilled { .radius = 20,
    .borderWidth = 0,
    .padding = { 18, 0, 18, 0 },
    .minimum = { 64, 40 },
    .label = { .size = 14, .weight = QFont::DemiBold },
    .iconSize = 18,
    .colors = [](const TolloraColors &) {
        // Ignores the colour set, so the button looks the same in light and dark.
        return ButtonColors { QColor::fromRgba(amber), Qt::transparent, QColor::fromRgba(amberInk),
            washOf(QColor::fromRgba(amberInk)) };
    } };

// The actions of the two dialogs: each closes the dialog with its value.
class DialogButton final : public PaintedButton {
public:
    DialogButton(const QString &label, const ButtonStyle &style, QVariant value, const QString &icon = {},
        const QString &key = {})
        : PaintedButton(label, icon, {}, style, nullptr)
    {
        setObjectName(key);
        // The button passes itself to close, because the dialog it will sit in is built after it.
        // The value lives in the closure, as the tap comes long after the constructor has
        // returned.
        setTap([this, value = std::move(value)] { Overlay::close(this, value); });
    }
};

// A glyph of the dialog's icon, in the link colour.
class DialogGlyph final : public QWidget {
public:
    explicit DialogGlyph(const QString &name)
        : name(name)
    {
        setFixedSize(int(glyphSize), int(glyphSize));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        Icon::paint(painter, QRectF(rect()), name, Ctx::of(this).colors.link, glyphSize);
    }

private:
    QString name;
};

QWidget *centredText(const QString &text, const TextLook &look, QColor TolloraColors::*color)
{
    return new TextBlock(text, look, color, Qt::AlignHCenter);
}

// A missing key, a value that isn't a string and a text of spaces alone all come out empty, so the
// callers need just one isEmpty test.
QString trimmedText(const QJsonObject &details, const QString &key) { return details.value(key).toString().trimmed(); }

} // namespace

QString signedOutClock(const Ctx &ctx, const QDateTime &time)
{
    const QString clock = formatDateSkeleton(ctx.language, time, u"jm"_s);
    // Both moments are taken to local time before their dates are compared, since the day changes
    // at the user's midnight. A moment at 23:50 read at 00:10 is twenty minutes old but gets its
    // month and day in front.
    if (time.toLocalTime().date() == Clock::current().now().toLocalTime().date())
        return clock;
    return formatDateSkeleton(ctx.language, time, u"MMMd"_s) + u", "_s + clock;
}

QCoro::Task<bool> askSignInHere(
    ProviderContainer &container, QWidget *context, OpenElsewhere elsewhere, QString deviceName)
{
    const Ctx &ctx = Ctx::of(context);
    const QString when = elsewhere.lastUsed ? relativeTime(ctx, *elsewhere.lastUsed) : noTime;
    const QString content = deviceName
        + tr2(ctx,
            u", last used "_s + when
                + u". One Gmail works on one device at a time: signing in here signs it out there."_s,
            u", শেষ ব্যবহার "_s + when + u"। একটা Gmail একসাথে একটা ডিভাইসেই চলে: এখানে ঢুকলে ওখান থেকে বেরিয়ে যাবে।"_s);
    HelpAlertParts parts { .slug = guide,
        .icon = new DialogGlyph(u"devices"_s),
        .title = centredText(tr2(ctx, u"This Gmail is open on another device"_s, u"এই Gmail অন্য একটা ডিভাইসে খোলা"_s),
            HelpDialog::titleLook, &TolloraColors::ink),
        .content = centredText(content, contentLook, &TolloraColors::muted),
        .actions = { new DialogButton(tr2(ctx, u"Cancel"_s, u"থাক"_s), outlined, false),
            new DialogButton(
                tr2(ctx, u"Sign in here"_s, u"এখানে ঢুকুন"_s), amberFilled, true, u"login"_s, u"device-here"_s) } };
    std::unique_ptr<HelpDialog> dialog = std::make_unique<HelpAlertDialog>(container, std::move(parts));
    dialog->setObjectName(u"device-ask"_s);
    const std::optional<QVariant> answer = co_await showHelpDialog(context, std::move(dialog));
    co_return answer && answer->toBool();
}

QCoro::Task<> showSignedOutHere(ProviderContainer &container, QWidget *context, QJsonObject details)
{
    const Ctx &ctx = Ctx::of(context);
    QString name = trimmedText(details, u"name"_s);
    if (name.isEmpty())
        name = tr2(ctx, u"This Gmail"_s, u"এই Gmail"_s);
    QString device = trimmedText(details, u"device"_s);
    if (device.isEmpty())
        device = platformLabel(ctx, details.value(u"platform"_s).toString());
    // An absent or malformed text gives an invalid QDateTime, which the next line turns into the
    // dash. A text ending in 10:00:00.000Z is read as UTC and shown as four in the afternoon where
    // local time is six hours ahead.
    const QDateTime at = QDateTime::fromString(details.value(u"at"_s).toString(), Qt::ISODateWithMs);
    const QString time = at.isValid() ? signedOutClock(ctx, at.toLocalTime()) : noTime;
    // The Bangla sentence names the time before the device, so the two languages are put together
    // as whole sentences rather than from shared pieces.
    const QString content = tr2(ctx,
        name + u" signed in on another device ("_s + device + u") at "_s + time
            + u". One Gmail works on one device at a time. Anything half-typed here was not saved."_s,
        name + u" "_s + time + u"-এ অন্য ডিভাইসে ("_s + device
            + u") ঢুকেছেন। একটা Gmail একসাথে একটা ডিভাইসেই চলে। এখানে আধা-লেখা কিছু সেভ হয়নি।"_s);
    HelpAlertParts parts { .slug = guide,
        .icon = new DialogGlyph(u"logout"_s),
        .title = centredText(
            tr2(ctx, u"Signed out here"_s, u"এখান থেকে বেরিয়ে গেলেন"_s), HelpDialog::titleLook, &TolloraColors::ink),
        .content = centredText(content, contentLook, &TolloraColors::muted),
        .actions = { new DialogButton(tr2(ctx, u"Sign in here again"_s, u"আবার এখানে ঢুকুন"_s), amberFilled, true, {},
            u"device-out-ok"_s) } };
    std::unique_ptr<HelpDialog> dialog = std::make_unique<HelpAlertDialog>(container, std::move(parts));
    dialog->setObjectName(u"device-out"_s);
    // The answer is dropped: pressing the button and dismissing the dialog end the same way.
    co_await showHelpDialog(context, std::move(dialog));
}

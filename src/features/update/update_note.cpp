/*
 * Shows the offer of a newer build as a strip or as a home card. The base class follows the offer
 * and, on each change of offer or language, throws the old content away, makes five new parts and
 * hands them to the form's arrange, which alone decides the layout. The widget is hidden while
 * there is no offer. A tap on the download button starts a coroutine that may outlast the note, so
 * it checks that the note still exists before using it again.
 */
#include "update_note.h"

#include "core/app_release/app_download.h"
#include "core/app_release/update_later.h"
#include "core/async/alive.h"
#include "core/config/app_config.h"
#include "core/format/l10n_x.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/band/band_scope.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal badgeSide = 32;
constexpr qreal badgeRadius = 10;
constexpr qreal badgeIcon = 20;
constexpr QMargins stripPadding { 24, 10, 24, 10 };
constexpr int stripGap = 14;
constexpr int cardGap = 12;
const TextLook stripTitleLook { .size = 14.5, .weight = QFont::Bold };
const TextLook cardTitleLook { .size = 17, .weight = QFont::Bold };
const TextLook bodyLook { .size = 12.5 };

class Badge final : public QWidget {
public:
    Badge()
    {
        setObjectName(u"update-badge"_s);
        setFixedSize(int(badgeSide), int(badgeSide));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The colour is looked up at each paint, so a repaint is enough to pick up a changed
        // theme.
        painter.setBrush(Ctx::of(this).colors.primary);
        painter.drawRoundedRect(QRectF(rect()), badgeRadius, badgeRadius);
        Icon::paint(painter, QRectF(rect()), u"refresh"_s, Qt::white, badgeIcon);
    }
};

// The colour function ignores the theme's colours it is given, so the button is the same amber
// under each of them.
ButtonStyle amberStyle()
{
    return { .radius = 12,
        .padding = { 14, 0, 16, 0 },
        .minimum = { 40, 40 },
        .label = { .size = 14, .weight = QFont::DemiBold },
        .iconSize = 18,
        .colors = [](const TolloraColors &) -> ButtonColors {
            return { QColor::fromRgba(CreateButton::amber), Qt::transparent, QColor::fromRgba(CreateButton::amberInk),
                QColor::fromRgba(0x1F000000) };
        } };
}

class DownloadButton final : public PaintedButton {
public:
    DownloadButton(const QString &label, std::function<void()> onTap)
        : PaintedButton(label, u"download"_s, std::move(onTap), amberStyle(), nullptr)
    {
        setObjectName(u"update-download"_s);
    }
};

QString bodyText(const Ctx &ctx, AppOs os)
{
    // Windows has its own wording because the file is opened there; every other system gets the
    // words about installing over the present app.
    if (os == AppOs::Windows)
        return tr2(ctx, u"Download it and open it; your hotel and today’s work stay as they are."_s,
            u"ডাউনলোড করে খুলুন; হোটেল আর আজকের কাজ যেমন আছে থাকে।"_s);
    return tr2(ctx, u"Download it and install it over this one; your hotel and today’s work stay as they are."_s,
        u"ডাউনলোড করে এটার ওপরেই ইনস্টল করুন; হোটেল আর আজকের কাজ যেমন আছে থাকে।"_s);
}

QString titleText(const Ctx &ctx, const QString &version)
{
    const QString shown = versionText(ctx, version);
    return tr2(ctx, u"Tollora "_s + shown + u" is ready"_s, u"Tollora "_s + shown + u" তৈরি"_s);
}

} // namespace

// Splits at the dots and rewrites the numeric pieces one by one, then joins them again.
// "2.10.1-beta" gives the pieces "2", "10" and "1-beta": the first two are written in the
// language's digits and the last stays as it is.
QString versionText(const Ctx &ctx, const QString &version)
{
    QStringList pieces = version.split(u'.');
    for (QString &piece : pieces) {
        bool number = false;
        const qlonglong value = piece.toLongLong(&number);
        // toLongLong accepts a sign, so "+4" would parse as 4 and lose its plus; signed pieces are
        // therefore left untouched.
        if (number && !piece.startsWith(u'+') && !piece.startsWith(u'-'))
            piece = L10nX::n(ctx, double(value));
    }
    return pieces.join(u'.');
}

QString downloadWords(const Ctx &ctx, const AppFile &file)
{
    const std::optional<qint64> mb = file.mb();
    if (!mb)
        return tr2(ctx, u"Download"_s, u"ডাউনলোড"_s);
    const QString size = L10nX::n(ctx, double(*mb)) + u" MB"_s;
    return tr2(ctx, u"Download · "_s + size, u"ডাউনলোড · "_s + size);
}

UpdateNote::UpdateNote(ProviderContainer &container, TextLook titleLook, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , titleLook(titleLook)
{
    // Hidden from the start, so no empty strip or card takes up room before an offer arrives.
    setVisible(false);
}

void UpdateNote::start()
{
    container.watch(appUpdateProvider, this, [this](const std::optional<AppUpdate> &next) { follow(next); });
}

bool UpdateNote::event(QEvent *event)
{
    // The type is tested first because the cast below it is valid for a CtxChangeEvent and nothing
    // else.
    const bool languageChanged = event->type() == CtxChangeEvent::type()
        && static_cast<CtxChangeEvent *>(event)->what().testFlag(CtxChange::Language);
    // A note built before it joined the window wrote its words in the default language.
    const bool joinedWindow = event->type() == QEvent::ParentChange && CtxRoot::find(this);
    // The words are fixed when the parts are made, so a new language needs new parts. Without an
    // offer there are none to replace.
    if (shown && (languageChanged || joinedWindow))
        rebuild();
    return QWidget::event(event);
}

void UpdateNote::follow(const std::optional<AppUpdate> &next)
{
    shown = next;
    rebuild();
}

// Replaces the whole content instead of updating texts in place, so an offer change and a language
// change share one path. Pointers to earlier parts are invalid afterwards.
void UpdateNote::rebuild()
{
    // Deleting the content also deletes the parts inside it and takes it out of the layout. On the
    // first run the pointer is null and this does nothing.
    delete content;
    content = nullptr;
    if (!shown) {
        setVisible(false);
        return;
    }
    content = new QWidget(this);
    // A widget holds one layout, so the first content brings it and later ones are added to the
    // same layout.
    if (!layout())
        fillWith(this, content);
    else
        layout()->addWidget(content);
    arrange(makeParts(*shown), content);
    setVisible(true);
}

// The parts are made without a parent; arrange must place every one of them, which is what gives
// them an owner.
UpdateNote::Parts UpdateNote::makeParts(const AppUpdate &offer)
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const AppOs os = container.read(thisAppProvider).os;
    // The build and the file are copied for the button handlers, which then don't depend on the
    // stored offer staying the same.
    const qint64 build = offer.build;
    const AppFile file = offer.file;
    auto *later = new LinkButton(tr2(ctx, u"Later"_s, u"পরে"_s), [this, build] {
        container.notifier(updateLaterProvider).later(build);
        Toast::show(this, tr2(Ctx::of(this), u"Hidden till tomorrow"_s, u"কাল পর্যন্ত লুকোনো"_s));
    }, QString());
    later->setObjectName(u"update-later"_s);
    return { .badge = new Badge,
        .title = new TextBlock(titleText(ctx, offer.version), titleLook, &TolloraColors::ink),
        .body = new TextBlock(bodyText(ctx, os), bodyLook, &TolloraColors::muted),
        .download = new DownloadButton(downloadWords(ctx, file), [this, file] { download(this, file); }),
        .later = later };
}

// The file is taken by value because the coroutine goes on after the tap handler has returned; a
// reference could dangle across the wait. Being static, it reaches the note through a pointer that
// it has to check after waiting.
QCoro::Task<> UpdateNote::download(UpdateNote *note, AppFile file)
{
    const Alive alive(note);
    ProviderContainer &container = note->container;
    auto opening = openAppDownload(container, file);
    const bool opened = co_await opening;
    // The order matters: the note may have been deleted during the wait, so alive is tested before
    // isVisible touches it. A hidden note shows no message either.
    if (opened || !alive || !note->isVisible())
        co_return;
    // Just the host is shown, as a short place the user can type into a browser by hand.
    const QString host = AppConfig::apiUrl().host();
    Toast::show(note,
        tr2(Ctx::of(note), u"The browser didn’t open. Download it from "_s + host + u"."_s,
            u"ব্রাউজার খুলল না। "_s + host + u" থেকে ডাউনলোড করুন।"_s),
        true);
}

UpdateStrip::UpdateStrip(ProviderContainer &container, QWidget *parent)
    : UpdateNote(container, stripTitleLook, parent)
{
    setObjectName(u"update-strip"_s);
    // By now virtual calls reach this class's arrange. Started from the base constructor, an offer
    // delivered at once would run into a pure virtual call.
    start();
}

void UpdateStrip::arrange(Parts parts, QWidget *into)
{
    auto *row = new QHBoxLayout(into);
    row->setContentsMargins(stripPadding);
    row->setSpacing(stripGap);
    row->addWidget(parts.badge, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(parts.title);
    texts->addWidget(parts.body);
    // The texts have the only stretch in the row, so they take the spare width and push both
    // buttons to the right edge.
    row->addLayout(texts, 1);
    row->addWidget(parts.download, 0, Qt::AlignVCenter);
    row->addWidget(parts.later, 0, Qt::AlignVCenter);
}

void UpdateStrip::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    // The surface goes down first so that any transparency in the blue blends with it and not with
    // what lies behind the strip.
    painter.fillRect(rect(), c.surface);
    painter.fillRect(rect(), c.blueSoft);
    // The rule takes the last pixel row: in a strip 60 high it is drawn at y = 59.
    painter.fillRect(QRectF(0, height() - 1, width(), 1), c.line);
}

UpdateHomeCard::UpdateHomeCard(ProviderContainer &container, QWidget *parent)
    : UpdateNote(container, cardTitleLook, parent)
{
    setObjectName(u"update-card"_s);
    start();
}

// Title and badge share the first row, with the body below at full width. The buttons sit in a
// wrapping row, so "Later" can drop under the download button on a narrow card.
void UpdateHomeCard::arrange(Parts parts, QWidget *into)
{
    auto *inside = new QWidget;
    auto *column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(cardGap);
    auto *head = new QHBoxLayout;
    head->setSpacing(cardGap);
    head->addWidget(parts.badge, 0, Qt::AlignVCenter);
    head->addWidget(parts.title, 1, Qt::AlignVCenter);
    column->addLayout(head);
    column->addWidget(parts.body);
    auto *buttons = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Start, cardGap, buttons);
    wrap->addWidget(parts.download);
    wrap->addWidget(parts.later);
    column->addWidget(buttons);
    fillWith(into, new TolloraCard(inside));
}

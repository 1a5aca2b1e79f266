// Adding the photo of a paper bill to a saved expense: on tablets and desktops a window with a
// short-lived QR code that any phone's camera opens (the window sees the photo come when the
// entry is read again), or a file; on phones a sheet with the camera or the gallery.

#include "entry_screens.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/async/worker.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/photo_pick/photo_pick.h"
#include "core/qr/qr_code_view.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/theme/theme_tiles.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/number_mark.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "entry_photo.h"
#include "entry_rules.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/accounts_words.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int qrWindowWidth = 760;
constexpr int qrSize = 190;
// Width of the content alone; draw() adds 24 for each side before it compares the panel's width.
constexpr int sideBySideFrom = 600;
constexpr qreal previewShare = 0.42;
constexpr QRgb cameraFill = 0xFFFDC330;
constexpr QRgb cameraInk = 0xFF1B1300;

QString tooBig(const Ctx &ctx)
{
    return tr2(ctx, u"The photo is too big. Take it again a little further away."_s, u"ছবিটা খুব বড়। একটু দূর থেকে আবার তুলুন।"_s);
}

QString notAPhoto(const Ctx &ctx)
{
    return tr2(ctx, u"Choose a photo (JPEG, PNG or WebP)."_s, u"একটা ছবি বাছুন (JPEG, PNG বা WebP)।"_s);
}

QString addedTo(const Ctx &ctx, const Voucher &entry)
{
    const QString ref = entryRef(ctx, entry);
    return tr2(ctx, u"Photo added to "_s + ref, ref + u"-এ ছবি দেওয়া হলো"_s);
}

// A picked photo whose bytes do not decode is no photo, whatever its header says.
QCoro::Task<bool> decodes(QByteArray bytes)
{
    // The worker gets its own copy of the bytes, so it does not lean on this frame. The decoded
    // picture is dropped; only whether there was one matters here.
    auto decoding = onWorker([bytes] { return !decodePhoto(bytes, EntryPhoto::longestSide).isNull(); });
    co_return co_await decoding;
}

// The photo sent and put on the expense; refreshAccounts after.
QCoro::Task<> sendPhoto(ProviderContainer &container, const Voucher &entry, const PickedPhoto &photo)
{
    const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
    // With no api this fails like a refused request, so callers have a single failure path: their
    // catch, which shows errorText.
    if (!api)
        throw std::runtime_error("error");
    auto uploading = api->uploadPhoto(photo.bytes, photo.mime);
    // The upload must finish first, since its answer is the id that addPhoto puts on the entry. A
    // failure in either step is thrown to whoever awaits this.
    const QString photoId = co_await uploading;
    auto adding = api->addPhoto(entry.id, photoId);
    co_await adding;
}

// A box in the input fill with a line border.
class LineBox final : public QWidget {
public:
    // `fill` points to a member of the theme's colours instead of holding a colour, so it is
    // looked up at each painting and follows a change of theme.
    LineBox(qreal radius, QColor TolloraColors::*fill = &TolloraColors::fill, bool border = true)
        : radius(radius)
        , fill(fill)
        , border(border)
    { }

protected:
    void paintEvent(QPaintEvent *) override { paintLinedBox(this, radius, fill, border); }

private:
    qreal radius;
    QColor TolloraColors::*fill;
    bool border;
};

// One numbered step: the number in a circle and its words.
QWidget *stepLine(const Ctx &ctx, int number, const QString &words)
{
    auto *line = new QWidget;
    QHBoxLayout *row = rowOf(line, 10);
    row->addWidget(new NumberMark(L10nX::n(ctx, number),
                       { .side = 24, .radius = 12, .fill = &TolloraColors::blueSoft, .ink = &TolloraColors::blueInk,
                           .text = TextLook { .size = 12.5, .weight = QFont::Bold } }),
        0, Qt::AlignTop);
    row->addWidget(new KitLabel(words, 14, QFont::Normal, &TolloraColors::ink), 1);
    return line;
}

// The window for tablets and desktops. Three things move it on: the answer to make(), the end of
// the code, and the watched entry. Each changes a field and calls draw(), which alone builds what
// is seen. The photo can arrive from a phone, noticed through the watched entry, or from a file
// sent by chooseFile(), which closes the window itself.
class QrPanel final : public QWidget {
public:
    // `ctx`: the words of the window it opens over.
    QrPanel(ProviderContainer &container, const Ctx &ctx, Voucher entry, QString head, bool sheet)
        : container(container)
        , given(std::move(entry))
        , shown(given)
        , head(std::move(head))
    {
        setObjectName(u"photo-qr-panel"_s);
        // `body` and `foot` stay for the life of the panel, while draw() empties and refills their
        // layouts. Nothing else may keep a pointer to a widget inside them.
        body = new QWidget;
        columnOf(body, 0, { 0, 12, 0, 0 });
        foot = new QWidget;
        rowOf(foot, 10, { 0, 10, 0, 0 });
        auto *whole = new QWidget;
        QVBoxLayout *column = columnOf(whole, 12);
        column->addWidget(body);
        column->addWidget(foot);
        const QString sub = QStringList { entryRef(ctx, given), AccWordsX::tallyDate(ctx, given.day), given.madeBy,
            AccWordsX::modeWord(ctx, given.mode) }.join(u" · "_s);
        // `this->head` is needed here: the parameter of the same name was moved from in the
        // initialiser list and can no longer be relied on.
        frame = new DeskFrame({ .sheet = sheet,
            .title = tr2(ctx, u"Add the photo · "_s, u"ছবি দিন · "_s) + this->head + u", "_s + AccWordsX::rupees2(ctx, given.amount),
            .subtitle = sub,
            .help = u"add-an-expense"_s,
            .container = &container,
            .body = whole,
            .scroll = true,
            .enterSubmits = false });
        columnOf(this, 0)->addWidget(frame);
        // The timer carries no state of its own. When it fires, draw() asks the code whether it
        // has ended and swaps the QR code for the offer of a new one.
        endTimer.setSingleShot(true);
        QObject::connect(&endTimer, &Timer::timeout, this, [this] { draw(); });
        // A reading without a value, such as a failed one, leaves `shown` as it was, so a photo
        // once seen does not vanish from the window.
        container.watch(voucherProvider(given.id), this, [this](const AsyncValue<Voucher> &value) {
            if (value.hasValue())
                shown = value.value();
            draw();
        });
        // Left to the event loop because make() takes its words from Ctx::of(this), and during the
        // constructor the panel has no parent yet. That is also why the constructor is handed a
        // `ctx`.
        QMetaObject::invokeMethod(this, [this] { make(); }, Qt::QueuedConnection);
    }

private:
    // All that the drawing varies with. draw() skips its work when this is unchanged, so a new
    // field that alters the look must be added here too, or the window will go on showing the old
    // state.
    struct Drawn {
        std::optional<PhotoCode> code;
        std::optional<QString> codeError;
        bool sending = false;
        bool came = false;
        bool ended = false;
        bool beside = false;
        bool operator==(const Drawn &) const = default;
    };

    bool came() const { return shown.photoId.has_value(); }

    void resizeEvent(QResizeEvent *event) override
    {
        // Cheap during a drag: only the crossing of the side-by-side width changes `Drawn`, and
        // other sizes are left to the layouts.
        QWidget::resizeEvent(event);
        draw();
    }

    // Asks for a code and starts its clock; run once at opening and again from "New code". A
    // failure is kept in `codeError` and shown in the status place instead of being thrown.
    QCoro::Task<> make()
    {
        codeError.reset();
        draw();
        const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
        // The window can be closed while the request runs. `alive` and the words are taken before
        // the wait, and after it no member may be touched until `alive` has been checked.
        const Alive alive(this);
        const Ctx words = Ctx::of(this);
        try {
            if (!api)
                throw std::runtime_error("error");
            auto asking = api->photoCode(given.id, AccWordsX::lang(words));
            const PhotoCode made = co_await asking;
            if (!alive)
                co_return;
            code = made;
            // The timer runs for what is left, not for a fixed time: a code ending at 10:10:00
            // that arrives at 10:00:02 gives 598,000 ms. One already past its end gives 0, not a
            // negative time, and so is drawn as ended almost at once.
            const qint64 left = made.endsAt().toMSecsSinceEpoch() - Clock::current().nowMs();
            endTimer.start(std::chrono::milliseconds(std::max<qint64>(0, left)));
        } catch (const std::exception &failure) {
            if (!alive)
                co_return;
            codeError = errorText(words, failure);
        }
        draw();
    }

    QCoro::Task<> chooseFile()
    {
        // The button is greyed while sending, but the flag itself is what keeps a second upload
        // from starting.
        if (sending)
            co_return;
        const Alive alive(this);
        const Ctx words = Ctx::of(this);
        auto picking = PhotoPick::pick(container, false);
        const PhotoPick::Result picked = co_await picking;
        if (!alive)
            co_return;
        // Neither a photo nor a problem means that nothing was chosen, and the window stays as it
        // was without a message.
        if (!picked.photo) {
            if (picked.problem)
                Toast::show(this, *picked.problem == PhotoProblem::big ? tooBig(words) : notAPhoto(words), true);
            co_return;
        }
        // Set only once there is a file, so leaving the picker needs no undoing. From here each
        // way out must either close the window or reach the reset at the end.
        sending = true;
        draw();
        // Checked before the upload, so a file that merely looks like a picture is turned down
        // here and never sent.
        auto checking = decodes(picked.photo->bytes);
        const bool photo = co_await checking;
        if (!alive)
            co_return;
        if (!photo) {
            Toast::show(this, notAPhoto(words), true);
        } else {
            try {
                // This local `sending` is the running task and hides the member flag of the same
                // name inside the try block; the reset below it means the flag again.
                auto sending = sendPhoto(container, given, *picked.photo);
                co_await sending;
                if (!alive)
                    co_return;
                refreshAccounts(container);
                Toast::show(this, addedTo(words, given));
                // The toast comes first, while the panel is still in its window. After the close
                // the method returns at once, so that the reset and draw() below do not run on a
                // closed panel.
                Overlay::close(this);
                co_return;
            } catch (const std::exception &failure) {
                // A request can fail after the window was closed too, so this check is needed here
                // as much as after a success.
                if (!alive)
                    co_return;
                Toast::show(this, errorText(words, failure), true);
            }
        }
        // Reached when the file was no photo or the sending failed: the file button works again
        // and the code can still be used.
        sending = false;
        draw();
    }

    // Rebuilds the whole content from the fields, or does nothing when the look would be the same.
    // That makes it fine to call on each resize, each reading of the entry and each timer end,
    // without restarting the loaders or making the QR code anew.
    void draw()
    {
        // The moment this window first noticed the photo, by this device's clock, kept through
        // later redraws. It must be set before status() runs, which reads `*seenAt` whenever the
        // photo has come.
        if (came() && !seenAt)
            seenAt = Clock::current().now();
        // A photo that has come outranks the end of the code: if it came at 10:09 and the code
        // ends at 10:10, the window goes on saying that it was added.
        const bool ended = code && code->ended() && !came();
        // Side by side from 600 + 2 × 24 = 648 wide; at 647 the steps go below the code.
        Drawn now { code, codeError, sending, came(), ended, width() >= sideBySideFrom + 2 * 24 };
        if (drawn == now)
            return;
        drawn = now;
        clearLayout(body->layout());
        clearLayout(foot->layout());
        const Ctx &ctx = Ctx::forMeasuring(this);
        auto *content = new QWidget;
        const bool beside = now.beside;
        // The cast gives both branches one type, as a row and a column layout have only a base
        // class in common.
        QBoxLayout *lay = beside ? static_cast<QBoxLayout *>(rowOf(content, 20)) : columnOf(content, 16);
        lay->addWidget(qrBlock(ctx, ended), 0, beside ? Qt::AlignTop : Qt::AlignHCenter);
        lay->addWidget(steps(ctx, ended), 1, Qt::AlignTop);
        body->layout()->addWidget(content);
        auto *row = static_cast<QHBoxLayout *>(foot->layout());
        row->addStretch(1);
        // Once the expense has its photo there is nothing left to choose, and the only button is
        // "Done".
        if (!came()) {
            auto *file = new SmallButton(tr2(ctx, u"Choose a file instead"_s, u"বদলে ফাইল বাছুন"_s),
                [this] { chooseFile(); }, sending ? QString() : u"attach_file"_s);
            file->setObjectName(u"photo-file"_s);
            file->setEnabled(!sending);
            row->addWidget(file);
        }
        auto *done = new GoButton(came() ? tr2(ctx, u"Done"_s, u"হয়ে গেছে"_s) : tr2(ctx, u"Close"_s, u"বন্ধ করুন"_s),
            [this] { Overlay::close(this); }, { .tone = came() ? GoTone::create : GoTone::primary });
        done->setObjectName(u"photo-done"_s);
        row->addWidget(done);
    }

    QWidget *qrBlock(const Ctx &ctx, bool ended)
    {
        auto *box = new LineBox(18);
        box->setObjectName(u"photo-qr-block"_s);
        QVBoxLayout *column = columnOf(box, 8, { 12, 12, 12, 12 });
        if (code && !ended) {
            auto *qr = new QrCodeView(code->url(), qrSize, tr2(ctx, u"Scan with the phone camera"_s, u"ফোনের ক্যামেরায় স্ক্যান করুন"_s));
            qr->setObjectName(u"photo-qr"_s);
            column->addWidget(qr, 0, Qt::AlignHCenter);
        } else {
            auto *place = new QWidget;
            // As large as the QR code itself, so the block keeps its size when the code arrives or
            // ends.
            place->setFixedSize(qrSize, qrSize);
            QVBoxLayout *inner = columnOf(place);
            // Without an error the loader stands here, both before the first code and after a code
            // has ended.
            if (codeError)
                inner->addWidget(new GlyphView(u"qr_code_2"_s, 72, &TolloraColors::muted), 0, Qt::AlignCenter);
            else
                inner->addWidget(new BrandLoader(64), 0, Qt::AlignCenter);
            column->addWidget(place, 0, Qt::AlignHCenter);
        }
        auto *caption = new KitLabel(tr2(ctx, u"Scan with the phone camera"_s, u"ফোনের ক্যামেরায় স্ক্যান করুন"_s), 12.5,
            QFont::Normal, &TolloraColors::muted);
        caption->setAlignment(Qt::AlignHCenter);
        column->addWidget(caption);
        // The code's 190 and the box's margins of 12 on either side: 214.
        box->setFixedWidth(qrSize + 24);
        return box;
    }

    QWidget *steps(const Ctx &ctx, bool ended)
    {
        auto *column = new QWidget;
        QVBoxLayout *lines = columnOf(column, 10);
        lines->addWidget(stepLine(ctx, 1, tr2(ctx, u"Open the camera on any phone and point it at the code."_s,
                                              u"যেকোনো ফোনের ক্যামেরা খুলে কোডের দিকে ধরুন।"_s)));
        lines->addWidget(stepLine(ctx, 2, tr2(ctx, u"Tap the link, then “Take the photo”."_s, u"লিংকে চাপুন, তারপর “ছবি তুলুন”।"_s)));
        lines->addWidget(stepLine(ctx, 3, tr2(ctx, u"The photo shows here at once."_s, u"ছবিটা সঙ্গে সঙ্গে এখানে দেখাবে।"_s)));
        auto *shield = new QWidget;
        QHBoxLayout *row = rowOf(shield, 8);
        row->addWidget(new GlyphView(u"shield"_s, 18, &TolloraColors::muted), 0, Qt::AlignTop);
        // The ten minutes are fixed words. The timer and the "works till" line go by the code's
        // own end, so a change of that time has to be made in this text as well.
        row->addWidget(new KitLabel(tr2(ctx, u"Works for 10 minutes, only for this expense. No sign-in on the phone."_s,
                                        u"১০ মিনিট চলে, শুধু এই খরচের জন্য। ফোনে সাইন-ইন লাগে না।"_s),
                           13, QFont::Normal, &TolloraColors::muted),
            1);
        lines->addWidget(shield);
        lines->addSpacing(2);
        lines->addWidget(status(ctx, ended));
        lines->addStretch(1);
        return column;
    }

    // The first match wins: an error, then a photo that came, then an ended code, and otherwise
    // the waiting box. The order matters, since `code` may still be set in more than one of these
    // states.
    QWidget *status(const Ctx &ctx, bool ended)
    {
        if (codeError) {
            auto *error = new KitLabel(*codeError, 13, QFont::Normal, &TolloraColors::danger);
            error->setObjectName(u"photo-code-error"_s);
            return error;
        }
        if (came()) {
            auto *box = new LineBox(12, &TolloraColors::okSoft, false);
            box->setObjectName(u"photo-came"_s);
            QHBoxLayout *row = rowOf(box, 10, { 12, 12, 12, 12 });
            row->addWidget(new GlyphView(u"check_circle"_s, 20, &TolloraColors::ok), 0, Qt::AlignTop);
            const QString at = AccWordsX::hm(ctx, *seenAt);
            const QString ref = entryRef(ctx, given);
            auto *words = new QWidget;
            QVBoxLayout *column = columnOf(words, 4);
            column->addWidget(new KitLabel(tr2(ctx, u"Photo added from a phone · "_s + at, u"ফোন থেকে ছবি এল · "_s + at), 13.5,
                QFont::Bold, &TolloraColors::ink));
            column->addWidget(new KitLabel(tr2(ctx, u"It is on "_s + ref + u" now. Nothing else changed."_s,
                                               u"এখন "_s + ref + u"-এ আছে। আর কিছু বদলায়নি।"_s),
                12.5, QFont::Normal, &TolloraColors::muted));
            row->addWidget(words, 1);
            return box;
        }
        if (ended) {
            auto *box = new QWidget;
            box->setObjectName(u"photo-ended"_s);
            QVBoxLayout *column = columnOf(box, 8);
            column->addWidget(new KitLabel(tr2(ctx, u"This code has ended. Make a new one."_s, u"এই কোডের সময় শেষ। নতুন কোড বানান।"_s),
                13.5, QFont::DemiBold, &TolloraColors::accentInk));
            auto *again = new SmallButton(tr2(ctx, u"New code"_s, u"নতুন কোড"_s), [this] {
                // Run after the tap has been dealt with, because make() may redraw the window and
                // so clear away the very button being tapped.
                QMetaObject::invokeMethod(this, [this] { make(); }, Qt::QueuedConnection);
            }, u"refresh"_s);
            again->setObjectName(u"qr-new"_s);
            column->addWidget(again, 0, Qt::AlignLeft);
            return box;
        }
        auto *box = new LineBox(12);
        box->setObjectName(u"photo-wait"_s);
        QHBoxLayout *row = rowOf(box, 10, { 12, 12, 12, 12 });
        row->addWidget(new BrandLoader(34), 0, Qt::AlignTop);
        auto *words = new QWidget;
        QVBoxLayout *column = columnOf(words, 4);
        column->addWidget(new KitLabel(tr2(ctx, u"Waiting for the photo"_s, u"ছবির অপেক্ষা"_s), 13.5, QFont::Bold, &TolloraColors::ink));
        // While the first code is still being asked for there are no times to show, so the waiting
        // box has its title alone.
        if (code) {
            const QString made = AccWordsX::hm(ctx, code->madeAt());
            const QString till = AccWordsX::hm(ctx, code->endsAt());
            column->addWidget(new KitLabel(tr2(ctx, u"Code made "_s + made + u" · works till "_s + till,
                                               u"কোড "_s + made + u"-এ · "_s + till + u" পর্যন্ত চলবে"_s),
                12.5, QFont::Normal, &TolloraColors::muted));
        }
        row->addWidget(words, 1);
        return box;
    }

    ProviderContainer &container;
    // The entry as it was when the window opened, used for the words and for sending. It must stay
    // declared before `shown`, which is initialised from it.
    Voucher given;
    // The entry as last read: the photo has come once it has a photo.
    Voucher shown;
    QString head;
    DeskFrame *frame;
    QWidget *body;
    QWidget *foot;
    std::optional<PhotoCode> code;
    std::optional<QString> codeError;
    std::optional<QDateTime> seenAt;
    bool sending = false;
    // Draws the window again when its code ends.
    Timer endTimer;
    // Empty until the first draw(), and an empty value equals no `Drawn`, so the first call always
    // builds the window.
    std::optional<Drawn> drawn;
};

// A tile of the phone sheet: an icon, a bold title and a line.
class PickTile final : public PaintedControl {
public:
    PickTile(const QString &icon, const QString &title, const QString &line, bool camera, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , icon(icon)
        , title(title)
        , line(line)
        , camera(camera)
    {
        setTap(std::move(onTap));
        setMinimumHeight(96);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return { 150, 96 }; }

protected:
    QString spokenName() const override { return title + u", "_s + line; }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        // The camera tile has two fixed colours that do not follow the theme; they belong
        // together, as the ink has to stay readable on that fill. The other tile takes the theme's
        // colours and, having a quieter fill, a border.
        const QColor fill = camera ? QColor::fromRgba(cameraFill) : c.fill;
        const QColor ink = camera ? QColor::fromRgba(cameraInk) : c.ink;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        painter.fillPath(shape, fill);
        if (!camera) {
            painter.setPen(QPen(c.line, 1));
            painter.drawPath(shape);
        }
        Icon::paint(painter, QRectF(14, 14, 22, 22), icon, ink, 22);
        drawTextLine(painter, QRectF(14, 44, width() - 28, 20), { .size = 15, .weight = QFont::Bold }, title, ink);
        drawTextLine(painter, QRectF(14, 66, width() - 28, 18), { .size = 12.5 }, line, camera ? ink : c.muted);
        paintFeedback(painter, shape, QColor(0, 0, 0, 20));
    }

private:
    QString icon;
    QString title;
    QString line;
    bool camera;
};

// The picked photo whole, scaled into its box.
class Preview final : public QWidget {
public:
    Preview(QImage picture, int tallest)
        : picture(std::move(picture))
    {
        setObjectName(u"photo-preview"_s);
        // Never taller than the picture itself: with a limit of 354, one 200 high gets 200.
        // `this->picture` is meant, as the parameter was moved from.
        setFixedHeight(std::min(tallest, this->picture.height()));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Whole picture, never cropped: 1200 × 1600 in a box of 335 × 354 becomes 265.5 × 354 and
        // starts 34.75 from the left. A very wide one fills the width and sits at the top.
        const QSizeF fit = QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatio);
        const QRectF box((width() - fit.width()) / 2, 0, fit.width(), fit.height());
        QPainterPath shape;
        shape.addRoundedRect(box, 12, 12);
        painter.setClipPath(shape);
        painter.drawImage(box, picture);
    }

private:
    QImage picture;
};

// The phone's way in two stages: with no `picked` photo it shows the two tiles, with one the
// preview and "Save the photo". take() leads to the second stage and "Take again" back to the
// first. `picked` and `picture` are set and cleared together; the first is what gets sent, the
// second is only for looking at.
class PhoneSheet final : public QWidget {
public:
    PhoneSheet(ProviderContainer &container, Voucher entry, QString head)
        : container(container)
        , entry(std::move(entry))
        , head(std::move(head))
    {
        setObjectName(u"photo-sheet"_s);
        columnOf(this, 0, { 20, 8, 20, 16 });
        draw();
    }

protected:
    bool event(QEvent *event) override
    {
        const bool handled = QWidget::event(event);
        // Built before it joins the window: its words come with the window's language.
        if (contextArrived(this, event))
            draw();
        return handled;
    }

private:
    QCoro::Task<> take(bool camera)
    {
        const Alive alive(this);
        const Ctx words = Ctx::of(this);
        auto picking = PhotoPick::pick(container, camera);
        const PhotoPick::Result result = co_await picking;
        if (!alive)
            co_return;
        // An earlier message goes as soon as the picker returns, even if nothing was chosen this
        // time.
        error.clear();
        if (result.photo) {
            const QByteArray bytes = result.photo->bytes;
            // Decoded on a worker to keep the sheet responsive. Unlike in the QR window the result
            // is kept, for the preview.
            auto decoding = onWorker([bytes] { return decodePhoto(bytes, EntryPhoto::longestSide); });
            QImage decoded = co_await decoding;
            if (!alive)
                co_return;
            if (decoded.isNull()) {
                error = notAPhoto(words);
            } else {
                // Stored only after decoding has worked, so "Save the photo" is not offered for a
                // file that cannot be shown.
                picked = result.photo;
                picture = std::move(decoded);
            }
        } else if (result.problem) {
            error = *result.problem == PhotoProblem::big ? tooBig(words)
                : *result.problem == PhotoProblem::kind  ? notAPhoto(words)
                                                         : tr2(words, u"The photo could not be taken. Try again."_s,
                                                               u"ছবি নেওয়া গেল না। আবার চেষ্টা করুন।"_s);
        }
        draw();
    }

    QCoro::Task<> save()
    {
        // Stops a second tap from sending the photo twice, and a save with nothing picked.
        if (saving || !picked)
            co_return;
        saving = true;
        draw();
        const Alive alive(this);
        const Ctx words = Ctx::of(this);
        try {
            auto sending = sendPhoto(container, entry, *picked);
            co_await sending;
            if (!alive)
                co_return;
            refreshAccounts(container);
            Toast::show(this, addedTo(words, entry));
            Overlay::close(this);
            co_return;
        } catch (const std::exception &failure) {
            if (!alive)
                co_return;
            error = errorText(words, failure);
        }
        // After a failure `picked` is still there, so the preview stays with the message under the
        // buttons and the user can save again without a new photo.
        saving = false;
        draw();
    }

    // Builds the sheet anew on every call, with no comparison as in the QR window, so call it
    // after changing `picked`, `saving` or `error`.
    void draw()
    {
        QLayout *column = layout();
        clearLayout(column);
        const Ctx &ctx = Ctx::forMeasuring(this);
        column->addWidget(new KitLabel(tr2(ctx, u"Add the photo"_s, u"ছবি দিন"_s), 19, QFont::Bold, &TolloraColors::ink));
        column->addWidget(new KitLabel(head + u" · "_s + AccWordsX::rupees2(ctx, entry.amount) + u" · "_s + entryRef(ctx, entry), 13,
            QFont::Normal, &TolloraColors::muted));
        // The layout is the column made in the constructor; the cast is needed because spacing
        // cannot be added through the base class.
        static_cast<QVBoxLayout *>(column)->addSpacing(14);
        if (!picked) {
            auto *tiles = new QWidget;
            QHBoxLayout *row = rowOf(tiles, 10);
            auto *camera = new PickTile(u"photo_camera"_s, tr2(ctx, u"Camera"_s, u"ক্যামেরা"_s), tr2(ctx, u"Take it now"_s, u"এখনই তুলুন"_s),
                true, [this] { take(true); });
            camera->setObjectName(u"photo-camera"_s);
            auto *gallery = new PickTile(u"image"_s, tr2(ctx, u"Gallery"_s, u"গ্যালারি"_s),
                tr2(ctx, u"A photo already taken"_s, u"আগে তোলা ছবি"_s), false, [this] { take(false); });
            gallery->setObjectName(u"photo-gallery"_s);
            row->addWidget(camera);
            row->addWidget(gallery);
            column->addWidget(tiles);
        } else {
            const QScreen *screen = this->screen();
            const int high = window() ? window()->height() : (screen ? screen->size().height() : 844);
            // At most 0.42 of the window's height, which leaves room for the words and buttons
            // below: a window 844 high allows 354.
            column->addWidget(new Preview(picture, int(high * previewShare)));
            static_cast<QVBoxLayout *>(column)->addSpacing(10);
            column->addWidget(new KitLabel(tr2(ctx, u"Adding only a photo needs no reason. History gets a line."_s,
                                               u"শুধু ছবি দিলে কারণ লাগে না। ইতিহাসে একটা লাইন হয়।"_s),
                12.5, QFont::Normal, &TolloraColors::muted));
            static_cast<QVBoxLayout *>(column)->addSpacing(12);
            auto *buttons = new QWidget;
            QHBoxLayout *row = rowOf(buttons, 10);
            auto *again = new SmallButton(tr2(ctx, u"Take again"_s, u"আবার তুলুন"_s), [this] {
                // Waits until the tap is over, since draw() clears away the button that was
                // tapped.
                QMetaObject::invokeMethod(this, [this] {
                    picked.reset();
                    picture = {};
                    draw();
                }, Qt::QueuedConnection);
            }, u"replay"_s);
            again->setObjectName(u"photo-again"_s);
            // Off while saving, because the running upload was given `*picked` by reference and
            // this button would reset it.
            again->setEnabled(!saving);
            auto *keep = new GoButton(tr2(ctx, u"Save the photo"_s, u"ছবি সেভ করুন"_s), [this] { save(); },
                { .icon = u"check"_s, .busy = saving, .tone = GoTone::create });
            keep->setObjectName(u"photo-save"_s);
            row->addWidget(again, 1);
            row->addWidget(keep, 1);
            column->addWidget(buttons);
        }
        if (!error.isEmpty()) {
            static_cast<QVBoxLayout *>(column)->addSpacing(8);
            auto *line = new KitLabel(error, 12.5, QFont::Normal, &TolloraColors::danger);
            line->setObjectName(u"photo-error"_s);
            column->addWidget(line);
        }
    }

    ProviderContainer &container;
    Voucher entry;
    QString head;
    std::optional<PickedPhoto> picked;
    QImage picture;
    bool saving = false;
    QString error;
};

} // namespace

// The device decides, by cameraHere: the sheet with camera and gallery, or the window with the QR
// code. `entry` and `head` come by value because the coroutine goes on long after the caller's own
// may be gone. Both branches wait for the panel they open.
QCoro::Task<> openAddPhoto(ProviderContainer &container, QWidget *context, Voucher entry, QString head)
{
    if (cameraHere(Ctx::of(context))) {
        auto sheet = std::make_unique<PhoneSheet>(container, entry, head);
        auto shown = Overlay::open(context, std::move(sheet),
            setupPanelOverlay(context, OverlayPlacement::Sheet, { .placement = OverlayPlacement::Sheet }));
        co_await shown;
        co_return;
    }
    auto shown = showDeskPanel(context,
        [&container, entry, head](QWidget *opener, bool sheet) {
            // The words come from the opener, as the new panel is not yet in a window; `sheet` is
            // passed on so that the frame suits the way it is shown.
            return std::make_unique<QrPanel>(container, Ctx::of(opener), entry, head, sheet);
        },
        qrWindowWidth);
    co_await shown;
}

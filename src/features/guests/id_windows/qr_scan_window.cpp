/*
 * Takes text scanned or typed into one box and gives it back as the panel's result. Enter in the
 * box, caught by eventFilter, and the frame's main button both lead to use(), which closes the
 * overlay with the trimmed text once it is long enough. openQrScan waits for that close and
 * returns the text.
 */
#include "qr_scan_window.h"

#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/panel_submit.h"
#include "core/widgets/form/setup_input.h"
#include "id_window_frame.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int qrLines = 3;

} // namespace

QrScanWindow::QrScanWindow(const Ctx &ctx, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"qr-window"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 8);
    column->setSpacing(14);
    column->addWidget(new KitLabel(
        tr2(ctx,
            u"Point the camera at the big QR on the Aadhaar; masked Aadhaar has it too. UIDAI’s signature is checked, then the details fill in."_s,
            u"আধারের বড় QR-এর দিকে ক্যামেরা ধরুন; মাস্কড আধারেও এটা থাকে। UIDAI-এর সই মিলিয়ে দেখা হয়, তারপর তথ্য ভরে যায়।"_s),
        13.5, QFont::Normal, &TolloraColors::muted));
    box = new SetupInput({ .autofocus = true, .lineCount = qrLines, .key = u"qr-text"_s });
    // Key presses go to the inner text edit, not to this widget, so they have to be caught there.
    box->textEdit()->installEventFilter(this);
    column->addWidget(new FieldBox(tr2(ctx, u"Scanned text"_s, u"স্ক্যান করা লেখা"_s), box,
        tr2(ctx, u"On the Reception PC, scan with a USB QR scanner into this box, or scan it in the phone app."_s,
            u"রিসেপশনের পিসিতে USB QR স্ক্যানার দিয়ে এই বাক্সে স্ক্যান করুন, বা ফোনের অ্যাপে স্ক্যান করুন।"_s)));
}

bool QrScanWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Tested before the submit key, so Shift+Enter never gives the answer. The newline is put in
    // by hand because the event stops here.
    if (enter && (key->modifiers() & Qt::ShiftModifier)) {
        box->textEdit()->textCursor().insertText(u"\n"_s);
        return true;
    }
    if (isSubmitKey(key)) {
        use();
        // Swallowed even when use() refused a short text, so Enter adds no blank line to the box.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QrScanWindow::use()
{
    const QString text = box->text().trimmed();
    // The length is counted after trimming: 19 characters leave the window open without a message,
    // 20 close it.
    if (answered || text.size() < shortestText)
        return;
    // Set before closing, so a scanner's Enter followed by a press of the button can't close the
    // overlay twice.
    answered = true;
    Overlay::close(this, QVariant::fromValue(text));
}

QCoro::Task<std::optional<QString>> openQrScan(ProviderContainer &container, QWidget *context)
{
    // The container is held by reference, so it must outlive the panel.
    const PanelBuilder build = [&container](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        const Ctx &ctx = Ctx::of(at);
        auto *body = new QrScanWindow(ctx);
        auto frame = idWindowFrame(container, ctx,
            { .sheet = sheet,
                .title = tr2(ctx, u"Scan the Aadhaar QR"_s, u"আধারের QR স্ক্যান করুন"_s),
                .body = body,
                .goLabel = tr2(ctx, u"Fill these in"_s, u"এগুলো ভরে দিন"_s),
                .goIcon = u"check"_s,
                .goTone = GoTone::primary,
                .goKey = u"qr-use"_s,
                .onGo = [held = QPointer<QrScanWindow>(body)]() -> QCoro::Task<> {
                    if (held)
                        held->use();
                    // use() is an ordinary function, so this is what makes the lambda a coroutine
                    // that returns a task.
                    co_return;
                },
                .scroll = true },
            nullptr);
        frame->setObjectName(u"qr-frame"_s);
        return frame;
    };
    auto shown = showDeskPanelAs<QString>(context, build, QrScanWindow::windowWidth, { .height = QrScanWindow::windowHeight });
    // Shutting the panel without an answer gives none, which is different from a short text: that
    // never leaves the window.
    co_return co_await shown;
}

#pragma once
// The window both "Print or send" sheets share: 1100 × 840 (tall on phones), the print button's
// foot with a quiet foot beside it for while a job runs, and Enter handed to the sheet.

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"

#include <QPointer>
#include <QStackedLayout>
#include <QTimer>

#include <memory>

class ProviderContainer;

struct PrintSheetLook {
    QString title;
    QString subtitle;
    QString goKey;
    QString windowKey;
};

inline constexpr int printSheetWidth = 1100;
inline constexpr int printSheetHeight = 840;
// The guide the sheets' help opens.
inline const QString printSheetGuide = QStringLiteral("print-or-send-the-bill");

// `Sheet` prints with print(), takes its feet with setFoot(feet, go) and answers Enter with enter().
template <typename Sheet>
std::unique_ptr<DeskFrame> printSheetFrame(
    ProviderContainer &container, const Ctx &ctx, bool onSheet, Sheet *body, const PrintSheetLook &look)
{
    using namespace Qt::StringLiterals;
    auto *go = new GoButton(tr2(ctx, u"Print · "_s, u"প্রিন্ট · "_s), [body] { body->print(); },
        GoButton::Options { .icon = u"print"_s, .tone = GoTone::create });
    go->setObjectName(look.goKey);
    auto *foot = new QWidget;
    auto *feet = new QStackedLayout(foot);
    feet->addWidget(new DeskFoot({ .sheet = onSheet, .main = go,
        .keyHint = onSheet ? QString() : tr2(ctx, u"Enter prints · Esc closes"_s, u"Enter চাপলে প্রিন্ট · Esc চাপলে বন্ধ"_s) }));
    feet->addWidget(new DeskFoot({ .sheet = onSheet }));
    body->setFoot(feet, go);
    auto frame = std::make_unique<DeskFrame>(DeskFrameOptions {
        .sheet = onSheet,
        .title = look.title,
        .subtitle = look.subtitle,
        .help = printSheetGuide,
        .container = &container,
        .body = body,
        .foot = foot,
        .onSubmit = [held = QPointer(body), onSheet]() -> QCoro::Task<> {
            // Posted, so the frame's own busy turn is over before the job shows its own.
            if (held && !onSheet)
                QTimer::singleShot(0, held, [held] { held->enter(); });
            co_return;
        },
        .scroll = false,
        .fill = true,
    });
    frame->setObjectName(look.windowKey);
    return frame;
}

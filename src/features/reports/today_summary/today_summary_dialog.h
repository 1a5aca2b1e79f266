#pragma once
// "Today's summary": the day's figures so far as one WhatsApp message, shown as it will go, sent
// to the user's own number, a member of the team or any other number; a sent summary is recorded
// on the service. The figures are read again on every live change while it is open; the chosen
// recipient and what was typed stay.
//
//     co_await openTodaySummary(container, button);

#include "core/state/next_turn.h"
#include "core/theme/ctx.h"
#include "core/widgets/form/kept_controls.h"

#include <QWidget>
#include <qcoro/qcorotask.h>

#include <optional>

class DeskFrame;
class ProviderContainer;
class QVBoxLayout;
class SetupInput;
class TextBlock;
class WhatsAppButton;
struct RepSummary;

class TodaySummaryDialog final : public QWidget {
public:
    static constexpr int windowWidth = 640;
    static constexpr int windowHeight = 760;

    TodaySummaryDialog(ProviderContainer &container, const Ctx &ctx, bool sheet, QWidget *parent = nullptr);

    // "me", "other" or a member's choice key.
    QString recipient() const { return to; }
    // Keeps the typed own number on the service, then reads the figures again.
    QCoro::Task<> saveMine();
    // Opens WhatsApp on the chosen recipient with the message, and records it when it opened.
    QCoro::Task<> send();

private:
    void choose(const QString &key, bool clearsError);
    void requestDraw();
    void draw();
    QList<QWidget *> body(const RepSummary &summary);
    QWidget *card(const QString &key, const QString &title, const QString &line, QWidget *inner = nullptr);
    std::optional<RepSummary> shown() const;
    QString hotelName() const;

    ProviderContainer &container;
    // The opener's context: the dialog is built before it stands in its window.
    Ctx words;
    QString to = QStringLiteral("me");
    bool savingMine = false;
    bool sending = false;
    std::optional<QString> error;
    std::optional<QString> sent;
    KeptControls keep;
    SetupInput *mine;
    SetupInput *other;
    DeskFrame *frame;
    QVBoxLayout *bodyColumn;
    TextBlock *sentNote;
    WhatsAppButton *sendButton;
    NextTurn drawSoon { this, [this] { draw(); } };
};

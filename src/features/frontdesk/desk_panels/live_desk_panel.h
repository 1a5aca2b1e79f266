#pragma once
// The working part of a desk panel that follows the live board: it watches the board, the setup
// and the open hotel, draws its body again once per turn after any change (or its own), keeps
// inputs and other stateful controls across draws by key, and owns the desk frame it draws in.
// The frame gives Enter, the once-per-press submit and the refusal to close while a request runs.
//
//     auto *panel = new StayLongerPanel(container, booking, sheet);
//     return panel->takeFrame();

#include "core/auth/hotel_summary.h"
#include "core/net/action_key.h"
#include "core/state/next_turn.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/form/kept_controls.h"
#include "features/frontdesk/frontdesk_data/board_data.h"
#include "features/setup/setup_data/setup_data.h"

#include <qcoro/qcorotask.h>

#include <QJsonValue>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class DeskFrame;
class GoButton;
class ProviderContainer;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
struct Ctx;
enum class GoTone;

struct LivePanelStart {
    bool sheet = false;
    QString title;
    QString subtitle;
    QString help;
    QString helpText;
    // The main button's first label, icon and tone.
    QString goLabel;
    QString goIcon;
    GoTone goTone;
    QString goKey;
    // The body scrolls inside the frame (a tall panel's body takes the height it is given).
    bool scroll = true;
    bool fill = false;
    // On a sheet the body scrolls, in a window it fills.
    bool scrollOnSheet = false;
    // False for a panel about bills or money alone: it reads no board.
    bool followsBoard = true;
    // False leaves Enter to the fields: only the main button submits.
    bool enterSubmits = true;
};

class LiveDeskPanel : public QObject {
    Q_OBJECT
public:
    ~LiveDeskPanel() override;

    // The frame to hand to showDeskPanel; this panel lives as its child.
    std::unique_ptr<QWidget> takeFrame();
    DeskFrame *frame() const { return frameView; }
    GoButton *goButton() const { return go; }

protected:
    LiveDeskPanel(ProviderContainer &container, LivePanelStart start);

    // Draws the body: the views in order, kept ones placed again. Called once per turn after a
    // change, never while the frame is gone, and at once when the frame changes its shape.
    virtual QList<QWidget *> draw() = 0;
    // The foot's figures of this draw (kept only until the next).
    virtual QList<QWidget *> figures() { return {}; }
    // The submit; runs once per press and only while no other runs.
    virtual QCoro::Task<> save() = 0;
    // Awaits one desk write, sent under the panel's action key: its booking, or none when it
    // failed; `failure` then holds its words, unless the panel went meanwhile. The same draft
    // pressed again after an unconfirmed write repeats that write's key.
    QCoro::Task<std::optional<Booking>> awaitWrite(
        QJsonValue draft, std::function<QCoro::Task<Booking>(WriteKey)> send, QString &failure);

    void requestDraw();
    const Ctx &ctx() const;
    bool sheet() const { return onSheet; }
    // The frame stands in its window, so a control made now reads the window's language.
    bool placed() const { return frameView && frameView->parentWidget(); }
    bool can(const QString &key) const { return hotel && hotel->can(key); }
    // The hotel's clock: the board's when read, else the device's.
    QDateTime now() const;
    // The panel's booking as the board holds it now, else as it was opened.
    Booking shown(const Booking &opened) const;

    void setTitle(const QString &title, const QString &subtitle = {});
    void setGo(const QString &label, bool enabled);
    void setGoLook(const QString &icon, GoTone tone);
    // Closes the panel with the booking as its result.
    void closeWith(const Booking &booking);
    // A toast over the panel's opener; still shown after the panel is gone.
    void toast(const QString &text);

    // The control kept under `key`, made on first use; lives as long as the panel.
    template <typename W> W *kept(const QString &key, const std::function<W *()> &make)
    {
        return keep->kept<W>(key, make);
    }
    // Sets a kept box's text without counting as the user's edit.
    void fill(class SetupInput *box, const QString &text);
    bool filling() const { return filled; }

    ProviderContainer &container;
    std::optional<BoardData> board;
    std::optional<SetupData> setup;
    std::optional<HotelSummary> hotel;

private:
    // The key of the panel's write across its presses.
    ActionKey sends;
    void drawNow();
    // The body's margins in the frame's shape: a scrolling body's sides are the scroll view's.
    void fitBodyMargins();

    bool onSheet;
    bool scrolls;
    bool scrollsOnSheet;
    std::unique_ptr<DeskFrame> owned;
    QPointer<DeskFrame> frameView;
    QWidget *body;
    QVBoxLayout *bodyColumn;
    QHBoxLayout *figureRow = nullptr;
    GoButton *go;
    std::optional<KeptControls> keep;
    NextTurn drawSoon { this, [this] { drawNow(); } };
    bool filled = false;
};

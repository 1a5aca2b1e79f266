#pragma once
// What the ID windows share: the guide they point to, and the desk frame of a window whose main
// button gives the answer (enabled or not as the window says).

#include <QString>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class DeskFrame;
class GoButton;
class ProviderContainer;
class QWidget;
struct Ctx;
enum class GoTone;

// The guide of every window that takes IDs.
extern const QString guestIdsGuide;
QString guestIdsHelpText(const Ctx &ctx);
// The key hint of a window whose Enter does nothing.
QString escCloses(const Ctx &ctx);
// The small buttons under a canvas, wrapping when narrow.
QWidget *smallButtonRow(const QList<QWidget *> &buttons);

struct IdWindowStart {
    bool sheet = false;
    QString title;
    QString subtitle;
    QWidget *body = nullptr;
    QString goLabel;
    QString goIcon;
    GoTone goTone;
    QString goKey;
    std::function<QCoro::Task<>()> onGo;
    bool scroll = false;
    bool enterSubmits = true;
};

// The frame, with the main button given back so the window can enable it.
std::unique_ptr<DeskFrame> idWindowFrame(
    ProviderContainer &container, const Ctx &ctx, IdWindowStart start, GoButton **go);
// Enables or disables the main button of `frame` as a press that submits it.
void enableGo(GoButton *go, DeskFrame *frame, bool enabled);

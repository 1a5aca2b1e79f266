#pragma once
// One request of a guests-window card at a time: the card is marked busy and drawn again as the
// request starts and as it ends, and a failure is toasted over it in the card's language.

#include <qcoro/qcorotask.h>

#include <functional>

class GuestsApi;
class ProviderContainer;
class QWidget;
struct Ctx;

struct CardCall {
    QWidget *card;
    ProviderContainer &container;
    // The card's language and busy flag; read only while the card lives.
    const Ctx &words;
    bool &busy;
    std::function<void()> redraw;
};

// Runs `request` unless one runs already or the service is out of reach. `request` says whether
// the card is still to be drawn again: false once it has handed over (it is done with).
QCoro::Task<> runCardCall(CardCall call, std::function<QCoro::Task<bool>(GuestsApi &api)> request);

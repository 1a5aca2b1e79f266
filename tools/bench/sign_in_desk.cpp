/*
 * Starts the program against a fake service and brings it to a settled sign-in screen. Call
 * reach() before measuring: it waits for the screen, then lets the entry motion run out.
 */
#include "sign_in_desk.h"

#include "features/signin/sign_in_screen.h"
#include "wait.h"

#include <QJsonObject>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// The sign-in screen's entry motion (rise-ins, the ring) is over by then.
constexpr auto introEnds = 3s;

} // namespace

SignInDesk::SignInDesk(bool reduceMotion)
{
    service.on("GET", QStringLiteral("/api/v1/auth/options"),
        FakeAnswer::json(QJsonObject {{QStringLiteral("devSignIn"), true}, {QStringLiteral("googleConfigured"), true}}));
    // Made only now, so that the options answer is in place before the program starts.
    desk.emplace(service, reduceMotion);
}

void SignInDesk::reach()
{
    if (!waitFor([this] { return signInShown(); }, EngineDesk::reachLimit))
        throw std::runtime_error("the sign-in screen was not reached");
    runFor(introEnds);
}

bool SignInDesk::signInShown() const
{
    // The cast gives null while another screen is up, which counts as not shown yet.
    const auto *screen = qobject_cast<SignInScreen *>(desk->screen());
    return screen && screen->isVisible();
}

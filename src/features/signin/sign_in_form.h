#pragma once
// The form both layouts of the sign-in screen show: the Google button, the way to a free demo
// and, where the service allows it, the test sign-in. In the wide layout the title and the
// subtitle stand above the button, with the brand lockup over them on screens tall enough.

#include <QWidget>

#include <functional>

class DevSignInButton;
class GoogleButton;
class ProviderContainer;
class QVBoxLayout;
class TextBlock;
struct Ctx;

class SignInForm final : public QWidget {
    Q_OBJECT
public:
    // The lockup stands above the title on screens at least this high.
    static constexpr int lockupMinHeight = 560;

    struct Actions {
        std::function<void()> onGoogle;
        std::function<void()> onDev;
    };

    SignInForm(ProviderContainer &container, bool wide, Actions actions, QWidget *parent = nullptr);

    void setBusy(bool busy);
    // The Google sign-in waits for the browser.
    void setInBrowser(bool inBrowser);
    // Whether the test sign-in is offered now.
    void setDevOffered(bool offered);
    void setScreenHeight(int height);

    GoogleButton *googleButton() const { return google; }
    // None in the phone layout.
    QWidget *lockup() const { return lockupRow; }
    DevSignInButton *devButton() const { return dev; }

private:
    QString subtitle(const Ctx &ctx) const;
    void addWideHead(QVBoxLayout *column);

    bool inBrowser = false;
    GoogleButton *google;
    TextBlock *subtitleBlock;
    QWidget *lockupRow = nullptr;
    QWidget *devRow;
    DevSignInButton *dev;
};

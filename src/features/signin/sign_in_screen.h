#pragma once
// The sign-in page, at "/signin": Google in the browser, the test sign-in where the service
// offers it, the question before an account moves here from another device, and the word on why
// the last session ended. It never navigates: a sign-in changes the session, and the router
// moves on.

#include <QPointer>
#include <QWidget>

#include <optional>

class ProviderContainer;
class Router;
class SignInForm;

class SignInScreen final : public QWidget {
    Q_OBJECT
public:
    // From this width the page is two panes, the brand pane and the form, sharing it 125 : 100.
    static constexpr int wideFrom = 900;
    static constexpr int brandShare = 125;
    static constexpr int formShare = 100;

    SignInScreen(ProviderContainer &container, Router &router, QWidget *parent = nullptr);
    ~SignInScreen() override;

    // A sign-in runs.
    bool isBusy() const { return busy; }
    // The Google sign-in waits for the browser.
    bool isInBrowser() const { return inBrowser; }
    bool isWide() const { return shownWide.value_or(false); }
    // The form of the layout shown; none before the first showing.
    SignInForm *form() const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class SignInFlow;

    // The layout for the width, built again only when it crosses 900.
    void showLayout();
    QWidget *wideLayout(SignInForm *form);
    void setFlags(bool busy, bool inBrowser);
    void refreshForm();

    ProviderContainer &container;
    bool busy = false;
    bool inBrowser = false;
    bool devAllowed = false;
    bool greeted = false;
    // None until the page is first polished.
    std::optional<bool> shownWide;
    QPointer<QWidget> body;
    QPointer<SignInForm> currentForm;
};

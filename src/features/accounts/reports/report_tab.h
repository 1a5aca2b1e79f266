#pragma once
// What the trial balance, profit and loss and balance sheet tabs share: the accounts frame with
// the section's hint, the period bar, and under it the answer for the period or, while it is read
// or after it failed, the waiting view. The frame is built once under its root and again only in
// another language or screen class; a new answer lays out only what is under the bar, keeping the
// keyboard where it was.

#include "core/state/provider_container.h"
#include "features/accounts/acc_tab.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/period.h"
#include "features/report_engine/report_source.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

class AccPage;
class PeriodBar;
class QVBoxLayout;
class Router;

class AccReportTab : public QWidget {
    Q_OBJECT
public:
    static constexpr int blockGap = 16;

    AccPage *frame() const { return page; }
    PeriodBar *periodBar() const { return bar; }
    const Period &period() const { return shown; }

protected:
    struct Setup {
        AccTab tab;
        QString hintEn;
        QString hintBn;
        bool asOn = false;
        Period start;
    };

    AccReportTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, Setup setup,
        QWidget *parent = nullptr);

    // Watches the answer for the period (the watch in `answerWatch`), calling showAnswer with it.
    virtual void watchAnswer(const Period &period) = 0;
    virtual const FamilyBase &family() const = 0;
    // The failed read's words, none when it did not fail.
    virtual std::optional<QString> failure() const = 0;
    virtual bool answered() const = 0;
    // Lays the answer out under the bar.
    virtual void fill(QVBoxLayout *content, const Ctx &ctx, bool phone) = 0;
    // The printed form of the answer shown.
    virtual ReportSource report() const = 0;

    // Lays out again what is under the bar.
    void showAnswer();
    // "Print or send" offers the answer shown, nothing while it is read or after it failed.
    void offerReport();
    bool builtPhone() const { return built && built->second; }
    // Starts watching; called once the derived tab is made.
    void begin();
    bool event(QEvent *event) override;

    ProviderContainer &container;
    Router &router;
    AccBooks books;
    AccPerms perms;
    AccGo go;
    Subscription answerWatch;

private:
    void build();
    void choose(const Period &period);

    Setup setup;
    Period shown;
    AccPage *page = nullptr;
    PeriodBar *bar = nullptr;
    QWidget *content = nullptr;
    std::optional<std::pair<Language, bool>> built;
};

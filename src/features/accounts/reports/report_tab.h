#pragma once
// What the trial balance, profit and loss and balance sheet tabs share: an answer tab whose head
// is the period bar, and whose body is the answer for the period or, while it is read or after it
// failed, the waiting view. A new answer lays out only what is under the bar, keeping the keyboard
// where it was.

#include "answer_tab.h"
#include "core/state/provider_container.h"
#include "features/accounts/period.h"

#include <optional>

class PeriodBar;

class AccReportTab : public AccAnswerTab {
    Q_OBJECT
public:
    static constexpr int blockGap = 16;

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
    virtual void fillAnswer(QVBoxLayout *content, const Ctx &ctx, bool phone) = 0;
    // The printed form of the answer shown.
    virtual ReportSource shownReport() const = 0;

    // Starts watching; called once the derived tab is made.
    void begin();

    Subscription answerWatch;

private:
    void fill(QVBoxLayout *content, const Ctx &ctx, bool phone) final;
    std::optional<ReportSource> report() const final;
    QWidget *makeHead() final;
    bool showsAnswer() const;
    void choose(const Period &period);

    bool asOn;
    Period shown;
    PeriodBar *bar = nullptr;
};

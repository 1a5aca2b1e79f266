#pragma once
// What every account report tab shares: the accounts frame with the section's hint and the body
// under it, laid out again for each answer, in another language or screen class, keeping the
// keyboard where it was; "Print or send" follows the answer shown. A tab may stand a head above
// the body (the report tabs' period bar), made again with the frame.

#include "features/accounts/acc_tab.h"
#include "features/accounts/accounts_screens.h"
#include "features/report_engine/report_source.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

class AccPage;
class ProviderContainer;
class QVBoxLayout;
class Router;

class AccAnswerTab : public QWidget {
    Q_OBJECT
public:
    static constexpr int blockGap = 14;

    AccPage *frame() const { return page; }

protected:
    struct Setup {
        AccTab tab;
        QString hintEn;
        QString hintBn;
        int gap = blockGap;
        QString bodyKey = QStringLiteral("acc-answer-body");
    };

    AccAnswerTab(
        ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, Setup setup, QWidget *parent);

    virtual void fill(QVBoxLayout *body, const Ctx &ctx, bool phone) = 0;
    // The print of what is shown; none before an answer.
    virtual std::optional<ReportSource> report() const = 0;
    // What stands above the body; none by default.
    virtual QWidget *makeHead() { return nullptr; }

    // Lays the body out again.
    void showAnswer();
    // "Print or send" offers what `report` gives now.
    void offerReport();
    bool builtPhone() const { return built && built->second; }
    bool event(QEvent *event) override;

    ProviderContainer &container;
    Router &router;
    AccBooks books;
    AccPerms perms;
    AccGo go;

private:
    void build();

    Setup setup;
    AccPage *page = nullptr;
    QWidget *body = nullptr;
    std::optional<std::pair<Language, bool>> built;
};

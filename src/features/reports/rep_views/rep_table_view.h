#pragma once
// A report table on screen: a card of aligned columns from 600 px, stacked blocks on a phone,
// each with its crumbs or back pill, its note, and "Print or send" and "Excel", which hand the
// table to the print sheet. Also the pane of the kinds that live on another page, and the
// WhatsApp reminder button of the dues tables.

#include "l10n/language.h"
#include "core/routing/location.h"
#include "features/reports/rep_kind.h"
#include "features/reports/rep_table/rep_source.h"
#include "rep_table_rules.h"

#include <QWidget>

#include <functional>
#include <memory>

class ProviderContainer;
struct Ctx;

class RepTableView final : public QWidget {
    Q_OBJECT
public:
    // `log` records the prints and files, none while no hotel is open; `back` is the phone's
    // back target when the table's crumbs give none.
    RepTableView(ProviderContainer &container, RepTableBuilder builder, std::shared_ptr<ReportLog> log,
        RepTableRules::Back back, QWidget *parent = nullptr);

    // Builds the table again (a new answer, a new language), keeping the scroll position; a table
    // that shows the same keeps the views it has.
    void rebuild();

protected:
    bool event(QEvent *event) override;

private:
    void print(bool send);

    ProviderContainer &container;
    RepTableBuilder builder;
    std::shared_ptr<ReportLog> log;
    RepTableRules::Back back;
    QWidget *shown = nullptr;
    std::shared_ptr<const RepTable> shownTable;
    Language builtLanguage = Language::En;
    bool builtPhone = false;
};

// The card's head, crumbs, rows and note; the rows scroll sideways when narrower than their least.
class RepTableCard final : public QWidget {
    Q_OBJECT
public:
    RepTableCard(const Ctx &ctx, std::shared_ptr<const RepTable> table, std::function<void()> print, std::function<void()> excel,
        QWidget *parent = nullptr);
};

class RepTablePhone final : public QWidget {
    Q_OBJECT
public:
    RepTablePhone(const Ctx &ctx, std::shared_ptr<const RepTable> table, RepTableRules::Back back, std::function<void()> print,
        std::function<void()> excel, QWidget *parent = nullptr);
};

// The trail down to a table, each crumb but the last tappable when it has an action.
class RepCrumbs final : public QWidget {
    Q_OBJECT
public:
    explicit RepCrumbs(const QList<RepCrumb> &crumbs, QWidget *parent = nullptr);
};

// "Remind" in a dues row, "Remind on WhatsApp" under one party's table.
QWidget *repRemind(const Ctx &ctx, std::function<void()> action, bool compact);

// A wrapping row of chips, 8 apart; the one without an action stands chosen.
QWidget *repChips(const QList<RepChip> &chips, QWidget *parent);

// Instead of a table for `billsreg` and `acc`: where the report lives, and a way there.
QWidget *repElsewhere(const Ctx &ctx, RepKind kind, std::function<void(const Location &)> go);

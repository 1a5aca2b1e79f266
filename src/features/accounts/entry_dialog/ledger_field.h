#pragma once
// Choosing a ledger of the books by typing part of its name or mobile: a field with the matching
// ledgers in a list under it. Which ledgers may be offered follows a kind. The field holds no
// chosen ledger of its own: the owner hands the chosen one in and is told of each pick.

#include "features/accounts/entry_dialog/ledger_options.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ProviderContainer;
class QLineEdit;

class LedgerField final : public QWidget {
public:
    static constexpr int listWidest = 460;
    static constexpr int listTallest = 320;
    // The service is asked only from this many typed characters, and this long after the last key.
    static constexpr int serviceFrom = 2;
    static constexpr int servicePauseMs = 250;

    struct Options {
        LedgerKind kind = LedgerKind::journal;
        // Also asks the service for ledgers the books do not list.
        bool searchService = false;
        // The field's object name; the options are "led-opt-" + their place.
        QString key;
        // What a screen reader calls the field.
        QString label;
    };

    LedgerField(ProviderContainer &container, AccBooks books, std::optional<AccLedger> chosen,
        std::function<void(const AccLedger &)> onPick, Options options, QWidget *parent = nullptr);
    ~LedgerField() override;

    // The owner's chosen ledger: shown unless the user is typing in the field.
    void setChosen(const std::optional<AccLedger> &chosen);
    void setBooks(const AccBooks &books);

    QLineEdit *editor() const;
    // The options shown now, in their order (none while the list is closed).
    QList<AccLedger> shownOptions() const;
    // The option under the keyboard highlight, -1 for none.
    int highlighted() const;

protected:
    bool event(QEvent *event) override;

private:
    class State;
    std::unique_ptr<State> state;
};

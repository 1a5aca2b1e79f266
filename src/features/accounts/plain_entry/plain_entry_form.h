#pragma once
// One everyday entry as a short form in plain words: which ledger, how much, from where, when;
// it builds the voucher's lines itself, shows them before saving and writes them as one entry.
// It follows the books each time they are read again and keeps the user's choices.

#include "features/accounts/entry_dialog/entry_dialog.h"
#include "features/accounts/plain_entry/plain_kinds.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class ProviderContainer;

class PlainEntryForm final : public QWidget {
public:
    static constexpr int boughtChips = 8;
    static constexpr int noteLongest = 300;
    static constexpr int billLongest = 30;

    // `anchor` is what the panel covers: the saved entry's toast and view open from it.
    PlainEntryForm(ProviderContainer &container, QWidget *anchor, PlainKind kind, bool sheet, std::function<void()> back,
        std::function<void(const QString &type, const EntryPrefill &prefill)> openFull, QWidget *parent = nullptr);
    ~PlainEntryForm() override;

    PlainKind kind() const;
    // A save is running.
    bool isBusy() const;
    const PlainChoices &choices() const;

private:
    class State;
    std::unique_ptr<State> state;
};

#include "ledger_field.h"

#include <QLineEdit>

class LedgerField::State {
public:
    QLineEdit *line = nullptr;
};

LedgerField::LedgerField(ProviderContainer &, AccBooks, std::optional<AccLedger>, std::function<void(const AccLedger &)>,
    Options, QWidget *parent)
    : QWidget(parent)
    , state(std::make_unique<State>())
{
    state->line = new QLineEdit(this);
}

LedgerField::~LedgerField() = default;

void LedgerField::setChosen(const std::optional<AccLedger> &) { }
void LedgerField::setBooks(const AccBooks &) { }
QLineEdit *LedgerField::editor() const { return state->line; }
QList<AccLedger> LedgerField::shownOptions() const { return {}; }
int LedgerField::highlighted() const { return -1; }

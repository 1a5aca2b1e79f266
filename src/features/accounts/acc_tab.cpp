#include "acc_tab.h"

#include <QStringList>

#include <array>

namespace {

const QString accountsPath = QStringLiteral("/app/accounts");

struct Section {
    const char *name;
    const char *segment;
};

// In the order of AccTab::Value. The segments are distinct, and none is "ledger" or "entry".
constexpr std::array<Section, 12> sections { { { "home", "" }, { "day", "day" }, { "exp", "expenses" },
    { "led", "ledgers" }, { "cb", "cash-bank" }, { "tb", "trial-balance" }, { "pl", "profit-loss" },
    { "bs", "balance-sheet" }, { "gst", "gst" }, { "set", "settings" }, { "open", "opening" },
    { "stmt", "statement" } } };

} // namespace

AccTab AccTab::of(const QString &path)
{
    QString piece;
    if (path.startsWith(accountsPath)) {
        const QStringList rest = path.mid(accountsPath.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!rest.isEmpty())
            piece = rest.first();
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (piece == QLatin1String(sections[i].segment))
            return Value(i);
    }
    return home;
}

QString AccTab::name() const { return QString::fromLatin1(sections[section].name); }

/*
 * Holds one table with a row for each section and answers from it in both directions. An AccTab is
 * no more than its enum value, which converts to the row's index for the name, icon, label, guide
 * and location. The way back, from a path to a section, searches the same table by segment, so a
 * location made here is read back as the same section.
 */
#include "acc_tab.h"

#include "core/format/l10n_x.h"

#include <QStringList>

#include <array>

namespace {

const QString accountsPath = QStringLiteral("/app/accounts");

// Pointers to literals let the table be constexpr. Only en and bn are read as UTF-8; the other
// texts go through Latin-1 and must stay within it.
struct Section {
    const char *name;
    const char *segment;
    const char *icon;
    const char *en;
    const char *bn;
    const char *guide;
};

// In the order of AccTab::Value. The segments are distinct, and none is "ledger" or "entry".
constexpr std::array<Section, AccTab::count> sections { {
    { "home", "", "dashboard", "Overview", "সারসংক্ষেপ", "start-the-books" },
    { "day", "day", "menu_book", "Day book", "ডে বুক", "day-book" },
    { "exp", "expenses", "account_balance_wallet", "Expenses", "খরচ", "add-an-expense" },
    { "led", "ledgers", "account_tree", "Ledgers", "খাতা", "tour-operator-money" },
    { "cb", "cash-bank", "account_balance", "Cash and bank", "নগদ ও ব্যাংক", "tour-operator-money" },
    { "tb", "trial-balance", "balance", "Trial balance", "ট্রায়াল ব্যালেন্স", "gst-for-the-ca" },
    { "pl", "profit-loss", "trending_up", "Profit and loss", "লাভ-ক্ষতি", "gst-for-the-ca" },
    { "bs", "balance-sheet", "table_chart", "Balance sheet", "ব্যালেন্স শিট", "gst-for-the-ca" },
    { "gst", "gst", "percent", "GST for the CA", "সিএ-র জন্য জিএসটি", "gst-for-the-ca" },
    { "set", "settings", "tune", "Settings", "সেটিংস", "start-the-books" },
    { "open", "opening", "playlist_add_check", "Opening balances", "শুরুর ব্যালেন্স", "start-the-books" },
    { "stmt", "statement", "receipt_long", "Statement", "স্টেটমেন্ট", "tour-operator-money" },
} };

} // namespace

// "/app/accounts/ledgers/7" leaves "/ledgers/7", which splits into "ledgers" and "7" and gives
// led; pieces after the first are not looked at.
AccTab AccTab::of(const QString &path)
{
    QString piece;
    if (path.startsWith(accountsPath)) {
        // Skipping empty parts drops the piece before the leading slash, and those from doubled or
        // trailing slashes.
        const QStringList rest = path.mid(accountsPath.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!rest.isEmpty())
            piece = rest.first();
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // The index serves as the enum value, so a row out of the enum's order would name the
        // wrong section.
        if (piece == QLatin1String(sections[i].segment))
            return Value(i);
    }
    return home;
}

QString AccTab::name() const { return QString::fromLatin1(sections[section].name); }

QString AccTab::path() const { return QString::fromLatin1(sections[section].segment); }

QString AccTab::icon() const { return QString::fromLatin1(sections[section].icon); }

QString AccTab::label(const Ctx &ctx) const
{
    return tr2(ctx, QString::fromUtf8(sections[section].en), QString::fromUtf8(sections[section].bn));
}

QString AccTab::location() const { return section == home ? accountsPath : accountsPath + u'/' + path(); }

QString accGuide(AccTab tab) { return QString::fromLatin1(sections[tab].guide); }

// `go` must hold a function: calling an empty std::function throws.
void goAcc(const AccGo &go, AccTab tab) { go(tab.location()); }

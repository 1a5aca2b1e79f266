#pragma once

#include "core/layout/page_placeholder.h"
#include "features/reports/rep_kind.h"

#include <QMap>

// The reports page on one kind of report, or on the overview without one; `query` holds the
// query parameters of the location.
class ReportsPage final : public PagePlaceholder {
public:
    ReportsPage(std::optional<RepKind> kind, const QMap<QString, QString> &query, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("ReportsPage"),
            { { QStringLiteral("kind"), shown(kind ? std::optional(kind->name()) : std::nullopt) },
                { QStringLiteral("query"), queryText(query) } },
            {}, nullptr, parent)
    { }

private:
    static QString queryText(const QMap<QString, QString> &query)
    {
        QStringList pairs;
        for (auto it = query.cbegin(); it != query.cend(); ++it)
            pairs << it.key() + QLatin1Char('=') + it.value();
        return QLatin1Char('{') + pairs.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
};

/*
 * Picks an icon name for an expense head by looking its system code up in a fixed table, with a
 * fallback for the rest.
 */
#include "head_icon.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString headIcon(const AccLedger &ledger)
{
    // Built on the first call and shared by later ones; codes match exactly, letter case included.
    static const QHash<QString, QString> icons {
        { u"electricity"_s, u"bolt"_s },
        { u"salary"_s, u"groups"_s },
        { u"laundry"_s, u"local_laundry_service"_s },
        { u"kitchen"_s, u"shopping_basket"_s },
        { u"diesel"_s, u"local_gas_station"_s },
        { u"gas"_s, u"local_fire_department"_s },
        { u"cleaning"_s, u"cleaning_services"_s },
        { u"repairs"_s, u"build"_s },
        { u"phone"_s, u"wifi"_s },
        { u"other_expenses"_s, u"more_horiz"_s },
    };
    return icons.value(ledger.system.value_or(QString()), u"receipt_long"_s);
}

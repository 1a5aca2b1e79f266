#include "cal_view.h"

#include "core/settings/prefs.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString viewKey = u"calendar.view"_s;
// In the order of CalView.
const QStringList viewNames { u"month"_s, u"rooms"_s, u"types"_s, u"year"_s };

} // namespace

const NotifierProvider<CalViewController> calViewProvider;

QString calViewName(CalView view) { return viewNames.at(int(view)); }

CalView calViewOf(const QString &name)
{
    const qsizetype index = viewNames.indexOf(name);
    return index < 0 ? CalView::year : CalView(index);
}

CalView CalViewController::build(Ref &ref)
{
    return calViewOf(ref.watch(sharedPrefsProvider)->getString(viewKey).value_or(QString()));
}

void CalViewController::set(CalView view)
{
    setState(view);
    // A lost write only means the old view returns at the next start.
    ref().read(sharedPrefsProvider)->setString(viewKey, calViewName(view));
}

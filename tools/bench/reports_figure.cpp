#include "reports_figure.h"

#include "features/reports/reports_api/rep_records.h"
#include "report_json.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The answer as the service client hands it over, decoded; the figure is the reading.
double msToRead(const QJsonObject &answer, int rows)
{
    QElapsedTimer clock;
    clock.start();
    const RepRegister read = RepRegister::fromJson(answer);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (read.rows.size() != rows)
        throw std::runtime_error("the register was not read whole");
    return ms;
}

FigureLine readLine(const RunPlan &plan, int rows)
{
    const QByteArray text = QJsonDocument(repRegisterJson(rows)).toJson(QJsonDocument::Compact);
    const QJsonObject answer = QJsonDocument::fromJson(text).object();
    return summarise(u"reports.read.%1"_s.arg(rows), u"ms"_s, repeat(plan, [&] { return msToRead(answer, rows); }));
}

} // namespace

QList<FigureLine> measureReportsRead(const RunPlan &plan)
{
    const FigureLine small = readLine(plan, 5000);
    const FigureLine large = readLine(plan, 20000);
    return { small, large, ratioOf(u"reports.read.ratio"_s, large, small) };
}

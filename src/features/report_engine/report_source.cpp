/*
 * Builds a report in a chosen language through a fresh Ctx that sets nothing but the language, and
 * swaps a source that has a loader for the source it loads.
 */
#include "report_source.h"

#include "core/theme/ctx.h"

ReportSource ReportSource::of(std::function<ReportDoc(const Ctx &)> builder, bool landscape,
    std::shared_ptr<ReportLog> log)
{
    ReportSource source;
    source.builder = std::move(builder);
    source.landscape = landscape;
    source.log = std::move(log);
    return source;
}

ReportDoc ReportSource::build(Language language) const
{
    Ctx print;
    print.language = language;
    return builder(print);
}

QCoro::Task<ReportSource> readySource(ReportSource source)
{
    if (!source.loader)
        co_return source;
    co_return co_await source.loader();
}

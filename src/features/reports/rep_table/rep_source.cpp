/*
 * Wraps a table builder as a report source, building afresh with the context of each print.
 */
#include "rep_source.h"

namespace {

constexpr qsizetype lyingFromColumns = 7;

} // namespace

ReportSource repSource(RepTableBuilder builder, std::shared_ptr<ReportLog> log, const Ctx &ctx)
{
    // Seven columns or more set `lying`: a money table with three modes has seven, with two only
    // six.
    const bool lying = builder(ctx).cols.size() >= lyingFromColumns;
    return ReportSource::of([builder](const Ctx &printCtx) { return builder(printCtx).doc(printCtx); }, lying,
        std::move(log));
}

/*
 * Rethrows the stored exception so that catch clauses can pick the wording by its type.
 */
#include "job_failure.h"

#include "core/format/labels.h"
#include "core/print/report_file.h"
#include "core/print/roll_printer.h"

std::optional<QString> jobFailureText(const Ctx &ctx, std::exception_ptr failure)
{
    // `failure` must hold an exception. The clause for std::exception has to stay after those for
    // the report errors, which derive from it and would otherwise be caught there.
    try {
        std::rethrow_exception(failure);
    } catch (const ReportSaveCancelled &) {
        return std::nullopt;
    } catch (const RollError &error) {
        return rollProblemText(ctx, error);
    } catch (const ReportSaveFailed &error) {
        return reportSaveText(ctx, error);
    } catch (const std::exception &error) {
        return errorText(ctx, error);
    } catch (...) {
        return errorText(ctx, QString());
    }
}

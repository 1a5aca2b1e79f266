#pragma once
// What a screen hands the report engine: how to build its report in a language, what the report
// is about, and where its prints and files are recorded.

#include "report_doc.h"

#include "l10n/language.h"

#include <QDate>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

struct Ctx;

// Records on the service that a report left the system; each call is one request, done when the
// service has answered.
class ReportLog {
public:
    virtual ~ReportLog() = default;
    // `paper`: "a4", "a5", "letter", "r80" or "r58"; `copies` 1 to 5; after the print window
    // closed, or after every copy of a roll slip went to the printer.
    virtual QCoro::Task<> printed(QString report, QString paper, int copies, QString subject) = 0;
    // `format`: "xlsx", "pdf", "csv" or "picture"; after a file was saved or shared.
    virtual QCoro::Task<> exported(QString report, QString format, QString subject) = 0;
};

struct ReportSource {
    // Builds the report in the language of the context it is given; called on every redraw of
    // the sheet, so quick and without side effects.
    std::function<ReportDoc(const Ctx &)> builder;
    // The ledger a statement is about.
    std::optional<QString> ledgerId;
    // A guest ledger's ten-digit mobile, for the statement link on WhatsApp.
    std::optional<QString> mobile;
    // None: the accounts service records.
    std::shared_ptr<ReportLog> log;
    // Paper prints start turned.
    bool landscape = false;
    // The report's period.
    std::optional<QDate> from;
    std::optional<QDate> to;
    // Data to load first: its answer is the source used, and this one's builder is never called.
    std::function<QCoro::Task<ReportSource>()> loader;
    // Shown under the loader while it runs.
    std::optional<QString> loaderTitle;

    static ReportSource of(std::function<ReportDoc(const Ctx &)> builder, bool landscape,
        std::shared_ptr<ReportLog> log);

    // The report built in `language`, whatever the language of the screen it came from.
    ReportDoc build(Language language) const;
};

// The source the report is built from: the loader's answer when there is a loader, else the
// source itself.
QCoro::Task<ReportSource> readySource(ReportSource source);

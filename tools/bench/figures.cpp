// Every figure of the benchmark. Each later figure adds itself here.

#include "activity_figure.h"
#include "figure.h"
#include "accounts_books_figure.h"
#include "plain_form_figure.h"
#include "accounts_figure.h"
#include "forms_figure.h"
#include "board_figure.h"
#include "calendar_figure.h"
#include "doc_figure.h"
#include "editor_figure.h"
#include "month_figure.h"
#include "bills_figure.h"
#include "bookings_figure.h"
#include "chooser_figure.h"
#include "daybook_figure.h"
#include "entry_switch_figure.h"
#include "demo_figure.h"
#include "ledgers_figure.h"
#include "ledger_field_figure.h"
#include "palette_figure.h"
#include "ledger_palette_figure.h"
#include "program_memory_figure.h"
#include "report_figure.h"
#include "dashboard_figure.h"
#include "reports_figure.h"
#include "rep_table_figure.h"
#include "sign_in_figures.h"
#include "sort_figure.h"
#include "startup_figure.h"
#include "state_figure.h"
#include "statement_figure.h"
#include "tape_figure.h"
#include "team_figure.h"
#include "month_tabs_figure.h"
#include "trial_figure.h"
#include "xlsx_figure.h"

// The benchmark's figures are kept as data: a new one needs its header included above and an entry
// in this list, which ties a dotted name to the function that measures it. The name stands for the
// figure, not for each line it prints: accounts.entry.switch prints three lines, ending in .reads,
// .read_gap and .shown, and bookings.editor.first_frame prints a second one ending in .frames. A
// figure's name here and the names its function passes to summarise() are separate strings, so a
// rename has to touch both. Figures run in the order of the list, so moving an entry changes what
// runs before it.
const QList<Figure> &allFigures()
{
    // Built on the first call and kept until the program ends. The initialisers must follow the
    // order in which Figure declares its members: name, measure, measureInside, onDisplay. A
    // member left out takes its default, an empty function or false, so check measureInside before
    // calling it. A name does not tell which members are set: memory.rss.board200 has a
    // measureInside while memory.rss.program.board200 has none, and startup.first_frame.x11 does
    // not set onDisplay although idle.cpu.board.x11 does. The entries that set onDisplay also set
    // measureInside, as the display setting concerns the fresh process in which that function
    // runs.
    static const QList<Figure> figures {
        {.name = QStringLiteral("startup.first_frame"), .measure = measureStartup},
        {.name = QStringLiteral("startup.first_frame.x11"), .measure = measureStartupX11},
        {.name = QStringLiteral("state.rebuild.1000"), .measure = measureStateRebuild},
        {.name = QStringLiteral("palette.refilter"), .measure = measurePaletteRefilter},
        {.name = QStringLiteral("palette.refilter.ledgers.5000"), .measure = measureLedgerPalette},
        {.name = QStringLiteral("activity.history.400"), .measure = measureActivityHistory},
        {.name = QStringLiteral("board.layout_paint"), .measure = measureBoardLayout},
        {.name = QStringLiteral("board.open.500"), .measure = measureBoardOpen},
        {.name = QStringLiteral("memory.rss.board200"), .measure = measureProgramResident, .measureInside = programResidentInside},
        {.name = QStringLiteral("idle.cpu.board"), .measure = measureBoardIdle, .measureInside = boardIdleInside},
        {.name = QStringLiteral("idle.cpu.board.x11"), .measure = measureBoardIdleOnDisplay,
            .measureInside = boardIdleOnDisplayInside, .onDisplay = true},
        {.name = QStringLiteral("calendar.tape"), .measure = measureTape},
        {.name = QStringLiteral("calendar.month_step"), .measure = measureCalendarMonthStep},
        {.name = QStringLiteral("bookings.list"), .measure = measureBookingsList},
        {.name = QStringLiteral("memory.rss.bookings500"), .measure = measureBookingsResident500,
            .measureInside = bookingsResident500Inside},
        {.name = QStringLiteral("memory.rss.bookings2000"), .measure = measureBookingsResident2000,
            .measureInside = bookingsResident2000Inside},
        {.name = QStringLiteral("bookings.editor.first_frame"), .measure = measureEditorFirstFrame},
        {.name = QStringLiteral("bills.list"), .measure = measureBillsList},
        {.name = QStringLiteral("memory.rss.bills500"), .measure = measureBillsResident500,
            .measureInside = billsResident500Inside},
        {.name = QStringLiteral("idle.cpu"), .measure = measureIdleCpu, .measureInside = idleCpuInside},
        {.name = QStringLiteral("memory.rss.signin"), .measure = measureResident, .measureInside = residentInside},
        {.name = QStringLiteral("idle.cpu.loops"), .measure = measureIdleLoops, .measureInside = idleLoopsInside},
        {.name = QStringLiteral("idle.cpu.loops.x11"), .measure = measureIdleLoopsOnDisplay,
            .measureInside = idleLoopsOnDisplayInside, .onDisplay = true},
        {.name = QStringLiteral("xlsx.rows"), .measure = measureXlsxRows},
        {.name = QStringLiteral("doc.pdf.a5"), .measure = measureDocPdfA5},
        {.name = QStringLiteral("doc.pdf.pages"), .measure = measureDocPdfPages},
        {.name = QStringLiteral("bill.pdf.a5"), .measure = measureBillPdfA5},
        {.name = QStringLiteral("hotels.choose.300"), .measure = measureChooser},
        {.name = QStringLiteral("report.pages"), .measure = measureReportPages},
        {.name = QStringLiteral("demo.answers.200"), .measure = measureDemoAnswers},
        {.name = QStringLiteral("memory.rss.program.board200"), .measure = measureProgramOnBoard},
        {.name = QStringLiteral("memory.rss.program.bills"), .measure = measureProgramOnBills},
        {.name = QStringLiteral("accounts.words.particulars"), .measure = measureAccountWords},
        {.name = QStringLiteral("accounts.table"), .measure = measureAccountTable},
        {.name = QStringLiteral("accounts.books.read.5000"), .measure = measureAccountsBooks},
        {.name = QStringLiteral("accounts.ledgers.5000"), .measure = measureLedgerTree},
        {.name = QStringLiteral("accounts.ledgerfield.5000"), .measure = measureLedgerField},
        {.name = QStringLiteral("accounts.tb.5000"), .measure = measureTrialBalance},
        {.name = QStringLiteral("accounts.cashbank.10000"), .measure = measureCashBank},
        {.name = QStringLiteral("accounts.gst.1000"), .measure = measureGstMonth},
        {.name = QStringLiteral("accounts.daybook.page.500"), .measure = measureDayBookPage},
        {.name = QStringLiteral("accounts.plainform.5000"), .measure = measurePlainForm},
        {.name = QStringLiteral("accounts.daybook.10000"), .measure = measureDayBookTable},
        {.name = QStringLiteral("accounts.statement.5000"), .measure = measureStatement},
        {.name = QStringLiteral("accounts.opening.500"), .measure = measureOpening},
        {.name = QStringLiteral("accounts.forms"), .measure = measureAccountForms},
        {.name = QStringLiteral("accounts.entry.switch"), .measure = measureEntrySwitch},
        {.name = QStringLiteral("accounts.sort.500"), .measure = measureSortSomethingElse},
        {.name = QStringLiteral("memory.rss.daybook5000"), .measure = measureDayBookResident5000,
            .measureInside = dayBookResident5000Inside},
        {.name = QStringLiteral("memory.rss.daybook10000"), .measure = measureDayBookResident10000,
            .measureInside = dayBookResident10000Inside},
        {.name = QStringLiteral("reports.read.5000"), .measure = measureReportsRead},
        {.name = QStringLiteral("reports.tables.person.5000"), .measure = measurePersonTable},
        {.name = QStringLiteral("dashboard.chart.730"), .measure = measureDashboardChart},
        {.name = QStringLiteral("reports.tables.register.5000"), .measure = measureRegisterTable},
        {.name = QStringLiteral("team.staff"), .measure = measureTeamStaff},
        {.name = QStringLiteral("month.workbook.60"), .measure = measureMonthWorkbook},
        {.name = QStringLiteral("reports.table.5000"), .measure = measureRepTable},
    };
    // The reference stays good for as long as the program runs normally, so callers may hold on to
    // it or to pointers to its entries. The list is const and shared by its callers: one that
    // wants just some of the figures has to select them into a list of its own.
    return figures;
}

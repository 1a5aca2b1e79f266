/*
 * Drives the panel that turns one hotel month into a workbook. The constructor makes the frame and
 * foot once, and draw() then refills the body from the current state. Choosing a month or a change
 * in a watched provider ends in requestDraw(), so the chips, the sheet list, the file name and the
 * two buttons follow the same state. out() takes the loaded month, builds the bytes, hands them to
 * keepFile() and then records the export, with `busy` shutting out a second run meanwhile. Because
 * out() suspends, it works on local copies until it knows the dialog still exists.
 */
#include "month_excel_dialog.h"

#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"
#include "core/help/window_help.h"
#include "core/print/keep_file.h"
#include "core/print/report_file.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/desk/summary_box.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/bills/bill_paper_state.h"
#include "features/reports/reports_api/reports_state.h"
#include "features/reports/reports_screens.h"
#include "month_workbook.h"
#include "xl_sheet.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

const QString guide = u"month-in-excel"_s;
const QString xlsxType = u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s;
// Counts the running month too: in January 2026 the oldest month offered is February 2025.
constexpr int monthsOffered = 12;
constexpr qreal loaderSize = 56;
const TextLook sheetTitleLook { .size = 14, .weight = QFont::Bold };
const TextLook sheetHintLook { .size = 12.5 };
const TextLook countLook { .size = 13, .weight = QFont::DemiBold };
const TextLook fileNameLook { .size = 14, .weight = QFont::DemiBold };
const TextLook madeLook { .size = 13, .weight = QFont::DemiBold };

// The line between two sheets of the box.
class Divider final : public QWidget {
public:
    Divider() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
};

// Months are compared with == and >= and serve as the provider's key, so each is brought to its
// first day: 17 January 2026 becomes 1 January 2026.
QDate firstOf(const QDate &day) { return QDate(day.year(), day.month(), 1); }

// "January 2026"; in the UI language with its digits.
QString monthWords(const Ctx &ctx, const QDate &month)
{
    // The pattern formatter takes a moment, not a day, hence the start of the day. Digits are a
    // separate step, taken for Bengali only.
    const QString said = formatDatePattern(ctx.language, month.startOfDay(), u"MMMM y"_s);
    return L10nX::isBn(ctx) ? bnDigits(said) : said;
}

// Stays English whatever the UI language, since it goes into the file's name and the export
// record.
QString englishMonth(const QDate &month) { return formatDatePattern(Language::En, month.startOfDay(), u"MMMM y"_s); }

QWidget *sheetRow(const Ctx &ctx, const RepMonthExcel &data, XlSheet sheet)
{
    // Made without a parent; the box's layout takes the row over when sheetBox() adds it.
    auto *row = new QWidget;
    row->setObjectName(u"xl-sheet-"_s + xlSheetName(sheet));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(14, 10, 14, 10);
    line->setSpacing(12);
    line->addWidget(new GlyphView(u"check_box"_s, 20, &TolloraColors::primary), 0, Qt::AlignTop);
    auto *words = new QVBoxLayout;
    words->setSpacing(2);
    words->addWidget(new TextBlock(sheetTitle(ctx, sheet), sheetTitleLook, &TolloraColors::ink));
    words->addWidget(new TextBlock(sheetHint(ctx, sheet, data.booksStarted()), sheetHintLook, &TolloraColors::muted));
    line->addLayout(words, 1);
    // The count comes from the same loaded data that out() later passes to the workbook.
    const QString rows = L10nX::n(ctx, double(sheetRows(data, sheet))) + tr2(ctx, u" rows"_s, u" সারি"_s);
    line->addWidget(new TextBlock(rows, countLook, &TolloraColors::ink, Qt::AlignRight), 0, Qt::AlignVCenter);
    return row;
}

} // namespace

// The order inside matters: draw() writes to `bodyColumn`, `madeNote`, `share` and `save`, so
// these must exist before it runs.
MonthExcelDialog::MonthExcelDialog(ProviderContainer &container, const Ctx &ctx, bool sheet, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , onSheet(sheet)
    , chosen(firstOf(Clock::current().now().date()))
{
    setObjectName(u"month-excel"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget;
    bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 8, 0, 8);
    bodyColumn->setSpacing(10);
    // The button handlers hold a guarded pointer. They drop the task that out() returns; a QCoro
    // task starts at once and goes on without its Task object, so out() has to deal with its own
    // errors.
    const QPointer<MonthExcelDialog> self(this);
    madeNote = new TextBlock(QString(), madeLook, &TolloraColors::ok);
    madeNote->setObjectName(u"xl-made"_s);
    share = new OutlineButton(tr2(ctx, u"Share"_s, u"শেয়ার"_s), [self] {
        if (self)
            self->out(false);
    });
    share->setObjectName(u"xl-share"_s);
    share->setMinimumSize(64, 44);
    save = new GoButton(tr2(ctx, u"Save"_s, u"রাখুন"_s), [self] {
        if (self)
            self->out(true);
    }, { .icon = u"download"_s, .tone = GoTone::create });
    save->setObjectName(u"xl-save"_s);
    frame = new DeskFrame({ .sheet = sheet,
        .title = tr2(ctx, u"Month in Excel"_s, u"মাসের Excel"_s),
        .subtitle = tr2(ctx, u"Everything of the month in one file, a sheet each"_s, u"মাসের সব এক ফাইলে, প্রতিটা আলাদা শিটে"_s),
        .help = guide,
        .helpText = howToWords(ctx, guide),
        .container = &container,
        .body = body,
        .foot = new DeskFoot({ .sheet = sheet,
            .figures = { madeNote, share },
            .main = save,
            .keyHint = tr2(ctx, u"Esc closes"_s, u"Esc চাপলে বন্ধ"_s) }),
        .scroll = true,
        .fill = true,
        .enterSubmits = false });
    column->addWidget(frame);
    // hotelName() reads both of these providers, and the name is part of the file name on show, so
    // a change in either asks for a new draw.
    container.watch(billHotelProvider, this, [this](const auto &) { requestDraw(); });
    container.watch(currentHotelProvider, this, [this](const auto &) { requestDraw(); });
    watchMonth();
    // Drawn at once, not through requestDraw(), so the body is filled by the time the constructor
    // returns.
    draw();
}

// `firstMonth` must itself be a first day. With today 17 January 2026 and a first month of 1
// November 2025 the result is January, December, November; 15 November would drop November, as its
// first day lies before that. Without a first month all twelve come back.
QList<QDate> MonthExcelDialog::months(const QDate &today, const std::optional<QDate> &firstMonth)
{
    QList<QDate> offered;
    const QDate current = firstOf(today);
    for (int back = 0; back < monthsOffered; ++back) {
        const QDate month = current.addMonths(-back);
        if (!firstMonth || month >= *firstMonth)
            offered << month;
    }
    return offered;
}

QString MonthExcelDialog::fileName(const QString &hotel, const QDate &month)
{
    QString name = u"Tollora - "_s + hotel + u" - "_s + englishMonth(month) + u".xlsx"_s;
    // These characters cannot stand in a Windows file name. They are removed, not replaced, so a
    // hotel "Sea/View" gives "Tollora - SeaView - January 2026.xlsx" before safeFileName() sees
    // it.
    for (const QChar ch : u"\\/:*?\"<>|"_s)
        name.remove(ch);
    return safeFileName(name);
}

void MonthExcelDialog::choose(const QDate &month)
{
    // Set before watchMonth(), which takes its key from `chosen`.
    chosen = firstOf(month);
    // The note in the foot spoke of a file made earlier, so it goes when the choice changes.
    made.reset();
    watchMonth();
    requestDraw();
}

void MonthExcelDialog::watchMonth()
{
    container.watch(repMonthExcelProvider(chosen), this, [this](const AsyncValue<RepMonthExcel> &value) {
        // The books' start arrives with a month's data. It is kept while another month loads, so
        // the chips do not spread back to twelve in between. Cutting it to the first day keeps the
        // starting month itself on offer.
        if (value.hasValue() && value.value().started)
            firstMonth = firstOf(*value.value().started);
        requestDraw();
    });
}

// A value that stands beside an error does not count as loaded. sheetBox() tests the same two
// things, so the buttons can be pressed only when the sheets are listed.
std::optional<RepMonthExcel> MonthExcelDialog::loaded() const
{
    const AsyncValue<RepMonthExcel> value = container.read(repMonthExcelProvider(chosen));
    return value.hasValue() && !value.hasError() ? std::optional(value.value()) : std::nullopt;
}

// The name from the bill settings comes first; if it is absent or empty the open hotel's name is
// used, and with no open hotel the result is empty.
QString MonthExcelDialog::hotelName() const
{
    if (const std::optional<BillHotel> hotel = container.read(billHotelProvider); hotel && !hotel->name.isEmpty())
        return hotel->name;
    const std::optional<HotelSummary> open = container.read(currentHotelProvider);
    return open ? open->name() : QString();
}

void MonthExcelDialog::requestDraw()
{
    // choose() runs inside the press of a chip, and draw() clears the layout that holds that chip,
    // so the draw is asked for here instead of being done on the spot.
    drawSoon.ask();
}

QWidget *MonthExcelDialog::monthChips()
{
    const Ctx &ctx = words;
    auto *host = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, 8, host);
    row->setContentsMargins(0, 0, 0, 0);
    // Read anew at each draw, so a panel left open past the end of a month offers the new month
    // the next time it is drawn.
    const QDate current = firstOf(Clock::current().now().date());
    for (const QDate &month : months(current, firstMonth)) {
        const QString label = monthWords(ctx, month) + (month == current ? tr2(ctx, u", so far"_s, u", এখন পর্যন্ত"_s) : QString());
        // The month is captured by value because the list it comes from lasts only for this loop.
        auto *chip = new PickChip(label, month == chosen ? PickLook::on : PickLook::normal, [this, month] { choose(month); });
        chip->setObjectName(u"xl-month-"_s + month.toString(u"yyyy-MM"_s));
        row->addWidget(chip);
    }
    return host;
}

QWidget *MonthExcelDialog::sheetBox()
{
    const Ctx &ctx = words;
    const AsyncValue<RepMonthExcel> value = container.read(repMonthExcelProvider(chosen));
    if (!value.hasValue() || value.hasError()) {
        // An error that is being retried counts as loading and shows the loader, so the error box
        // appears only when no request is running.
        if (value.hasError() && !value.isLoading()) {
            // The provider is named without a month, so the retry is not limited to the chosen
            // one.
            auto *failed = new ErrorBox(errorText(ctx, value.errorText()), [this] { container.invalidate(repMonthExcelProvider); });
            failed->setObjectName(u"xl-error"_s);
            return failed;
        }
        return new BrandLoader(loaderSize);
    }
    auto *box = new SummaryBox;
    box->setObjectName(u"xl-sheets"_s);
    box->column()->setContentsMargins(0, 2, 0, 2);
    box->column()->setSpacing(0);
    for (const XlSheet sheet : xlSheets()) {
        if (sheet != xlSheets().first())
            box->column()->addWidget(new Divider);
        box->column()->addWidget(sheetRow(ctx, value.value(), sheet));
    }
    return box;
}

void MonthExcelDialog::draw()
{
    const Ctx &ctx = words;
    // Declared before the body is cleared so that it spans the whole rebuild.
    KeptFocus held(this);
    // Only the body is emptied. The note and the buttons stand in the foot, are kept as members
    // and are merely updated at the end.
    clearLayout(bodyColumn);
    bodyColumn->addWidget(new SectionLabel(tr2(ctx, u"Month"_s, u"মাস"_s), { 0, 4, 0, 0 }));
    bodyColumn->addWidget(monthChips());
    bodyColumn->addWidget(new SectionLabel(tr2(ctx, u"Sheets in the file"_s, u"ফাইলের শিট"_s), { 0, 8, 0, 0 }));
    bodyColumn->addWidget(sheetBox());
    bodyColumn->addWidget(new InfoNote(tr2(ctx,
        u"Real dates, numbers as numbers, totals at the bottom; the heading row stays in sight. The CA can open it in Excel or Google Sheets."_s,
        u"তারিখ তারিখের মতো, সংখ্যা সংখ্যার মতো, নিচে যোগফল; শিরোনামের সারি উপরে থাকে। CA Excel বা Google Sheets-এ খুলতে পারেন।"_s)));
    bodyColumn->addWidget(new SectionLabel(tr2(ctx, u"File name"_s, u"ফাইলের নাম"_s), { 0, 8, 0, 0 }));
    auto *nameBox = new SummaryBox;
    // out() builds its name with the same function, so the name shown is the one handed to
    // keepFile().
    auto *name = new TextBlock(fileName(hotelName(), chosen), fileNameLook, &TolloraColors::ink);
    name->setObjectName(u"xl-file-name"_s);
    nameBox->column()->setContentsMargins(14, 12, 14, 12);
    nameBox->column()->addWidget(name);
    bodyColumn->addWidget(nameBox);
    bodyColumn->addStretch(1);
    madeNote->setText(made.value_or(QString()));
    madeNote->setVisible(made.has_value());
    // A month with no records still counts as ready; what matters is that its data arrived and no
    // file is being made.
    const bool ready = loaded().has_value() && !busy;
    share->setEnabled(ready);
    save->setEnabled(ready);
    save->setBusy(busy);
}

QCoro::Task<> MonthExcelDialog::out(bool toSave)
{
    const std::optional<RepMonthExcel> data = loaded();
    if (!data || busy)
        co_return;
    // From here to the check of `self` only locals are used, for the user may pick another month
    // or close the panel while the task waits. The container is held by reference and must outlive
    // the task.
    const Ctx ctx = words;
    const QString hotel = hotelName();
    const QDate month = chosen;
    const std::shared_ptr<ReportsApi> api = container.read(reportsApiProvider);
    const QPointer<MonthExcelDialog> self(this);
    ProviderContainer &providers = container;
    busy = true;
    // Drawn directly so both buttons are disabled before the work starts. Their presses come from
    // the foot, which draw() does not clear.
    draw();
    std::optional<QString> failure;
    std::optional<QString> savedAt;
    bool wentOut = false;
    bool recorded = false;
    try {
        // Inside the try because a record without a proper day makes this throw; the user then
        // gets a message and no file is written.
        const QByteArray bytes = monthWorkbook(ctx, *data, hotel);
        const KeptFile kept = co_await keepFile(providers, bytes, fileName(hotel, month), xlsxType, !toSave);
        // Both are noted before the export is recorded, so if the recording throws, the code below
        // still knows that a file exists and where.
        wentOut = kept.out;
        savedAt = kept.path;
        // A dismissed share sheet sent nothing: nothing to record.
        if (wentOut && api)
            co_await api->exported(u"month"_s, u"xlsx"_s, englishMonth(month));
        // Reached only when nothing above threw. A dismissed share sheet leaves it false.
        recorded = wentOut;
    } catch (const ReportSaveCancelled &) {
    } catch (const std::exception &error) {
        failure = errorText(ctx, error);
    }
    if (!self)
        co_return;
    busy = false;
    // A cancelled save or a dismissed share leaves both `recorded` and `failure` unset, so it
    // passes every branch without a toast and only the buttons come back.
    if (recorded) {
        made = tr2(ctx, u"Made · History notes it"_s, u"বানানো হলো · ইতিহাসে লেখা থাকে"_s);
        if (savedAt)
            Toast::show(this, tr2(ctx, u"Saved: "_s, u"রাখা হলো: "_s) + *savedAt);
    } else if (failure && wentOut && savedAt) {
        // The file is there; only its record failed, so the user need not save it twice.
        Toast::show(this, tr2(ctx, u"Saved: "_s, u"রাখা হলো: "_s) + *savedAt
                + tr2(ctx, u". It could not be recorded: "_s, u"। তা লিখে রাখা গেল না: "_s) + *failure, true);
    } else if (failure) {
        Toast::show(this, *failure, true);
    }
    draw();
}

QCoro::Task<> openMonthExcel(ProviderContainer &container, QWidget *context)
{
    // The builder keeps a reference to the container, so the container has to live as long as the
    // panel. The texts and colours come from `at`, because the dialog has no parent of its own
    // yet.
    const PanelBuilder build = [&container](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        return std::make_unique<MonthExcelDialog>(container, Ctx::of(at), sheet);
    };
    co_await showDeskPanel(context, build, MonthExcelDialog::windowWidth,
        { .height = MonthExcelDialog::windowHeight, .tall = true });
}

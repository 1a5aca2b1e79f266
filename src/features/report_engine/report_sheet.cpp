/*
 * Runs the panel in which a report is previewed, printed, saved or shared as a file, or sent as a
 * statement link over WhatsApp. The report's source is given ready or fetched by a loader, and
 * ready() holds back the sides and the preview until source and hotel are both there. A choice
 * changes one field through choose(), which asks for a redraw, and the documents are built once
 * per language and kept. Print, file and link each start from facts(), which gathers the choices
 * of that moment, and run as jobs that may outlast the panel; they hold it by a QPointer and test
 * that before showing a toast.
 */
#include "report_sheet.h"

#include "report_pages.h"
#include "report_paper_view.h"
#include "report_roll.h"
#include "report_sheet_files.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/print/keep_file.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/whatsapp/mobile_number.h"
#include "core/whatsapp/open_whatsapp_chat.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/print_sheet_frame.h"
#include "core/widgets/desk/roll_printer_pick.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/fitted_paper.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/print_sheet/paper_tile.h"
#include "core/widgets/print_sheet/printer_box.h"
#include "core/widgets/print_sheet/sheet_jobs.h"
#include "core/widgets/print_sheet/sheet_parts.h"
#include "core/widgets/print_sheet/whatsapp_box.h"
#include "core/widgets/roll_preview.h"
#include "core/widgets/toast.h"
#include "features/accounts/accounts_screens.h"
#include "features/bills/bill_hotel.h"
#include "features/bills/bill_paper_state.h"
#include "features/bills/bill_words.h"
#include "features/bills/print_choice.h"
#include "features/bills/print_sheet_body.h"

#include <QVBoxLayout>

#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr int sectionGap = 14;
constexpr int sidePadding = 20;
constexpr int loaderSize = 64;
constexpr int leftShare = 9;
constexpr int rightShare = 12;
constexpr int fewestCopies = 1;
constexpr int mostCopies = 5;
constexpr int missesShown = 5;

struct PaperChip {
    QString code;
    QSizeF centimetres;
};

// Each code names its paper throughout: it is stored in `paper`, tested by BillPaper::isRoll,
// passed to reportSheetSize() and written to the log. The centimetres are for the tile alone; of a
// roll only the width is put into words.
const QList<PaperChip> &paperChips()
{
    static const QList<PaperChip> chips { { u"a4"_s, { 21, 29.7 } }, { u"a5"_s, { 14.8, 21 } },
        { u"letter"_s, { 21.6, 27.9 } }, { u"r80"_s, { 8, 24 } }, { u"r58"_s, { 5.8, 24 } } };
    return chips;
}

// The words and look of one file row. `kind` is more than a label: keep() passes it to
// reportFile() and to the log, and it ends the row's object name, so changing one changes all
// three.
struct FileKind {
    QString kind;
    PrinterBoxLook look;
    QString en;
    QString bn;
    QString hintEn;
    QString hintBn;
};

const QList<FileKind> &fileKinds()
{
    static const QList<FileKind> kinds {
        { u"xlsx"_s, { u"table_chart"_s, &TolloraColors::greenInk, &TolloraColors::greenSoft }, u"Excel (.xlsx)"_s,
            u"এক্সেল (.xlsx)"_s, u"Numbers as numbers, for the CA"_s, u"সংখ্যা সংখ্যা হিসেবেই, CA-র জন্য"_s },
        { u"pdf"_s, rollLook(u"picture_as_pdf"_s), u"PDF"_s, u"পিডিএফ"_s,
            u"Every page as it prints"_s, u"প্রতিটি পাতা প্রিন্টে যেমন"_s },
        { u"csv"_s, { u"description"_s, &TolloraColors::greyInk, &TolloraColors::greySoft }, u"CSV"_s, u"CSV"_s,
            u"A plain table for any software"_s, u"যেকোনো সফটওয়্যারের জন্য সাধারণ টেবিল"_s },
        { u"picture"_s, paperLook(u"image"_s), u"Picture"_s, u"ছবি"_s,
            u"For WhatsApp and chats"_s, u"হোয়াটসঅ্যাপ আর চ্যাটের জন্য"_s },
    };
    return kinds;
}

// These codes are the values of the language choice, which languageRow() compares with "bn", and
// the language given to the statement link.
QString languageCode(Language language) { return language == Language::Bn ? u"bn"_s : u"en"_s; }

QString busyNote(const ReportDoc &doc) { return doc.title + u" · "_s + doc.subtitle; }

// A picture holds at most 30,000 pixels of the report's height: the rest is in the PDF.
QString pictureCutText(const Ctx &ctx)
{
    return tr2(ctx, u"The report is too long for one picture: the picture shows its first part. The PDF has all of it."_s,
        u"রিপোর্টটা একটা ছবির জন্য বেশি লম্বা: ছবিতে শুধু প্রথম অংশ আছে। PDF-এ পুরোটা আছে।"_s);
}

// "Some words are in Bengali letters…: " with the first five runs and how many more.
QString missesWords(const Ctx &ctx, const QStringList &misses)
{
    QString runs = misses.mid(0, missesShown).join(u", "_s);
    // Seven runs list the first five and "2 more"; with five or fewer, mid() returns them all and
    // nothing is added.
    if (misses.size() > missesShown) {
        const QString more = L10nX::n(ctx, int(misses.size()) - missesShown);
        runs += tr2(ctx, u" and "_s + more + u" more"_s, u" এবং আরও "_s + more + u"টি"_s);
    }
    return tr2(ctx, u"Some words are in Bengali letters, which a roll can’t print: "_s + runs + u". Print this one on A4 or A5."_s,
        u"কিছু লেখা বাংলা অক্ষরে, রোলে সেটা প্রিন্ট হয় না: "_s + runs + u"। এটা A4 বা A5-এ প্রিন্ট করুন।"_s);
}

// The panel's body: it supplies the two sides and the preview, and PrintSheetBody holds what they
// share with other sheets, such as the hotel, the jobs and the roll printer.
class ReportSheet final : public PrintSheetBody {
public:
    ReportSheet(ProviderContainer &container, ReportSource source, bool send);

    void print() override;

private:
    // preview() and sendSide() read the hotel or the source without testing them, so they may be
    // called only while this holds.
    bool ready() const override { return source && hotel && !loadError; }
    QWidget *waiting(const Ctx &ctx) override;
    QString paperWords(const Ctx &ctx) const override { return paperName(ctx, paper); }
    QWidget *printSide(const Ctx &ctx) override;
    QWidget *sendSide(const Ctx &ctx) override;
    QWidget *preview(const Ctx &ctx) override;
    QWidget *rollPreview();
    QWidget *paperTiles(const Ctx &ctx);
    QWidget *choiceRow(const Ctx &ctx);
    QWidget *languageRow(const Ctx &ctx);
    QWidget *fileRow(const Ctx &ctx, const FileKind &kind);
    void choose(const std::function<void()> &change);
    void choosePaper(const QString &code);
    QCoro::Task<> fetch();
    void watchLink();
    void keep(const QString &kind, bool share);
    void sendLink();
    void stopLink(const ShareLink &shown);
    const ReportDoc &docIn(Language language);
    ReportPrint facts();
    bool roll() const { return BillPaper::isRoll(paper); }
    // The app's language until one is chosen.
    Language printLanguage() const { return language.value_or(Ctx::of(this).language); }
    std::shared_ptr<AccountsApi> accounts() const { return container.read(accountsApiProvider); }
    // The source's log, else the one it was opened with, else the accounts service.
    std::shared_ptr<ReportLog> log() const;

    // What the caller passed in, kept whole because a retry after a failed load calls its loader
    // again.
    const ReportSource opened;
    // The source in use: `opened` itself when it has no loader, else what the loader returned.
    // Empty until then.
    std::optional<ReportSource> source;
    std::optional<QString> loadError;
    QString paper = u"a4"_s;
    bool landscape;
    int copies = fewestCopies;
    int rollLetters = 48;
    std::optional<Language> language;
    std::optional<ShareLink> link;
    // Fixed when the panel opens, so the preview, the print and the files all carry the same time.
    const QDateTime printTime = QDateTime::currentDateTime();
    // Filled by docIn(). A std::map leaves its other entries in place when one is added, so a
    // reference to one language's document outlasts building the other; only clear() in fetch()
    // ends it.
    std::map<Language, ReportDoc> docs;
};

// The parameter has the member's name and has been moved from by the time the body runs, so the
// body reads `opened` and writes `this->source`. `landscape` can be set from `opened` because
// `opened` is declared, and so built, before it.
ReportSheet::ReportSheet(ProviderContainer &container, ReportSource source, bool send)
    : PrintSheetBody(container, send, { u"report-sheet"_s, u"rp-sides"_s, leftShare, rightShare })
    , opened(std::move(source))
    , landscape(opened.landscape)
{
    if (opened.loader) {
        fetch();
    } else {
        this->source = opened;
        watchLink();
    }
}

// Started without being awaited, by the constructor and by the retry button, so an error has no
// caller to go to: it is caught here and shown by waiting(). The old error is cleared first, which
// brings the loader back during a retry.
QCoro::Task<> ReportSheet::fetch()
{
    const Alive alive(this);
    loadError.reset();
    requestDraw();
    try {
        ReportSource loaded = co_await opened.loader();
        // The panel may have been closed during the wait. After it, no member may be touched
        // before this test, in the catch branch too.
        if (!alive)
            co_return;
        source = std::move(loaded);
        // The loaded source decides the turn of the sheet anew, and documents built from an
        // earlier source are dropped.
        landscape = source->landscape;
        docs.clear();
        watchLink();
    } catch (const std::exception &error) {
        if (!alive)
            co_return;
        loadError = errorText(Ctx::of(this), error);
    }
    requestDraw();
}

// Needs `source` to be set. A statement link belongs to a ledger and goes to a mobile number, so
// without both there is nothing to follow. While the read has no value, the link shown is cleared;
// sendLink() and stopLink() invalidate the provider to have it read again.
void ReportSheet::watchLink()
{
    if (!source->ledgerId || !source->mobile)
        return;
    container.watch(statementLinkProvider(*source->ledgerId), this,
        [this](const AsyncValue<std::optional<ShareLink>> &read) {
            link = read.hasValue() ? read.value() : std::nullopt;
            requestDraw();
        });
}

// Can return null when there is no accounts service either, so print() and keep() test it before
// they record anything.
std::shared_ptr<ReportLog> ReportSheet::log() const
{
    if (source && source->log)
        return source->log;
    if (opened.log)
        return opened.log;
    return accounts();
}

// Builds a document the first time its language is asked for and returns the kept one after that.
// `source` must be set, and the reference holds until fetch() clears the documents.
const ReportDoc &ReportSheet::docIn(Language in)
{
    auto built = docs.find(in);
    if (built == docs.end())
        built = docs.emplace(in, source->build(in)).first;
    return built->second;
}

// Needs both source and hotel; the callers test them first. The values are given by position, so
// their order has to follow the fields of ReportPrint. The English document always goes along, as
// a roll is made from it whatever language is chosen.
ReportPrint ReportSheet::facts()
{
    return { docIn(printLanguage()), docIn(Language::En), *hotel, printedBy, printTime, paper, landscape, copies,
        rollLetters };
}

QWidget *ReportSheet::waiting(const Ctx &)
{
    if (loadError) {
        auto *error = new ErrorBox(*loadError, [this] { fetch(); });
        error->setObjectName(u"rp-error"_s);
        return error;
    }
    auto *centred = new QWidget;
    auto *column = new QVBoxLayout(centred);
    column->addStretch();
    column->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
    // The title is shown only while the report itself is being loaded; once it has come and only
    // the hotel is awaited, the loader stands alone.
    if (!source && opened.loaderTitle)
        column->addWidget(new TextBlock(*opened.loaderTitle, { .size = 14 }, &TolloraColors::muted), 0, Qt::AlignCenter);
    column->addStretch();
    return centred;
}

QWidget *ReportSheet::printSide(const Ctx &ctx)
{
    QList<QWidget *> views { new SectionLabel(tr2(ctx, u"Paper"_s, u"কাগজ"_s), { 0, 0, 0, 0 }), paperTiles(ctx),
        choiceRow(ctx) };
    // A roll is made from the English document, so it gets a note and a printer to pick where a
    // sheet gets the choice of language.
    if (roll()) {
        views.append(new InfoNote(tr2(ctx, u"A roll prints English letters only, as with bills."_s,
            u"রোলে শুধু ইংরেজি অক্ষর প্রিন্ট হয়, বিলের মতোই।"_s)));
        QWidget *printer = rollPrinterBox(ctx, rollPrinter, [this] { pickRoll(); });
        printer->setObjectName(u"rp-roll-printer"_s);
        views.append(printer);
    } else {
        views.append(languageRow(ctx));
    }
    return sheetColumn(views, sectionGap);
}

QWidget *ReportSheet::paperTiles(const Ctx &ctx)
{
    QList<QWidget *> tiles;
    for (const PaperChip &chip : paperChips()) {
        const bool isRoll = BillPaper::isRoll(chip.code);
        // Asked for standing, so a tile's measure stays the same when the sheet is turned.
        const Paper::SheetSize size = reportSheetSize(chip.code, false);
        const QString millimetres = tr2(ctx, u" mm"_s, u" মিমি"_s);
        const QString line = isRoll
            ? L10nX::n(ctx, qRound(chip.centimetres.width() * 10)) + millimetres + tr2(ctx, u" roll"_s, u" রোল"_s)
            : L10nX::n(ctx, qRound(size.width)) + u" × "_s + L10nX::n(ctx, qRound(size.height)) + millimetres;
        auto *tile = new PaperTile(paperName(ctx, chip.code), line, chip.centimetres, paper == chip.code,
            [this, code = chip.code] { choosePaper(code); });
        tile->setObjectName(u"rp-paper-"_s + chip.code);
        tiles.append(tile);
    }
    return sheetWrap(tiles);
}

void ReportSheet::choosePaper(const QString &code)
{
    choose([this, &code] {
        paper = code;
        // A roll has no lying; back on a sheet it stays standing until changed.
        if (roll())
            landscape = false;
    });
}

QWidget *ReportSheet::choiceRow(const Ctx &ctx)
{
    QList<QWidget *> fields;
    // Turning is offered for sheets only, and the letters per line for the r80 roll only.
    // `rollLetters` keeps its value while other papers are chosen.
    if (!roll()) {
        auto *turn = new ChoiceRow({ { false, tr2(ctx, u"Standing"_s, u"খাড়া"_s), u"crop_portrait"_s },
                                       { true, tr2(ctx, u"Lying"_s, u"শোয়ানো"_s), u"crop_landscape"_s } },
            landscape, [this](const QVariant &value) { choose([this, &value] { landscape = value.toBool(); }); });
        turn->setObjectName(u"rp-turn"_s);
        fields.append(new FieldBox(tr2(ctx, u"Standing or lying"_s, u"খাড়া বা শোয়ানো"_s), turn));
    }
    if (paper == u"r80"_s)
        fields.append(rollLettersField(ctx, rollLetters, u"rp-letters"_s,
            [this](int letters) { choose([this, letters] { rollLetters = letters; }); }));
    const QString copiesLabel = tr2(ctx, u"Copies"_s, u"কপি"_s);
    auto *copiesBox = new NumberStepper(copies, fewestCopies, mostCopies,
        [this](int value) { choose([this, value] { copies = value; }); }, copiesLabel);
    copiesBox->setObjectName(u"rp-copies"_s);
    fields.append(new FieldBox(copiesLabel, copiesBox));
    return sheetWrap(fields, 18);
}

QWidget *ReportSheet::languageRow(const Ctx &ctx)
{
    auto *words = new ChoiceRow({ { u"en"_s, u"English"_s, {} }, { u"bn"_s, u"বাংলা"_s, {} } },
        languageCode(printLanguage()), [this](const QVariant &value) {
            // Sets only this panel's language. Until it is chosen the row shows the app's
            // language; from then on, a change in the app no longer alters it.
            choose([this, &value] { language = value.toString() == u"bn"_s ? Language::Bn : Language::En; });
        });
    words->setObjectName(u"rp-language"_s);
    return new FieldBox(tr2(ctx, u"Words in (this print only)"_s, u"ভাষা (শুধু এই প্রিন্টে)"_s), words);
}

QWidget *ReportSheet::preview(const Ctx &ctx)
{
    QString label = tr2(ctx, u"As it prints"_s, u"প্রিন্টে যেমন"_s) + u" · "_s + paperWords(ctx);
    if (landscape && !roll())
        label += u" · "_s + tr2(ctx, u"Lying"_s, u"শোয়ানো"_s);
    auto *labelView = new SectionLabel(label.toUpper(), { 0, 0, 0, 0 });
    labelView->setObjectName(u"rp-preview-label"_s);
    auto *box = new SheetTint(&TolloraColors::fill);
    box->setObjectName(u"rp-preview"_s);
    auto *inside = new QVBoxLayout(box);
    inside->setContentsMargins(16, 16, 16, 16);
    QList<QWidget *> views { labelView };
    if (roll()) {
        // The roll shows the English document; the print's language is built too, for the files.
        docIn(printLanguage());
        // Tested on the English document, the one the roll prints. Either button of the warning
        // goes through choosePaper(), and the redraw that follows shows a sheet without the
        // warning.
        const QStringList misses = rollMisses(docIn(Language::En), *hotel);
        if (!misses.isEmpty()) {
            const auto onPaper = [this](const QString &code, const QString &key, const QString &words) {
                // The button keeps its own copy of the code, since the reference passed in is gone
                // by the time it is pressed.
                auto *button = new SmallButton(words, [this, code] { choosePaper(code); });
                button->setObjectName(key);
                return button;
            };
            auto *warning = new DangerBox(missesWords(ctx, misses),
                { onPaper(u"a4"_s, u"rp-roll-a4"_s, tr2(ctx, u"Print on A4"_s, u"A4-এ প্রিন্ট"_s)),
                    onPaper(u"a5"_s, u"rp-roll-a5"_s, tr2(ctx, u"Print on A5"_s, u"A5-এ প্রিন্ট"_s)) });
            warning->setObjectName(u"rp-roll-bengali"_s);
            views.append(warning);
        }
        inside->addWidget(rollPreview());
    } else {
        // facts() needs the English document for every print and file, so it is built with the
        // preview even when Bengali is shown.
        docIn(Language::En);
        const Paper::SheetSize size = reportSheetSize(paper, landscape);
        // Slice, height and columns keep their defaults: the preview is the whole report in one
        // piece, as high as its content, with the column fit worked out afresh on each draw.
        const ReportPaperView view { docIn(printLanguage()), *hotel, printedBy, printTime, size };
        inside->addWidget(new FittedPaper(view.box(), size.widthPx()));
    }
    views.append(box);
    return sheetColumn(views, 10, { sidePadding, 16, sidePadding, 20 });
}

// Made from the same facts() and the same width as the print. The strip gets its own shared copy
// of the lines because `slip` ends with this call.
QWidget *ReportSheet::rollPreview()
{
    const ReportPrint print = facts();
    const ReportRoll slip = reportRoll(print.docEn, print.time, print.hotel, print.printedBy, print.rollWidth());
    auto *strip = new RollPreview;
    strip->setObjectName(u"rp-roll-preview"_s);
    strip->setRoll(std::make_shared<const RollLines>(slip.lines), print.rollWidth());
    return strip;
}

QWidget *ReportSheet::sendSide(const Ctx &ctx)
{
    QList<QWidget *> rows;
    for (const FileKind &kind : fileKinds())
        rows.append(fileRow(ctx, kind));
    // The box appears whenever there is a mobile number; sending also needs a ledger, the accounts
    // service and no job under way.
    if (source->mobile)
        // Without the accounts service there is nothing to make the link with: not offered.
        rows.append(whatsAppBox(ctx,
            { .key = u"rp-wa-box"_s,
                .mobile = *source->mobile,
                .sendKey = u"rp-wa"_s,
                .canSend = !busy() && source->ledgerId && accounts(),
                .onSend = [this] { sendLink(); },
                .link = link,
                .onStop = [this](const ShareLink &shown) { stopLink(shown); },
                .stopping = stopping }));
    return sheetColumn(rows, sectionGap);
}

QWidget *ReportSheet::fileRow(const Ctx &ctx, const FileKind &kind)
{
    auto *row = new PrinterBox(kind.look, tr2(ctx, kind.en, kind.bn), tr2(ctx, kind.hintEn, kind.hintBn),
        fileActions(ctx, kind.kind, u"rp-"_s, [this, code = kind.kind](bool share) { keep(code, share); }));
    row->setObjectName(u"rp-file-"_s + kind.kind);
    return row;
}

// Runs the change before it returns, which is why callers may capture their arguments by
// reference. Storing or delaying the change would leave those references dangling. State read by
// the sides should change through here, or the panel goes on showing the old choice.
void ReportSheet::choose(const std::function<void()> &change)
{
    change();
    requestDraw();
}

// Prints with the choices as they stand at the call, and does nothing while there is no source or
// hotel or another job runs. The job has its own copies of the facts, printer, log and context,
// since the panel may close before it ends. The container is held by reference and has to outlive
// the job.
void ReportSheet::print()
{
    if (!source || !hotel || busy())
        return;
    const Ctx ctx = Ctx::of(this);
    const ReportPrint print = facts();
    jobs->run(tr2(ctx, u"Sending to the printer"_s, u"প্রিন্টারে পাঠানো হচ্ছে"_s), busyNote(print.doc),
        [sheet = QPointer(this), &container = container, print, printer = rollPrinter, log = log(),
            ctx]() -> QCoro::Task<> {
            // No co_await inside ?: here: GCC 12 miscompiles it (the heap breaks).
            std::optional<RollPrinter> use;
            if (print.roll())
                use = co_await rollPrinterFor(sheet.data(), printer);
            // When printReport() answers false, the job ends with no toast and no record.
            if (!co_await printReport(container, print, use))
                co_return;
            const ReportDoc &doc = print.doc;
            const QString sent = doc.title + tr2(ctx, u" sent to the printer"_s, u" প্রিন্টারে পাঠানো হলো"_s);
            try {
                if (log)
                    co_await log->printed(doc.key, print.paper, print.copies, doc.logSubject());
            } catch (const std::exception &error) {
                // The print went out: say so, and that only the record of it failed.
                if (sheet)
                    Toast::show(sheet, sent + tr2(ctx, u". It could not be recorded: "_s, u"। তা লিখে রাখা গেল না: "_s)
                            + errorText(ctx, error), true);
                co_return;
            }
            if (sheet)
                Toast::show(sheet, sent);
        });
}

// Makes the file, hands it to keepFile() to be saved or shared, records the export and only then
// tells the user. The record comes after keepFile() because only its answer shows whether the file
// went out.
void ReportSheet::keep(const QString &kind, bool share)
{
    if (!source || !hotel)
        return;
    const Ctx ctx = Ctx::of(this);
    const ReportPrint print = facts();
    jobs->run(tr2(ctx, u"Preparing the bill"_s, u"বিল তৈরি হচ্ছে"_s), busyNote(print.doc),
        [sheet = QPointer(this), &container = container, print, kind, share, log = log(), ctx]() -> QCoro::Task<> {
            const ReportFile file = co_await reportFile(print, kind);
            const KeptFile kept = co_await keepFile(container, file.bytes, file.name, file.contentType, share);
            // A dismissed share sheet sent nothing: nothing to record.
            if (!kept.out)
                co_return;
            if (log)
                co_await log->exported(print.doc.key, kind, print.doc.logSubject());
            // A saved file gives its path and a cut picture its warning, both in one toast. A file
            // with no path and no cut leaves the list empty, and nothing is shown.
            QStringList told;
            if (kept.path)
                told << tr2(ctx, u"Saved: "_s, u"রাখা হলো: "_s) + *kept.path;
            if (file.cut)
                told << pictureCutText(ctx);
            if (sheet && !told.isEmpty())
                Toast::show(sheet, told.join(u" · "_s));
        });
}

// Makes the PDF, has the accounts service turn it into a link, and opens the chat with a message
// holding the link's address. Each step needs the result of the one before. Ledger and mobile are
// copied out first, so the job does not read the panel's source after a wait.
void ReportSheet::sendLink()
{
    const std::shared_ptr<AccountsApi> api = accounts();
    if (!source || !hotel || !source->ledgerId || !source->mobile || !api)
        return;
    const Ctx ctx = Ctx::of(this);
    const ReportPrint print = facts();
    const QString ledgerId = *source->ledgerId;
    const QString mobile = *source->mobile;
    const QDate today = QDate::currentDate();
    // A report without dates is filed under today: a missing start or end becomes the current day,
    // each on its own.
    const QDate from = source->from.value_or(today);
    const QDate to = source->to.value_or(today);
    const QString lang = languageCode(printLanguage());
    jobs->run(tr2(ctx, u"Making the link"_s, u"লিংক তৈরি হচ্ছে"_s), busyNote(print.doc),
        [sheet = QPointer(this), &container = container, print, api, ledgerId, mobile, from, to, lang,
            ctx]() -> QCoro::Task<> {
            const ReportFile pdf = co_await reportFile(print, u"pdf"_s);
            const ShareLink made = co_await api->statementLink(ledgerId, pdf.bytes, from, lang, to, mobile);
            // When the chat does not open, the job ends here, before sent() would record a message
            // that never reached WhatsApp.
            if (!co_await openWhatsAppChat(container, mobile, statementMessage(print, lang, made.url()))) {
                if (sheet)
                    Toast::show(sheet, TolloraWhatsApp::notOpened(ctx), true);
                co_return;
            }
            co_await api->sent(ledgerId, mobile, made.code());
            // Makes watchLink()'s provider read again, so an open panel shows the new link.
            container.invalidate(statementLinkProvider(ledgerId));
            if (sheet)
                Toast::show(sheet, tr2(ctx, u"Statement sent to "_s + mobileWords(mobile),
                                       mobileWords(mobile) + u"-এ হিসাবের বিবরণ পাঠানো হলো"_s));
        });
}

// Builds no document, so it does not need the hotel. Ledger and code are copied into the job, and
// the provider is invalidated only after the service has stopped the link: if that throws, the
// link stays shown.
void ReportSheet::stopLink(const ShareLink &shown)
{
    const std::shared_ptr<AccountsApi> api = accounts();
    if (!source || !source->ledgerId || !api)
        return;
    stopLinkWith([&container = container, api, ledgerId = *source->ledgerId, code = shown.code()]() -> QCoro::Task<> {
        co_await api->stopStatementLink(ledgerId, code);
        container.invalidate(statementLinkProvider(ledgerId));
    });
}

std::unique_ptr<QWidget> reportSheetWindow(
    ProviderContainer &container, const Ctx &ctx, bool sheet, const ReportSource &source, bool send)
{
    auto *body = new ReportSheet(container, source, send);
    // Built only for the subtitle, in the app's language. A source with a loader has no document
    // yet, and a sheet shows no subtitle, so in both cases it stays empty. The body took its own
    // copy of the source, which leaves this one whole to build from.
    const std::optional<ReportDoc> shown = source.loader ? std::nullopt : std::optional(source.build(ctx.language));
    return printSheetFrame(container, ctx, sheet, body,
        { .title = tr2(ctx, u"Print or send"_s, u"প্রিন্ট বা পাঠান"_s),
            .subtitle = shown && !sheet ? busyNote(*shown) : QString(),
            .goKey = u"rp-print"_s,
            .windowKey = u"report-sheet-window"_s });
}

} // namespace

QCoro::Task<> openReportSheet(ProviderContainer &container, QWidget *context, ReportSource source, bool send)
{
    // The builder owns a copy of the source, as it may run after this function's argument has been
    // used elsewhere. Each call makes a new ReportSheet with fresh choices, and the language comes
    // from the widget it is built at.
    const PanelBuilder build = [&container, source, send](QWidget *at, bool sheet) {
        return reportSheetWindow(container, Ctx::of(at), sheet, source, send);
    };
    co_await showDeskPanel(context, build, printSheetWidth, { .height = printSheetHeight, .tall = true });
}

#include "report_sheet.h"

#include "report_pages.h"
#include "report_paper_view.h"
#include "report_sheet_files.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/platform/platform_provider.h"
#include "core/platform/share.h"
#include "core/print/paper_print.h"
#include "core/print/report_file.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/fitted_paper.h"
#include "core/widgets/print_sheet/paper_tile.h"
#include "core/widgets/print_sheet/printer_box.h"
#include "core/widgets/print_sheet/sheet_jobs.h"
#include "core/widgets/print_sheet/sheet_parts.h"
#include "core/widgets/toast.h"
#include "features/bills/bill_hotel.h"
#include "features/bills/bill_paper_state.h"
#include "features/bills/bill_state.h"
#include "features/bills/bill_words.h"
#include "features/frontdesk/frontdesk_widgets/desk_foot.h"
#include "features/frontdesk/frontdesk_widgets/desk_frame.h"
#include "features/frontdesk/frontdesk_widgets/go_button.h"
#include "features/frontdesk/frontdesk_widgets/print_sheet_frame.h"
#include "features/frontdesk/frontdesk_widgets/show_desk_panel.h"
#include "features/setup/setup_widgets/field_box.h"
#include "features/setup/setup_widgets/small_controls.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr int sidesHeight = 44;
constexpr int sectionGap = 14;
constexpr int sidePadding = 20;
constexpr int loaderSize = 64;
constexpr int leftShare = 9;
constexpr int rightShare = 12;
constexpr int fewestCopies = 1;
constexpr int mostCopies = 5;

struct PaperChip {
    QString code;
    QSizeF centimetres;
};

const QList<PaperChip> &paperChips()
{
    static const QList<PaperChip> chips { { u"a4"_s, { 21, 29.7 } }, { u"a5"_s, { 14.8, 21 } },
        { u"letter"_s, { 21.6, 27.9 } } };
    return chips;
}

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

QString languageCode(Language language) { return language == Language::Bn ? u"bn"_s : u"en"_s; }

QString busyNote(const ReportDoc &doc) { return doc.title + u" · "_s + doc.subtitle; }

class ReportSheet final : public QWidget {
public:
    ReportSheet(ProviderContainer &container, ReportSource source, bool send);

    void enter();
    void print();
    void setFoot(QStackedLayout *feet, GoButton *go);

private:
    void requestDraw();
    void draw();
    void drawLoading(const Ctx &ctx);
    QWidget *printSide(const Ctx &ctx);
    QWidget *sendSide(const Ctx &ctx);
    QWidget *preview(const Ctx &ctx);
    QWidget *paperTiles(const Ctx &ctx);
    QWidget *choiceRow(const Ctx &ctx);
    QWidget *languageRow(const Ctx &ctx);
    QWidget *fileRow(const Ctx &ctx, const FileKind &kind);
    QWidget *scrolled(QWidget *inside);
    void choose(const std::function<void()> &change);
    QCoro::Task<> fetch();
    void keep(const QString &kind, bool share);
    const ReportDoc &doc();
    ReportPrint facts();
    std::shared_ptr<ReportLog> log() const { return source && source->log ? source->log : opened.log; }
    QString paperWords(const Ctx &ctx) const { return paperName(ctx, paper); }

    ProviderContainer &container;
    const ReportSource opened;
    std::optional<ReportSource> source;
    std::optional<QString> loadError;
    bool send;
    QString paper = u"a4"_s;
    bool landscape;
    int copies = fewestCopies;
    std::optional<Language> language;
    const QDateTime printTime = QDateTime::currentDateTime();
    std::map<Language, ReportDoc> docs;
    std::optional<BillHotel> hotel;
    QString printedBy;

    SheetJobs *jobs;
    Segmented *sides = nullptr;
    QVBoxLayout *layout;
    QWidget *content = nullptr;
    QStackedLayout *feet = nullptr;
    GoButton *go = nullptr;
    bool drawPending = false;
};

ReportSheet::ReportSheet(ProviderContainer &container, ReportSource source, bool send)
    : container(container)
    , opened(std::move(source))
    , send(send)
    , landscape(opened.landscape)
    , jobs(new SheetJobs(this))
    , layout(new QVBoxLayout(this))
{
    setObjectName(u"report-sheet"_s);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(jobs, &SheetJobs::busyChanged, this, [this](bool) { requestDraw(); });
    container.watch(billHotelProvider, this, [this](const std::optional<BillHotel> &facts) {
        hotel = facts;
        requestDraw();
    });
    container.watch(myNameProvider, this, [this](const QString &name) {
        printedBy = name;
        requestDraw();
    });
    if (opened.loader)
        fetch();
    else
        this->source = opened;
    requestDraw();
}

QCoro::Task<> ReportSheet::fetch()
{
    const Alive alive(this);
    loadError.reset();
    requestDraw();
    std::optional<QString> failure;
    try {
        ReportSource loaded = co_await opened.loader();
        if (!alive)
            co_return;
        source = std::move(loaded);
        landscape = source->landscape;
        docs.clear();
    } catch (const std::exception &error) {
        if (!alive)
            co_return;
        loadError = errorText(Ctx::of(this), error);
    }
    requestDraw();
}

void ReportSheet::setFoot(QStackedLayout *footStack, GoButton *button)
{
    feet = footStack;
    go = button;
    requestDraw();
}

const ReportDoc &ReportSheet::doc()
{
    const Language in = language.value_or(Language::En);
    auto built = docs.find(in);
    if (built == docs.end())
        built = docs.emplace(in, source->build(in)).first;
    return built->second;
}

ReportPrint ReportSheet::facts()
{
    return { doc(), &*hotel, printedBy, printTime, paper, landscape };
}

void ReportSheet::requestDraw()
{
    if (drawPending)
        return;
    drawPending = true;
    QTimer::singleShot(0, this, [this] {
        drawPending = false;
        draw();
    });
}

QWidget *ReportSheet::scrolled(QWidget *inside)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(inside);
    inside->setAutoFillBackground(false);
    return area;
}

void ReportSheet::drawLoading(const Ctx &ctx)
{
    content = new QWidget;
    auto *centred = new QVBoxLayout(content);
    centred->addStretch();
    centred->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
    if (!source && opened.loaderTitle)
        centred->addWidget(new TextBlock(*opened.loaderTitle, { .size = 14 }, &TolloraColors::muted), 0, Qt::AlignCenter);
    centred->addStretch();
    Q_UNUSED(ctx);
}

void ReportSheet::draw()
{
    const Ctx &ctx = Ctx::of(this);
    if (!language)
        language = ctx.language;
    if (sides) {
        sides->hide();
        sides->setParent(this);
    }
    delete content;
    content = nullptr;
    if (feet)
        feet->setCurrentIndex(send ? 1 : 0);
    const bool ready = source && hotel;
    if (go) {
        go->setLabel(tr2(ctx, u"Print · "_s, u"প্রিন্ট · "_s) + paperWords(ctx));
        go->setBusy(jobs->busy());
        go->setVisible(!send && ready);
    }
    if (loadError) {
        content = new ErrorBox(*loadError, [this] { fetch(); });
        content->setObjectName(u"rp-error"_s);
        layout->addWidget(content);
        return;
    }
    if (!ready) {
        drawLoading(ctx);
        layout->addWidget(content);
        return;
    }
    if (!sides) {
        sides = new Segmented({ tr2(ctx, u"Print"_s, u"প্রিন্ট"_s), tr2(ctx, u"Send or keep"_s, u"পাঠান বা রাখুন"_s) },
            send ? 1 : 0, [this](int index) {
                send = index == 1;
                sides->setSelected(index);
                requestDraw();
            }, sidesHeight);
        sides->setObjectName(u"rp-sides"_s);
    }
    sides->show();
    QWidget *side = send ? sendSide(ctx) : printSide(ctx);
    QWidget *left = sheetColumn({ sides, side }, sectionGap + 4, { sidePadding, 16, sidePadding, 20 });
    if (ScreenSizeX::isPhone(ctx)) {
        QList<QWidget *> views { left };
        if (!send)
            views.append(preview(ctx));
        content = scrolled(sheetColumn(views, 0));
    } else {
        content = new QWidget;
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(scrolled(left), leftShare);
        auto *divider = new QFrame;
        divider->setFixedWidth(1);
        divider->setAutoFillBackground(true);
        QPalette line = divider->palette();
        line.setColor(QPalette::Window, ctx.colors.line);
        divider->setPalette(line);
        row->addWidget(divider);
        row->addWidget(scrolled(preview(ctx)), rightShare);
    }
    layout->addWidget(content);
}

QWidget *ReportSheet::printSide(const Ctx &ctx)
{
    return sheetColumn({ new SectionLabel(tr2(ctx, u"Paper"_s, u"কাগজ"_s), { 0, 0, 0, 0 }), paperTiles(ctx),
                           choiceRow(ctx), languageRow(ctx) },
        sectionGap);
}

QWidget *ReportSheet::paperTiles(const Ctx &ctx)
{
    QList<QWidget *> tiles;
    for (const PaperChip &chip : paperChips()) {
        const Paper::SheetSize size = reportSheetSize(chip.code, false);
        const QString line = L10nX::n(ctx, qRound(size.width)) + u" × "_s + L10nX::n(ctx, qRound(size.height))
            + tr2(ctx, u" mm"_s, u" মিমি"_s);
        auto *tile = new PaperTile(paperName(ctx, chip.code), line, chip.centimetres, paper == chip.code,
            [this, code = chip.code] { choose([this, &code] { paper = code; }); });
        tile->setObjectName(u"rp-paper-"_s + chip.code);
        tiles.append(tile);
    }
    return sheetWrap(tiles);
}

QWidget *ReportSheet::choiceRow(const Ctx &ctx)
{
    auto *turn = new ChoiceRow({ { false, tr2(ctx, u"Standing"_s, u"খাড়া"_s), u"crop_portrait"_s },
                                   { true, tr2(ctx, u"Lying"_s, u"শোয়ানো"_s), u"crop_landscape"_s } },
        landscape, [this](const QVariant &value) { choose([this, &value] { landscape = value.toBool(); }); });
    turn->setObjectName(u"rp-turn"_s);
    const QString copiesLabel = tr2(ctx, u"Copies"_s, u"কপি"_s);
    auto *copiesBox = new NumberStepper(copies, fewestCopies, mostCopies,
        [this](int value) { choose([this, value] { copies = value; }); }, copiesLabel);
    copiesBox->setObjectName(u"rp-copies"_s);
    return sheetWrap({ new FieldBox(tr2(ctx, u"Standing or lying"_s, u"খাড়া বা শোয়ানো"_s), turn),
                         new FieldBox(copiesLabel, copiesBox) },
        18);
}

QWidget *ReportSheet::languageRow(const Ctx &ctx)
{
    auto *words = new ChoiceRow({ { u"en"_s, u"English"_s, {} }, { u"bn"_s, u"বাংলা"_s, {} } },
        languageCode(*language), [this](const QVariant &value) {
            choose([this, &value] { language = value.toString() == u"bn"_s ? Language::Bn : Language::En; });
        });
    words->setObjectName(u"rp-language"_s);
    return new FieldBox(tr2(ctx, u"Words in (this print only)"_s, u"ভাষা (শুধু এই প্রিন্টে)"_s), words);
}

QWidget *ReportSheet::preview(const Ctx &ctx)
{
    QString label = tr2(ctx, u"As it prints"_s, u"প্রিন্টে যেমন"_s) + u" · "_s + paperWords(ctx);
    if (landscape)
        label += u" · "_s + tr2(ctx, u"Lying"_s, u"শোয়ানো"_s);
    auto *box = new SheetTint(&TolloraColors::fill);
    box->setObjectName(u"rp-preview"_s);
    auto *inside = new QVBoxLayout(box);
    inside->setContentsMargins(16, 16, 16, 16);
    const Paper::SheetSize size = reportSheetSize(paper, landscape);
    const ReportPaperView view { doc(), *hotel, printedBy, printTime, size };
    inside->addWidget(new FittedPaper(view.box(), size.widthPx()));
    auto *labelView = new SectionLabel(label.toUpper(), { 0, 0, 0, 0 });
    labelView->setObjectName(u"rp-preview-label"_s);
    return sheetColumn({ labelView, box }, 10, { sidePadding, 16, sidePadding, 20 });
}

QWidget *ReportSheet::sendSide(const Ctx &ctx)
{
    QList<QWidget *> rows;
    for (const FileKind &kind : fileKinds())
        rows.append(fileRow(ctx, kind));
    return sheetColumn(rows, sectionGap);
}

QWidget *ReportSheet::fileRow(const Ctx &ctx, const FileKind &kind)
{
    auto *share = new SmallButton(tr2(ctx, u"Share"_s, u"শেয়ার"_s), [this, code = kind.kind] { keep(code, true); },
        u"share"_s);
    share->setObjectName(u"rp-share-"_s + kind.kind);
    auto *save = new SmallButton(tr2(ctx, u"Save"_s, u"রাখুন"_s), [this, code = kind.kind] { keep(code, false); },
        u"download"_s);
    save->setObjectName(u"rp-save-"_s + kind.kind);
    auto *row = new PrinterBox(kind.look, tr2(ctx, kind.en, kind.bn),
        tr2(ctx, kind.hintEn, kind.hintBn), { share, save });
    row->setObjectName(u"rp-file-"_s + kind.kind);
    return row;
}

void ReportSheet::choose(const std::function<void()> &change)
{
    change();
    requestDraw();
}

void ReportSheet::enter()
{
    if (!send)
        print();
}

void ReportSheet::print()
{
    if (!source || !hotel || jobs->busy())
        return;
    const Ctx ctx = Ctx::of(this);
    const ReportPrint print = facts();
    jobs->run(tr2(ctx, u"Sending to the printer"_s, u"প্রিন্টারে পাঠানো হচ্ছে"_s), busyNote(print.doc),
        [sheet = QPointer(this), &container = container, print, hotel = *hotel, copies = copies, log = log(),
            ctx]() -> QCoro::Task<> {
            const ReportDoc &doc = print.doc;
            const Paper::SheetSize size = print.size();
            const QList<QByteArray> pages = reportPages(doc, size, print.time, hotel, print.printedBy);
            if (!co_await printPaperPages(container, pages, size, copies, reportFileName(doc, hotel.name, u"pdf"_s)))
                co_return;
            const QString sent = doc.title + tr2(ctx, u" sent to the printer"_s, u" প্রিন্টারে পাঠানো হলো"_s);
            try {
                if (log)
                    co_await log->printed(doc.key, print.paper, copies, doc.logSubject());
            } catch (const std::exception &error) {
                // The pages went out: say so, and that only the record of it failed.
                if (sheet)
                    Toast::show(sheet, sent + tr2(ctx, u". It could not be recorded: "_s, u"। তা লিখে রাখা গেল না: "_s)
                            + errorText(ctx, error), true);
                co_return;
            }
            if (sheet)
                Toast::show(sheet, sent);
        });
}

void ReportSheet::keep(const QString &kind, bool share)
{
    if (!source || !hotel)
        return;
    const Ctx ctx = Ctx::of(this);
    const ReportPrint print = facts();
    jobs->run(tr2(ctx, u"Preparing the bill"_s, u"বিল তৈরি হচ্ছে"_s), busyNote(print.doc),
        [sheet = QPointer(this), &container = container, print, hotel = *hotel, kind, share, log = log(),
            ctx]() -> QCoro::Task<> {
            ReportPrint from = print;
            from.hotel = &hotel;
            const ReportFile file = reportFile(from, kind);
            std::optional<QString> saved;
            if (share) {
                Share *sheetOfSystem = platformPlugin<Share>(container);
                if (!sheetOfSystem)
                    throw std::runtime_error("This computer has no share sheet.");
                const ShareResult result = co_await sheetOfSystem->shareFile(file.bytes, file.name, file.contentType);
                if (result.outcome == ShareOutcome::Failed)
                    throw std::runtime_error(result.error.toStdString());
                // A dismissed share sheet sent nothing: nothing to record.
                if (result.outcome == ShareOutcome::Cancelled)
                    co_return;
            } else {
                saved = co_await saveReportFile(container, file.bytes, file.name);
                if (!saved)
                    throw std::runtime_error("This computer has no save dialog.");
            }
            if (log)
                co_await log->exported(print.doc.key, kind, print.doc.logSubject());
            if (saved && sheet)
                Toast::show(sheet, tr2(ctx, u"Saved: "_s, u"রাখা হলো: "_s) + *saved);
        });
}

std::unique_ptr<QWidget> reportSheetWindow(
    ProviderContainer &container, const Ctx &ctx, bool sheet, const ReportSource &source, bool send)
{
    auto *body = new ReportSheet(container, source, send);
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
    const PanelBuilder build = [&container, source, send](QWidget *at, bool sheet) {
        return reportSheetWindow(container, Ctx::of(at), sheet, source, send);
    };
    co_await showDeskPanel(context, build, printSheetWidth, { .height = printSheetHeight, .tall = true });
}

/*
 * Builds the sheet that prints a saved bill, keeps it as a file or sends its link on WhatsApp, and
 * starts the job behind each button. One PrintChoice drives the controls, the preview and the file
 * name; a change to it comes through choose() or a size box, and both ask for a redraw. Printing,
 * keeping and sending first copy the bill, hotel, printer's name and choice into a BillPrint, so
 * later changes in the sheet don't reach a running job. The jobs are coroutines that hold the
 * sheet through a QPointer and check it before they show a result, because the sheet may have
 * closed meanwhile.
 */
#include "bill_print_sheet.h"

#include "bill_api.h"
#include "bill_file.h"
#include "bill_paper_state.h"
#include "bill_paper_view.h"
#include "bill_print_jobs.h"
#include "bill_roll.h"
#include "bill_state.h"
#include "bill_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/print/keep_file.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/whatsapp/mobile_number.h"
#include "core/whatsapp/open_whatsapp_chat.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/print_sheet_frame.h"
#include "core/widgets/desk/roll_printer_pick.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/fitted_paper.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/print_sheet/paper_tile.h"
#include "core/widgets/print_sheet/printer_box.h"
#include "core/widgets/print_sheet/sheet_jobs.h"
#include "core/widgets/print_sheet/sheet_parts.h"
#include "core/widgets/print_sheet/whatsapp_box.h"
#include "core/widgets/roll_preview.h"
#include "core/widgets/toast.h"
#include "print_sheet_body.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int sectionGap = 14;
constexpr int sidePadding = 20;
constexpr int sizeInputWidth = 140;
constexpr int sizeDigits = 3;
constexpr int messageLines = 7;
constexpr int loaderSize = 64;
constexpr int leftShare = 10;
constexpr int rightShare = 11;

// One paper tile. The code is what goes into PrintChoice::paper; the centimetres only give the
// tile its shape. The printed size comes from the choice itself, so the 12 × 18 of "custom" is not
// the size a custom bill gets.
struct PaperKind {
    QString code;
    QSizeF centimetres;
    QString en;
    QString bn;
};

// Built once, at the first call, and shared by reference afterwards. The order of the list is the
// order of the tiles.
const QList<PaperKind> &paperKinds()
{
    static const QList<PaperKind> kinds {
        { u"a5"_s, { 14.8, 21 }, u"Like the bill book"_s, u"বিল বইয়ের মতো"_s },
        { u"a4"_s, { 21, 29.7 }, u"Office printer"_s, u"অফিসের প্রিন্টার"_s },
        { u"letter"_s, { 21.6, 27.9 }, u"US letter size"_s, u"আমেরিকার লেটার মাপ"_s },
        { u"r80"_s, { 8, 24 }, u"80 mm thermal"_s, u"৮০ মিমি থার্মাল"_s },
        { u"r58"_s, { 5.8, 24 }, u"58 mm thermal"_s, u"৫৮ মিমি থার্মাল"_s },
        { u"custom"_s, { 12, 18 }, u"Width × height"_s, u"চওড়া × লম্বা"_s },
    };
    return kinds;
}

// Only English has a separate singular: 1 gives "1 copy" and 3 gives "3 copies", while the Bengali
// words stay the same after the number.
QString copiesWords(const Ctx &ctx, int copies)
{
    const QString count = L10nX::n(ctx, copies);
    return tr2(ctx, copies == 1 ? u"1 copy"_s : count + u" copies"_s, count + u" কপি"_s);
}

// The overrides build their widgets anew when called, while the members keep what has to outlast
// one draw: the choice, the links, the edit flags and the three inputs.
class BillPrintSheet final : public PrintSheetBody {
public:
    BillPrintSheet(ProviderContainer &container, Bill bill, bool send, bool inSheet);

    void print() override;

private:
    QWidget *waiting(const Ctx &ctx) override;
    QString paperWords(const Ctx &ctx) const override { return paperName(ctx, choice.paper); }
    QWidget *printSide(const Ctx &ctx) override;
    QWidget *sendSide(const Ctx &ctx) override;
    QWidget *preview(const Ctx &ctx) override;
    // Entries can be null: the message box is made when the send side is first built, and the size
    // boxes when custom paper is first chosen.
    QList<QWidget *> keptViews() const override { return { message, widthBox, heightBox }; }
    QWidget *paperTiles(const Ctx &ctx);
    QWidget *choiceRow(const Ctx &ctx);
    QWidget *printerBox(const Ctx &ctx);
    QWidget *fileRow(const Ctx &ctx, const QString &kind);
    void choose(const std::function<void(PrintChoice &)> &change);
    void fillMessage();
    // Dereferences the hotel, so it must be loaded before this is called; print(), keep() and
    // sendLink() return early without it.
    BillPrint facts() const { return { bill, *hotel, printedBy, choice }; }
    QString fileName(const QString &ext) const { return billSheetFileName(facts(), ext); }
    std::shared_ptr<BillApi> api() const { return container.read(billApiProvider); }

    void keep(const QString &kind, bool share);
    void sendLink();
    void stopLink(const ShareLink &shown);

    // The bill as it was when the sheet opened. It is not replaced while the sheet is open; only
    // its link is followed, through billLink.
    const Bill bill;
    const bool inSheet;
    PrintChoice choice;
    // The link made, sent or stopped in this sheet. It is held apart from billLink, which a new
    // read of the bill overwrites, and shownLink() chooses between the two.
    std::optional<ShareLink> link;
    std::optional<ShareLink> billLink;
    // True once the user typed in the message. From then on fillMessage() leaves the text alone,
    // and sendLink() sends the typed words instead of the ready ones.
    bool edited = false;
    // True only while fillMessage() writes the text, so that its own change is not taken for
    // typing.
    bool filling = false;

    SetupInput *message = nullptr;
    SetupInput *widthBox = nullptr;
    SetupInput *heightBox = nullptr;
};

BillPrintSheet::BillPrintSheet(ProviderContainer &container, Bill bill, bool send, bool inSheet)
    : PrintSheetBody(container, send, { u"print-sheet"_s, u"print-sides"_s, leftShare, rightShare })
    , bill(std::move(bill))
    , inSheet(inSheet)
{
    const AsyncValue<BillSettings> settings = container.read(billSettingsProvider);
    // Takes the member through this->, since the plain name means the constructor's parameter,
    // which was already moved from. Without settings at this moment the choice starts from the
    // defaults.
    choice = firstPrintChoice(settings.hasValue() ? std::optional(settings.value()) : std::nullopt, this->bill);
    // The new value is ignored on purpose of the signature alone: settings that arrive or change
    // later don't overwrite what the user has chosen in the sheet.
    container.watch(billSettingsProvider, this, [](const AsyncValue<BillSettings> &) { });
    // A bill without an id has nothing to watch. For the others each new read updates the link on
    // show; a read without a value clears billLink but leaves the link made in this sheet.
    if (this->bill.id)
        container.watch(billProvider(*this->bill.id), this, [this](const AsyncValue<Bill> &read) {
            billLink = read.hasValue() ? read.value().link : std::nullopt;
            requestDraw();
        });
}

QWidget *BillPrintSheet::waiting(const Ctx &)
{
    auto *centred = new QWidget;
    auto *column = new QVBoxLayout(centred);
    column->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
    return centred;
}

// Lays out the controls from the current choice. The size boxes appear only for custom paper, and
// the language choice gives way to a note on a roll, which prints in English.
QWidget *BillPrintSheet::printSide(const Ctx &ctx)
{
    QList<QWidget *> views { new SectionLabel(tr2(ctx, u"Paper"_s, u"কাগজ"_s), { 0, 0, 0, 0 }), paperTiles(ctx) };
    if (choice.paper == u"custom"_s) {
        // Takes the member pointer by reference so the first call can fill it. Later draws reuse
        // the same box, because each typed number causes a redraw and a new box would lose the
        // cursor in the middle of typing.
        const auto sizeInput = [this](SetupInput *&box, double value, const QString &key, bool isWidth) {
            if (!box) {
                box = new SetupInput({ .onChanged =
                                           [this, isWidth](const QString &typed) {
                                               bool ok = false;
                                               const double number = typed.toDouble(&ok);
                                               // Text that is no number, such as an emptied box,
                                               // keeps the last size, so the preview still has one
                                               // to draw with.
                                               if (!ok)
                                                   return;
                                               (isWidth ? choice.width : choice.height) = number;
                                               requestDraw();
                                           },
                    .inputFormatter = new DigitsFormatter(sizeDigits),
                    .key = key });
                // The value is written only when the box is made. Writing it at every draw would
                // replace the text under the user's fingers.
                box->setText(QString::number(value));
                box->setFixedWidth(sizeInputWidth);
            }
            // A box kept from an earlier draw may be hidden after other paper was chosen, so it is
            // shown again each time.
            box->show();
            return box;
        };
        views.append(sheetWrap({ new FieldBox(tr2(ctx, u"Width (mm)"_s, u"চওড়া (মিমি)"_s),
                                   sizeInput(widthBox, choice.width, u"paper-width"_s, true)),
            new FieldBox(tr2(ctx, u"Height (mm)"_s, u"লম্বা (মিমি)"_s),
                sizeInput(heightBox, choice.height, u"paper-height"_s, false)) }, 16));
    }
    views.append(choiceRow(ctx));
    if (choice.roll()) {
        // The note depends on the bill's own texts: rollFits() looks for letters outside ASCII,
        // and one such name or address is enough to advise A5 or A4.
        views.append(new InfoNote(rollFits(bill, *hotel)
                ? tr2(ctx, u"Rolls print in English letters: thermal printers have no Bengali letters or ₹ sign (“Rs.”)."_s,
                      u"রোলে ইংরেজি অক্ষরে প্রিন্ট হয়: থার্মাল প্রিন্টারে বাংলা অক্ষর বা ₹ চিহ্ন নেই (“Rs.”)।"_s)
                : tr2(ctx, u"Some words of this bill are in Bengali letters, which a roll can’t print. Print this one on A5 or A4."_s,
                      u"এই বিলের কিছু লেখা বাংলা অক্ষরে, রোলে সেটা প্রিন্ট হয় না। এটা A5 বা A4-এ প্রিন্ট করুন।"_s)));
    } else {
        auto *language = new ChoiceRow({ { u"en"_s, u"English"_s, {} }, { u"bn"_s, u"বাংলা"_s, {} } }, choice.language,
            [this](const QVariant &value) {
                // A new language also gives up a typed message: with edited false, the next fill
                // writes the ready message in that language.
                choose([&value](PrintChoice &c) { c.language = value.toString(); });
                edited = false;
            });
        language->setObjectName(u"print-language"_s);
        views.append(new FieldBox(tr2(ctx, u"Bill in (this print only)"_s, u"বিলের ভাষা (শুধু এই প্রিন্টে)"_s), language));
    }
    views.append(printerBox(ctx));
    return sheetColumn(views, sectionGap);
}

QWidget *BillPrintSheet::paperTiles(const Ctx &ctx)
{
    QList<QWidget *> tiles;
    for (const PaperKind &kind : paperKinds()) {
        auto *tile = new PaperTile(paperName(ctx, kind.code), tr2(ctx, kind.en, kind.bn), kind.centimetres,
            choice.paper == kind.code, [this, code = kind.code] {
                // Choosing a roll also turns off lying. The flag stays off afterwards, so going
                // from A4 lying to a roll and back gives A4 standing; copies, letters and language
                // are kept.
                choose([&code](PrintChoice &c) {
                    c.paper = code;
                    if (c.roll())
                        c.landscape = false;
                });
            });
        tile->setObjectName(u"paper-"_s + kind.code);
        tiles.append(tile);
    }
    return sheetWrap(tiles);
}

QWidget *BillPrintSheet::choiceRow(const Ctx &ctx)
{
    QList<QWidget *> fields;
    // Turning is offered for A5, A4 and letter. A custom sheet is turned by its own width and
    // height, and a roll has no lying form.
    if (!choice.roll() && choice.paper != u"custom"_s) {
        auto *turn = new ChoiceRow({ { false, tr2(ctx, u"Standing"_s, u"খাড়া"_s), u"crop_portrait"_s },
                                       { true, tr2(ctx, u"Lying"_s, u"শোয়ানো"_s), u"crop_landscape"_s } },
            choice.landscape, [this](const QVariant &value) { choose([&value](PrintChoice &c) { c.landscape = value.toBool(); }); });
        turn->setObjectName(u"print-turn"_s);
        fields.append(new FieldBox(tr2(ctx, u"Standing or lying"_s, u"খাড়া বা শোয়ানো"_s), turn));
    }
    // Only the 80 mm roll lets the user choose the letters on a line; on 58 mm they are fixed at
    // 32.
    if (choice.paper == u"r80"_s)
        fields.append(rollLettersField(ctx, choice.rollLetters, u"print-letters"_s,
            [this](int letters) { choose([letters](PrintChoice &c) { c.rollLetters = letters; }); }));
    const QString copiesLabel = tr2(ctx, u"Copies"_s, u"কপি"_s);
    // The stepper works within the limits of the bill settings, so one print can't ask for a
    // number of copies the settings wouldn't allow.
    auto *copies = new NumberStepper(int(choice.copies), int(BillSettings::fewestCopies), int(BillSettings::mostCopies),
        [this](int value) { choose([value](PrintChoice &c) { c.copies = value; }); }, copiesLabel);
    copies->setObjectName(u"print-copies"_s);
    fields.append(new FieldBox(copiesLabel, copies));
    return sheetWrap(fields, 18);
}

// Paper needs no printer chosen here, as the print window offers them, so its box has no pick
// action. A roll needs one, and its box opens pickRoll(). Both go by the same object name, so a
// lookup works for either.
QWidget *BillPrintSheet::printerBox(const Ctx &ctx)
{
    if (!choice.roll()) {
        auto *box = new PrinterBox(paperLook(),
            ScreenSizeX::isPhone(ctx) ? tr2(ctx, u"Printer near this phone"_s, u"এই ফোনের কাছের প্রিন্টার"_s)
                                      : tr2(ctx, u"Printer on this computer"_s, u"এই কম্পিউটারের প্রিন্টার"_s),
            tr2(ctx, u"Any printer on Wi-Fi or USB, or save as PDF, from the print window"_s,
                u"প্রিন্ট উইন্ডো থেকে Wi-Fi বা USB-র যেকোনো প্রিন্টার, বা PDF হিসেবে রাখুন"_s));
        box->setObjectName(u"printer-box"_s);
        return box;
    }
    QWidget *box = rollPrinterBox(ctx, rollPrinter, [this] { pickRoll(); });
    box->setObjectName(u"printer-box"_s);
    return box;
}

// Draws the bill from the current choice, with the same facts a print job gets, so a change of
// paper, letters or language shows here before anything is printed.
QWidget *BillPrintSheet::preview(const Ctx &ctx)
{
    QString label = tr2(ctx, u"The bill, as printed"_s, u"বিল, প্রিন্টে যেমন"_s) + u" · "_s + paperWords(ctx);
    if (choice.landscape && !choice.roll())
        label += u" · "_s + tr2(ctx, u"Lying"_s, u"শোয়ানো"_s);
    auto *box = new SheetTint(&TolloraColors::fill);
    box->setObjectName(u"print-preview"_s);
    auto *inside = new QVBoxLayout(box);
    inside->setContentsMargins(16, 16, 16, 16);
    if (choice.roll()) {
        const int letters = rollLettersOf(choice);
        // The preview uses only the lines of this roll and leaves its printer bytes. No print time
        // is passed, so the foot shows the moment of this draw.
        const BillRoll roll = billRoll(bill, *hotel, printedBy, letters);
        auto *paper = new RollPreview;
        paper->setRoll(std::make_shared<const RollLines>(RollLines { roll.lines, roll.boldLines, roll.bigLines }), letters);
        inside->addWidget(paper);
    } else {
        // The size already includes the turn or the custom width and height, and both the page and
        // the frame that fits it take their width from this one value.
        const Paper::SheetSize size = choice.size();
        const BillPaperView view { billDoc(bill, *hotel, choice.language, printedBy), size };
        inside->addWidget(new FittedPaper(view.build(), size.widthPx()));
    }
    auto *labelView = new SectionLabel(label.toUpper(), { 0, 0, 0, 0 });
    labelView->setObjectName(u"preview-label"_s);
    QWidget *head = labelView;
    if (choice.roll()) {
        // The roll's width stays as written: "mm" in capitals reads as another unit.
        auto *width = new SectionLabel(
            choice.paper == u"r58"_s ? u"32 · 58 mm"_s : QString::number(choice.rollLetters) + u" · 80 mm"_s, { 0, 0, 0, 0 });
        width->setObjectName(u"preview-roll-width"_s);
        head = sheetWrap({ labelView, width }, 12);
    }
    return sheetColumn({ head, box }, 10, { sidePadding, 16, sidePadding, 20 });
}

// Builds the WhatsApp box, the message and the two file rows. The message box is made once and
// reused, so typed text lives through redraws; everything else is made new.
QWidget *BillPrintSheet::sendSide(const Ctx &ctx)
{
    // Sending needs a saved bill that is not cancelled and no job running. This is worked out at
    // the draw, so it changes only with the next one. The link shown is the bill's own or a newer
    // one made here.
    QList<QWidget *> views { whatsAppBox(ctx,
        { .key = u"wa-box"_s,
            .mobile = bill.mobile,
            .detail = bill.guestName,
            .sendKey = u"wa-go"_s,
            .canSend = !busy() && bill.id && bill.status != u"cancelled"_s,
            .onSend = [this] { sendLink(); },
            .link = shownLink(billLink, link),
            .onStop = [this](const ShareLink &shown) { stopLink(shown); },
            .stopping = stopping }) };
    if (!message) {
        message = new SetupInput({ .hintText = tr2(ctx, u"The link goes in the message by itself."_s, u"লিংক মেসেজে নিজেই বসে যায়।"_s),
            .onChanged = [this](const QString &) {
                if (!filling)
                    edited = true;
            },
            .lineCount = messageLines,
            .key = u"print-message"_s });
    }
    // Runs at every draw, so an untouched message follows the chosen language.
    fillMessage();
    message->show();
    views.append(new FieldBox(tr2(ctx, u"Message with the bill"_s, u"বিলের সাথে মেসেজ"_s), message,
        tr2(ctx, u"The link goes in the message by itself."_s, u"লিংক মেসেজে নিজেই বসে যায়।"_s)));
    views.append(new SectionLabel(tr2(ctx, u"Or keep the file"_s, u"বা ফাইল রাখুন"_s), { 0, 4, 0, 0 }));
    views.append(fileRow(ctx, u"pdf"_s));
    views.append(fileRow(ctx, u"picture"_s));
    // Shows the name for the PDF only. It is worked out from the current choice at each draw, by
    // the same billSheetFileName() the print jobs declare.
    auto *name = new TextBlock(fileName(u"pdf"_s), { .size = 13 }, &TolloraColors::ink);
    name->setObjectName(u"print-file-name"_s);
    auto *nameBox = new SheetTint(&TolloraColors::fill);
    auto *nameLine = new QVBoxLayout(nameBox);
    nameLine->setContentsMargins(12, 10, 12, 10);
    nameLine->addWidget(name);
    views.append(new FieldBox(tr2(ctx, u"File name"_s, u"ফাইলের নাম"_s), nameBox));
    return sheetColumn(views, sectionGap);
}

void BillPrintSheet::fillMessage()
{
    // Typed words are left alone, and before the send side was first built there is no box to
    // fill.
    if (edited || !message)
        return;
    const QString text = billMessage(bill, hotel->name, choice.language);
    // Setting the same text again would move the cursor for nothing, and this method runs at every
    // draw.
    if (message->text() == text)
        return;
    // The box may report this change like typing. Without the flag the first fill would set
    // edited, and the message would no longer follow the language.
    filling = true;
    message->setText(text);
    filling = false;
}

// The kind is passed on unchanged to keep() and from there to billFile(), so it must be one of the
// two words that function knows, "pdf" or "picture".
QWidget *BillPrintSheet::fileRow(const Ctx &ctx, const QString &kind)
{
    const bool pdf = kind == u"pdf"_s;
    return new PrinterBox(pdf ? rollLook(u"picture_as_pdf"_s) : paperLook(u"image"_s),
        pdf ? tr2(ctx, u"PDF"_s, u"পিডিএফ"_s) : tr2(ctx, u"Picture"_s, u"ছবি"_s),
        pdf ? tr2(ctx, u"To print, keep or send"_s, u"প্রিন্ট, রাখা বা পাঠানোর জন্য"_s)
            : tr2(ctx, u"For WhatsApp and chats"_s, u"হোয়াটসঅ্যাপ আর চ্যাটের জন্য"_s),
        fileActions(ctx, kind, {}, [this, kind](bool share) { keep(kind, share); }));
}

// Applies a change at once and asks for a redraw. The change is called before this returns and is
// not stored, which is why callers may capture their values by reference.
void BillPrintSheet::choose(const std::function<void(PrintChoice &)> &change)
{
    change(choice);
    requestDraw();
}

void BillPrintSheet::print()
{
    // Without the hotel there is nothing to print with, and a second press during a running job
    // must not print the bill twice.
    if (!hotel || busy())
        return;
    const Ctx ctx = Ctx::of(this);
    const BillPrint print = facts();
    const QString detail = bill.number + u" · "_s + paperWords(ctx) + u" · "_s + copiesWords(ctx, choice.copies);
    // The job takes copies of the print, the chosen printer and the API pointer, since the sheet
    // may be gone when they are needed. Captures live in the lambda and not in the coroutine's
    // frame, so the runner has to keep the lambda until the coroutine ends.
    jobs->run(tr2(ctx, u"Sending to the printer"_s, u"প্রিন্টারে পাঠানো হচ্ছে"_s), detail,
        [sheet = QPointer(this), &container = container, print, printer = rollPrinter, api = api(), ctx]() -> QCoro::Task<> {
            // No co_await inside ?: here: GCC 12 miscompiles it (the heap breaks).
            std::optional<RollPrinter> use;
            // Only a roll needs a printer from here. For paper this stays empty and the print
            // dialog chooses.
            if (print.choice.roll())
                use = co_await rollPrinterFor(sheet.data(), printer);
            // A cancelled dialog ends the job quietly, with no record and no toast. A roll failure
            // is thrown and so also leaves before the record.
            if (!co_await printBill(container, print, use))
                co_return;
            // Comes only after the print went out. A failed record is returned as words rather
            // than thrown, because the paper is already printed and the toast must say both
            // things.
            const std::optional<QString> notRecorded = co_await recordPrint(api, print, ctx);
            if (!sheet)
                co_return;
            refreshBills(container, print.bill.id, print.bill.bookingId);
            // Named from the job's own copy: the choice in the sheet may have changed while the
            // printer was working.
            const QString paper = paperName(ctx, print.choice.paper);
            const QString printed = tr2(ctx, u"Printed "_s + print.bill.number + u" on "_s + paper,
                print.bill.number + u" প্রিন্ট হলো, "_s + paper);
            if (notRecorded)
                Toast::show(sheet, printed + tr2(ctx, u". It could not be noted on the bill: "_s, u"। বিলে তা লেখা গেল না: "_s)
                        + *notRecorded, true);
            else
                Toast::show(sheet, printed);
        });
}

void BillPrintSheet::keep(const QString &kind, bool share)
{
    if (!hotel)
        return;
    const Ctx ctx = Ctx::of(this);
    const BillPrint print = facts();
    const QString detail = bill.number + u" · "_s + (kind == u"pdf"_s ? tr2(ctx, u"PDF"_s, u"পিডিএফ"_s) : tr2(ctx, u"Picture"_s, u"ছবি"_s));
    jobs->run(tr2(ctx, u"Preparing the bill"_s, u"বিল তৈরি হচ্ছে"_s), detail,
        [sheet = QPointer(this), &container = container, print, kind, share, ctx]() -> QCoro::Task<> {
            // The whole file is made in memory first and then saved or shared, so a failure in
            // making it leaves nothing half written by this job.
            const BillFile file = co_await billFile(print, kind);
            const KeptFile kept = co_await keepFile(container, file.bytes, file.name, file.mimeType, share);
            // Without a path there is no place to name, so no toast is shown.
            if (kept.path && sheet)
                Toast::show(sheet, tr2(ctx, u"Saved: "_s, u"রাখা হলো: "_s) + *kept.path);
        });
}

void BillPrintSheet::sendLink()
{
    const std::shared_ptr<BillApi> bills = api();
    if (!hotel || !bill.id || !bills)
        return;
    const Ctx ctx = Ctx::of(this);
    const BillPrint print = facts();
    // Taken before the job starts, so typing during it changes nothing. An untouched message stays
    // empty here and is made later, once the link is known.
    const std::optional<QString> typed = edited && message ? std::optional(message->text()) : std::nullopt;
    jobs->run(tr2(ctx, u"Making the link"_s, u"লিংক তৈরি হচ্ছে"_s), bill.number + u" · "_s + mobileWords(bill.mobile),
        [sheet = QPointer(this), &container = container, print, typed, bills, ctx]() -> QCoro::Task<> {
            const Bill &bill = print.bill;
            // The link belongs to a PDF made now, with the choice of this sheet, and the file must
            // be ready before the service can make a link to it.
            const BillFile pdf = co_await billFile(print, u"pdf"_s);
            const ShareLink made = co_await bills->makeLink(*bill.id, pdf.bytes, bill.mobile);
            // Shown as soon as it exists, so the user still sees the link when WhatsApp doesn't
            // open.
            if (sheet) {
                sheet->link = made;
                sheet->requestDraw();
            }
            const QString language = print.choice.language;
            // Typed words get the link put into them; otherwise the ready message is built again,
            // this time with the link.
            const QString text = typed ? messageWithLink(*typed, language, made.url())
                                       : billMessage(bill, print.hotel.name, language, made.url());
            // When the chat doesn't open, the job ends before shared(), so the link is not
            // recorded as sent.
            if (!co_await openWhatsAppChat(container, bill.mobile, text)) {
                if (sheet)
                    Toast::show(sheet, TolloraWhatsApp::notOpened(ctx), true);
                co_return;
            }
            // The service is told first. If that fails, the lines below don't run and the sheet
            // doesn't show the link as sent.
            co_await bills->shared(*bill.id, bill.mobile, made.code());
            if (!sheet)
                co_return;
            sheet->link = sentLink(made, QDateTime::currentDateTime());
            sheet->requestDraw();
            refreshBills(container, bill.id, bill.bookingId);
            Toast::show(sheet, tr2(ctx, u"WhatsApp opened on "_s + bill.guestName + u"’s chat"_s,
                                   bill.guestName + u"-এর চ্যাটে WhatsApp খুলল"_s));
        });
}

void BillPrintSheet::stopLink(const ShareLink &shown)
{
    const std::shared_ptr<BillApi> bills = api();
    if (!bill.id || !bills)
        return;
    // Copies the bill and the code of the link on show, so the stop goes through and the bills are
    // refreshed even when the sheet has closed. Only storing the stopped link needs the sheet.
    stopLinkWith([sheet = QPointer(this), &container = container, bills, bill = bill, code = shown.code()]() -> QCoro::Task<> {
        const ShareLink stopped = co_await bills->stopLink(*bill.id, code);
        refreshBills(container, bill.id, bill.bookingId);
        if (sheet)
            sheet->link = stopped;
    });
}

// Makes the sheet's body and puts it in the shared frame, which gets the title, the guest with the
// total, and the names of its window and go button.
std::unique_ptr<QWidget> printSheetWindow(ProviderContainer &container, const Ctx &ctx, bool sheet, const Bill &bill, bool send)
{
    auto *body = new BillPrintSheet(container, bill, send, sheet);
    return printSheetFrame(container, ctx, sheet, body,
        { .title = tr2(ctx, u"Print or send · "_s, u"প্রিন্ট বা পাঠান · "_s) + wholeBillNumber(bill.number),
            .subtitle = bill.guestName + u" · "_s + L10nX::money(ctx, bill.total),
            .goKey = u"print-go"_s,
            .windowKey = u"print-sheet-window"_s });
}

} // namespace

QCoro::Task<> openPrintSheet(ProviderContainer &container, QWidget *context, Bill bill, bool send)
{
    // The builder carries its own copy of the bill but only a reference to the container, which
    // must outlive the panel. The Ctx comes from the widget the panel hands over, not from
    // `context`.
    const PanelBuilder build = [&container, bill, send](QWidget *at, bool sheet) {
        return printSheetWindow(container, Ctx::of(at), sheet, bill, send);
    };
    co_await showDeskPanel(context, build, printSheetWidth, { .height = printSheetHeight, .tall = true });
}

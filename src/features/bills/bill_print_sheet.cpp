#include "bill_print_sheet.h"

#include "bill_api.h"
#include "bill_file.h"
#include "bill_paper_state.h"
#include "bill_paper_view.h"
#include "bill_print_jobs.h"
#include "bill_roll.h"
#include "roll_pick.h"
#include "bill_state.h"
#include "bill_words.h"
#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/platform/platform_provider.h"
#include "core/platform/share.h"
#include "core/print/report_file.h"
#include "core/settings/prefs.h"
#include "core/share_link/link_status_line.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/whatsapp/mobile_number.h"
#include "core/whatsapp/open_whatsapp_chat.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/whatsapp/whatsapp_icon.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/fitted_paper.h"
#include "core/widgets/print_sheet/paper_tile.h"
#include "core/widgets/print_sheet/printer_box.h"
#include "core/widgets/print_sheet/sheet_parts.h"
#include "core/widgets/print_sheet/sheet_jobs.h"
#include "core/widgets/roll_preview.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/frontdesk/frontdesk_widgets/desk_foot.h"
#include "features/frontdesk/frontdesk_widgets/desk_frame.h"
#include "features/frontdesk/frontdesk_widgets/go_button.h"
#include "features/frontdesk/frontdesk_widgets/print_sheet_frame.h"
#include "features/frontdesk/frontdesk_widgets/show_desk_panel.h"
#include "features/help/help_alert_dialog.h"
#include "features/help/show_help_dialog.h"
#include "features/setup/input_formatters.h"
#include "features/setup/setup_widgets/field_box.h"
#include "features/setup/setup_widgets/notes.h"
#include "features/setup/setup_widgets/setup_input.h"
#include "features/setup/setup_widgets/small_controls.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int sidesHeight = 44;
constexpr int sectionGap = 14;
constexpr int sidePadding = 20;
constexpr int sizeInputWidth = 140;
constexpr int sizeDigits = 3;
constexpr int messageLines = 7;
constexpr int loaderSize = 64;
constexpr int leftShare = 10;
constexpr int rightShare = 11;
constexpr QRgb whatsAppGreen = 0xFF1FAF55;

struct PaperKind {
    QString code;
    QSizeF centimetres;
    QString en;
    QString bn;
};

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

QString copiesWords(const Ctx &ctx, int copies)
{
    const QString count = L10nX::n(ctx, copies);
    return tr2(ctx, copies == 1 ? u"1 copy"_s : count + u" copies"_s, count + u" কপি"_s);
}

// The full-width green button of the WhatsApp box.
class WhatsAppButton final : public PaintedControl {
public:
    WhatsAppButton(const QString &label, bool enabled, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , label(label)
    {
        setTap(std::move(onTap));
        setEnabled(enabled);
        setMinimumHeight(44);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return { 200, 46 }; }

protected:
    QString spokenName() const override { return label; }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 12, 12);
        painter.fillPath(shape, isEnabled() ? QColor::fromRgba(whatsAppGreen) : colors().disabled);
        const TextLook look { .size = 15, .weight = QFont::DemiBold };
        const qreal textWidth = look.width(label);
        const QRectF icon(width() / 2.0 - textWidth / 2 - 28, 0, 22, height());
        Icon::paint(painter, icon, u"link"_s, Qt::white, 20);
        drawTextLine(painter, QRectF(icon.right() + 6, 0, textWidth + 4, height()), look, label, Qt::white);
        paintFeedback(painter, shape, QColor(255, 255, 255, 30));
    }

private:
    QString label;
};

class BillPrintSheet final : public QWidget {
public:
    BillPrintSheet(ProviderContainer &container, Bill bill, bool send, bool inSheet);

    // Enter on the "Print" side prints; elsewhere it does nothing.
    void enter();
    void print();
    void setFoot(QStackedLayout *feet, GoButton *go);

private:
    void requestDraw();
    void draw();
    QWidget *printSide(const Ctx &ctx);
    QWidget *sendSide(const Ctx &ctx);
    QWidget *preview(const Ctx &ctx);
    QWidget *paperTiles(const Ctx &ctx);
    QWidget *choiceRow(const Ctx &ctx);
    QWidget *printerBox(const Ctx &ctx);
    QWidget *whatsAppBox(const Ctx &ctx);
    QWidget *fileRow(const Ctx &ctx, const QString &kind);
    void choose(const std::function<void(PrintChoice &)> &change);
    void fillMessage();
    QString paperWords(const Ctx &ctx) const { return paperName(ctx, choice.paper); }
    BillPrint facts() const { return { bill, *hotel, printedBy, choice }; }
    QString fileName(const QString &ext) const { return billSheetFileName(facts(), ext); }
    std::shared_ptr<BillApi> api() const { return container.read(billApiProvider); }
    QScrollArea *scrolled(QScrollArea *&area, QWidget *content, int kept);

    QCoro::Task<> loadRollPrinter();
    QCoro::Task<std::optional<RollPrinter>> pickRoll();
    void keep(const QString &kind, bool share);
    void sendLink();
    QCoro::Task<> stopLink(ShareLink shown);

    ProviderContainer &container;
    const Bill bill;
    const bool inSheet;
    bool send;
    PrintChoice choice;
    std::optional<RollPrinter> rollPrinter;
    std::optional<ShareLink> link;
    std::optional<ShareLink> billLink;
    bool stopping = false;
    bool edited = false;
    bool filling = false;
    std::optional<BillHotel> hotel;
    QString printedBy;

    SheetJobs *jobs;
    Segmented *sides = nullptr;
    SetupInput *message = nullptr;
    SetupInput *widthBox = nullptr;
    SetupInput *heightBox = nullptr;
    QVBoxLayout *layout;
    QWidget *content = nullptr;
    QScrollArea *leftArea = nullptr;
    QScrollArea *rightArea = nullptr;
    QStackedLayout *feet = nullptr;
    GoButton *go = nullptr;
    bool drawPending = false;
};

BillPrintSheet::BillPrintSheet(ProviderContainer &container, Bill bill, bool send, bool inSheet)
    : container(container)
    , bill(std::move(bill))
    , inSheet(inSheet)
    , send(send)
    , jobs(new SheetJobs(this))
    , layout(new QVBoxLayout(this))
{
    setObjectName(u"print-sheet"_s);
    layout->setContentsMargins(0, 0, 0, 0);
    const AsyncValue<BillSettings> settings = container.read(billSettingsProvider);
    choice = firstPrintChoice(settings.hasValue() ? std::optional(settings.value()) : std::nullopt, this->bill);
    connect(jobs, &SheetJobs::busyChanged, this, [this](bool) { requestDraw(); });
    container.watch(billSettingsProvider, this, [](const AsyncValue<BillSettings> &) { });
    container.watch(billHotelProvider, this, [this](const std::optional<BillHotel> &facts) {
        hotel = facts;
        requestDraw();
    });
    container.watch(myNameProvider, this, [this](const QString &name) {
        printedBy = name;
        requestDraw();
    });
    if (this->bill.id)
        container.watch(billProvider(*this->bill.id), this, [this](const AsyncValue<Bill> &read) {
            billLink = read.hasValue() ? read.value().link : std::nullopt;
            requestDraw();
        });
    loadRollPrinter();
    // Drawn once the frame stands in its window, so the controls read the window's language.
    requestDraw();
}

void BillPrintSheet::setFoot(QStackedLayout *footStack, GoButton *button)
{
    feet = footStack;
    go = button;
    requestDraw();
}

QCoro::Task<> BillPrintSheet::loadRollPrinter()
{
    const std::shared_ptr<Prefs> prefs = container.read(sharedPrefsProvider);
    if (prefs)
        rollPrinter = RollPrinter::load(*prefs);
    requestDraw();
    co_return;
}

void BillPrintSheet::requestDraw()
{
    if (drawPending)
        return;
    drawPending = true;
    QTimer::singleShot(0, this, [this] {
        drawPending = false;
        draw();
    });
}

QScrollArea *BillPrintSheet::scrolled(QScrollArea *&area, QWidget *inside, int kept)
{
    area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(inside);
    inside->setAutoFillBackground(false);
    // Where the user had scrolled to, once the new content has its height.
    QTimer::singleShot(0, area, [area, kept] { area->verticalScrollBar()->setValue(kept); });
    return area;
}

void BillPrintSheet::draw()
{
    const Ctx &ctx = Ctx::of(this);
    for (QWidget *held : { static_cast<QWidget *>(sides), static_cast<QWidget *>(message),
             static_cast<QWidget *>(widthBox), static_cast<QWidget *>(heightBox) })
        if (held) {
            held->hide();
            held->setParent(this);
        }
    const int leftKept = leftArea ? leftArea->verticalScrollBar()->value() : 0;
    const int rightKept = rightArea ? rightArea->verticalScrollBar()->value() : 0;
    leftArea = rightArea = nullptr;
    delete content;
    content = nullptr;
    if (feet)
        feet->setCurrentIndex(send ? 1 : 0);
    if (go) {
        go->setLabel(tr2(ctx, u"Print · "_s, u"প্রিন্ট · "_s) + paperWords(ctx));
        go->setBusy(jobs->busy());
        go->setVisible(!send);
    }
    if (!hotel) {
        content = new QWidget;
        auto *centred = new QVBoxLayout(content);
        centred->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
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
        sides->setObjectName(u"print-sides"_s);
    }
    sides->show();
    QWidget *side = send ? sendSide(ctx) : printSide(ctx);
    QWidget *left = sheetColumn({ sides, side }, sectionGap + 4, { sidePadding, 16, sidePadding, 20 });
    if (ScreenSizeX::isPhone(ctx)) {
        QList<QWidget *> views { left };
        if (!send)
            views.append(preview(ctx));
        content = scrolled(leftArea, sheetColumn(views, 0), leftKept);
    } else {
        content = new QWidget;
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(scrolled(leftArea, left, leftKept), leftShare);
        auto *divider = new QFrame;
        divider->setFixedWidth(1);
        divider->setAutoFillBackground(true);
        QPalette line = divider->palette();
        line.setColor(QPalette::Window, ctx.colors.line);
        divider->setPalette(line);
        row->addWidget(divider);
        row->addWidget(scrolled(rightArea, preview(ctx), rightKept), rightShare);
    }
    layout->addWidget(content);
}

QWidget *BillPrintSheet::printSide(const Ctx &ctx)
{
    QList<QWidget *> views { new SectionLabel(tr2(ctx, u"Paper"_s, u"কাগজ"_s), { 0, 0, 0, 0 }), paperTiles(ctx) };
    if (choice.paper == u"custom"_s) {
        const auto sizeInput = [this](SetupInput *&box, double value, const QString &key, bool isWidth) {
            if (!box) {
                box = new SetupInput({ .onChanged =
                                           [this, isWidth](const QString &typed) {
                                               bool ok = false;
                                               const double number = typed.toDouble(&ok);
                                               if (!ok)
                                                   return;
                                               (isWidth ? choice.width : choice.height) = number;
                                               requestDraw();
                                           },
                    .inputFormatter = new DigitsFormatter(sizeDigits),
                    .key = key });
                box->setText(QString::number(value));
                box->setFixedWidth(sizeInputWidth);
            }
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
        views.append(new InfoNote(rollFits(bill, *hotel)
                ? tr2(ctx, u"Rolls print in English letters: thermal printers have no Bengali letters or ₹ sign (“Rs.”)."_s,
                      u"রোলে ইংরেজি অক্ষরে প্রিন্ট হয়: থার্মাল প্রিন্টারে বাংলা অক্ষর বা ₹ চিহ্ন নেই (“Rs.”)।"_s)
                : tr2(ctx, u"Some words of this bill are in Bengali letters, which a roll can’t print. Print this one on A5 or A4."_s,
                      u"এই বিলের কিছু লেখা বাংলা অক্ষরে, রোলে সেটা প্রিন্ট হয় না। এটা A5 বা A4-এ প্রিন্ট করুন।"_s)));
    } else {
        auto *language = new ChoiceRow({ { u"en"_s, u"English"_s, {} }, { u"bn"_s, u"বাংলা"_s, {} } }, choice.language,
            [this](const QVariant &value) {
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
    if (!choice.roll() && choice.paper != u"custom"_s) {
        auto *turn = new ChoiceRow({ { false, tr2(ctx, u"Standing"_s, u"খাড়া"_s), u"crop_portrait"_s },
                                       { true, tr2(ctx, u"Lying"_s, u"শোয়ানো"_s), u"crop_landscape"_s } },
            choice.landscape, [this](const QVariant &value) { choose([&value](PrintChoice &c) { c.landscape = value.toBool(); }); });
        turn->setObjectName(u"print-turn"_s);
        fields.append(new FieldBox(tr2(ctx, u"Standing or lying"_s, u"খাড়া বা শোয়ানো"_s), turn));
    }
    if (choice.paper == u"r80"_s) {
        auto *letters = new ChoiceRow({ { 48, L10nX::n(ctx, 48), {} }, { 42, L10nX::n(ctx, 42), {} } }, choice.rollLetters,
            [this](const QVariant &value) { choose([&value](PrintChoice &c) { c.rollLetters = value.toInt(); }); });
        letters->setObjectName(u"print-letters"_s);
        fields.append(new FieldBox(tr2(ctx, u"Letters a line"_s, u"লাইনে অক্ষর"_s), letters));
    }
    const QString copiesLabel = tr2(ctx, u"Copies"_s, u"কপি"_s);
    auto *copies = new NumberStepper(int(choice.copies), int(BillSettings::fewestCopies), int(BillSettings::mostCopies),
        [this](int value) { choose([value](PrintChoice &c) { c.copies = value; }); }, copiesLabel);
    copies->setObjectName(u"print-copies"_s);
    fields.append(new FieldBox(copiesLabel, copies));
    return sheetWrap(fields, 18);
}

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
    auto *change = new SmallButton(rollPrinter ? tr2(ctx, u"Change"_s, u"বদলান"_s) : tr2(ctx, u"Pick"_s, u"বাছুন"_s),
        [this] { pickRoll(); });
    change->setObjectName(u"roll-pick"_s);
    auto *box = new PrinterBox(rollLook(),
        rollPrinter ? tr2(ctx, u"Roll printer · "_s, u"রোল প্রিন্টার · "_s) + rollPrinter->name
                    : tr2(ctx, u"No roll printer picked yet"_s, u"এখনও রোল প্রিন্টার বাছা হয়নি"_s),
        tr2(ctx, u"USB, on this Reception PC"_s, u"USB, এই রিসেপশন পিসিতে"_s), { change });
    box->setObjectName(u"printer-box"_s);
    return box;
}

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
        const BillRoll roll = billRoll(bill, *hotel, printedBy, letters);
        auto *paper = new RollPreview;
        paper->setRoll(std::make_shared<const RollLines>(RollLines { roll.lines, roll.boldLines, roll.bigLines }), letters);
        inside->addWidget(paper);
    } else {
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

QWidget *BillPrintSheet::sendSide(const Ctx &ctx)
{
    QList<QWidget *> views { whatsAppBox(ctx) };
    if (!message) {
        message = new SetupInput({ .hintText = tr2(ctx, u"The link goes in the message by itself."_s, u"লিংক মেসেজে নিজেই বসে যায়।"_s),
            .onChanged = [this](const QString &) {
                if (!filling)
                    edited = true;
            },
            .lineCount = messageLines,
            .key = u"print-message"_s });
    }
    fillMessage();
    message->show();
    views.append(new FieldBox(tr2(ctx, u"Message with the bill"_s, u"বিলের সাথে মেসেজ"_s), message,
        tr2(ctx, u"The link goes in the message by itself."_s, u"লিংক মেসেজে নিজেই বসে যায়।"_s)));
    views.append(new SectionLabel(tr2(ctx, u"Or keep the file"_s, u"বা ফাইল রাখুন"_s), { 0, 4, 0, 0 }));
    views.append(fileRow(ctx, u"pdf"_s));
    views.append(fileRow(ctx, u"picture"_s));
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
    if (edited || !message)
        return;
    const QString text = billMessage(bill, hotel->name, choice.language);
    if (message->text() == text)
        return;
    filling = true;
    message->setText(text);
    filling = false;
}

QWidget *BillPrintSheet::whatsAppBox(const Ctx &ctx)
{
    auto *box = new SheetTint(&TolloraColors::greenSoft);
    box->setObjectName(u"wa-box"_s);
    auto *inside = new QVBoxLayout(box);
    inside->setContentsMargins(14, 14, 14, 14);
    inside->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->addWidget(new WhatsAppIcon(22, false));
    const QString to = mobileWords(bill.mobile);
    head->addWidget(new TextBlock(tr2(ctx, u"Send on WhatsApp to "_s + to, to + u"-এ হোয়াটসঅ্যাপে পাঠান"_s),
                        { .size = 15, .weight = QFont::Bold }, &TolloraColors::ink), 1);
    inside->addLayout(head);
    inside->addWidget(new TextBlock(bill.guestName, { .size = 13 }, &TolloraColors::muted));
    const bool can = !jobs->busy() && bill.id && bill.status != u"cancelled"_s;
    auto *goSend = new WhatsAppButton(tr2(ctx, u"Send the link on WhatsApp"_s, u"WhatsApp-এ লিংক পাঠান"_s), can,
        [this] { sendLink(); });
    goSend->setObjectName(u"wa-go"_s);
    inside->addWidget(goSend);
    inside->addWidget(new TextBlock(ScreenSizeX::isPhone(ctx)
            ? tr2(ctx, u"WhatsApp opens on this chat with the message and the link typed. Tap send."_s,
                  u"WhatsApp এই চ্যাটে খোলে, মেসেজ আর লিংক লেখা থাকে। পাঠান চাপুন।"_s)
            : tr2(ctx, u"WhatsApp opens on this chat with the message and the link typed. Press Enter. The same in the web app and on phones."_s,
                  u"WhatsApp এই চ্যাটে খোলে, মেসেজ আর লিংক লেখা থাকে। Enter চাপুন। ওয়েব আর ফোনেও একই।"_s),
        { .size = 12 }, &TolloraColors::muted));
    if (const std::optional<ShareLink> shown = shownLink(billLink, link))
        inside->addWidget(new LinkStatusLine(*shown, [this, code = *shown] { stopLink(code); }, stopping));
    return box;
}

QWidget *BillPrintSheet::fileRow(const Ctx &ctx, const QString &kind)
{
    const bool pdf = kind == u"pdf"_s;
    auto *share = new SmallButton(tr2(ctx, u"Share"_s, u"শেয়ার"_s), [this, kind] { keep(kind, true); }, u"share"_s);
    share->setObjectName(u"share-"_s + kind);
    auto *save = new SmallButton(tr2(ctx, u"Save"_s, u"রাখুন"_s), [this, kind] { keep(kind, false); }, u"download"_s);
    save->setObjectName(u"save-"_s + kind);
    return new PrinterBox(pdf ? rollLook(u"picture_as_pdf"_s) : paperLook(u"image"_s),
        pdf ? tr2(ctx, u"PDF"_s, u"পিডিএফ"_s) : tr2(ctx, u"Picture"_s, u"ছবি"_s),
        pdf ? tr2(ctx, u"To print, keep or send"_s, u"প্রিন্ট, রাখা বা পাঠানোর জন্য"_s)
            : tr2(ctx, u"For WhatsApp and chats"_s, u"হোয়াটসঅ্যাপ আর চ্যাটের জন্য"_s),
        { share, save });
}

void BillPrintSheet::choose(const std::function<void(PrintChoice &)> &change)
{
    change(choice);
    requestDraw();
}

void BillPrintSheet::enter()
{
    if (!send)
        print();
}

void BillPrintSheet::print()
{
    if (!hotel || jobs->busy())
        return;
    const Ctx ctx = Ctx::of(this);
    const BillPrint print = facts();
    const QString detail = bill.number + u" · "_s + paperWords(ctx) + u" · "_s + copiesWords(ctx, choice.copies);
    jobs->run(tr2(ctx, u"Sending to the printer"_s, u"প্রিন্টারে পাঠানো হচ্ছে"_s), detail,
        [sheet = QPointer(this), &container = container, print, printer = rollPrinter, api = api(), ctx]() -> QCoro::Task<> {
            std::optional<RollPrinter> use = printer;
            if (print.choice.roll() && !use) {
                if (!sheet)
                    co_return;
                use = co_await sheet->pickRoll();
                if (!use)
                    co_return;
            }
            if (!co_await printBill(container, print, use))
                co_return;
            const std::optional<QString> notRecorded = co_await recordPrint(api, print, ctx);
            if (!sheet)
                co_return;
            refreshBills(container, print.bill.id, print.bill.bookingId);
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

QCoro::Task<std::optional<RollPrinter>> BillPrintSheet::pickRoll()
{
    const Alive alive(this);
    const std::optional<RollPrinter> printer = co_await pickRollPrinter(container, this, printSheetGuide);
    if (printer && alive) {
        rollPrinter = printer;
        requestDraw();
    }
    co_return printer;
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
            const BillFile file = billFile(print, kind);
            if (!share) {
                const std::optional<QString> path = co_await saveReportFile(container, file.bytes, file.name);
                if (path) {
                    if (sheet)
                        Toast::show(sheet, tr2(ctx, u"Saved: "_s, u"রাখা হলো: "_s) + *path);
                    co_return;
                }
            }
            Share *sheetOfSystem = platformPlugin<Share>(container);
            if (!sheetOfSystem)
                throw std::runtime_error("This computer has no share sheet.");
            const ShareResult result = co_await sheetOfSystem->shareFile(file.bytes, file.name, file.mimeType);
            if (result.outcome == ShareOutcome::Failed)
                throw std::runtime_error(result.error.toStdString());
        });
}

void BillPrintSheet::sendLink()
{
    const std::shared_ptr<BillApi> bills = api();
    if (!hotel || !bill.id || !bills)
        return;
    const Ctx ctx = Ctx::of(this);
    const BillPrint print = facts();
    const std::optional<QString> typed = edited && message ? std::optional(message->text()) : std::nullopt;
    jobs->run(tr2(ctx, u"Making the link"_s, u"লিংক তৈরি হচ্ছে"_s), bill.number + u" · "_s + mobileWords(bill.mobile),
        [sheet = QPointer(this), &container = container, print, typed, bills, ctx]() -> QCoro::Task<> {
            const Bill &bill = print.bill;
            const BillFile pdf = billFile(print, u"pdf"_s);
            const ShareLink made = co_await bills->makeLink(*bill.id, pdf.bytes, bill.mobile);
            if (sheet) {
                sheet->link = made;
                sheet->requestDraw();
            }
            const QString language = print.choice.language;
            const QString text = typed ? messageWithLink(*typed, language, made.url())
                                       : billMessage(bill, print.hotel.name, language, made.url());
            if (!co_await openWhatsAppChat(container, bill.mobile, text)) {
                if (sheet)
                    Toast::show(sheet, TolloraWhatsApp::notOpened(ctx), true);
                co_return;
            }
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

QCoro::Task<> BillPrintSheet::stopLink(ShareLink shown)
{
    const std::shared_ptr<BillApi> bills = api();
    if (!bill.id || !bills || stopping)
        co_return;
    const Alive alive(this);
    const Ctx ctx = Ctx::of(this);
    stopping = true;
    requestDraw();
    try {
        const ShareLink stopped = co_await bills->stopLink(*bill.id, shown.code());
        if (!alive)
            co_return;
        link = stopped;
        refreshBills(container, bill.id, bill.bookingId);
        Toast::show(this, tr2(ctx, u"The link is stopped. The guest’s page says so."_s, u"লিংক থামল। অতিথির পাতায় তা লেখা।"_s));
    } catch (const std::exception &error) {
        if (alive)
            Toast::show(this, errorText(ctx, error), true);
    }
    if (!alive)
        co_return;
    stopping = false;
    requestDraw();
}

std::unique_ptr<QWidget> printSheetWindow(ProviderContainer &container, const Ctx &ctx, bool sheet, const Bill &bill, bool send)
{
    auto *body = new BillPrintSheet(container, bill, send, sheet);
    return printSheetFrame(container, ctx, sheet, body,
        { .title = tr2(ctx, u"Print or send · "_s, u"প্রিন্ট বা পাঠান · "_s) + bill.number,
            .subtitle = bill.guestName + u" · "_s + L10nX::money(ctx, bill.total),
            .goKey = u"print-go"_s,
            .windowKey = u"print-sheet-window"_s });
}

} // namespace

QCoro::Task<> openPrintSheet(ProviderContainer &container, QWidget *context, Bill bill, bool send)
{
    const PanelBuilder build = [&container, bill, send](QWidget *at, bool sheet) {
        return printSheetWindow(container, Ctx::of(at), sheet, bill, send);
    };
    co_await showDeskPanel(context, build, printSheetWidth, { .height = printSheetHeight, .tall = true });
}

#include "ledger_field_figure.h"

#include "accounts_json.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "features/accounts/entry_dialog/ledger_field.h"
#include "features/accounts/entry_dialog/ledger_options.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int fieldFewLedgers = 5000;
constexpr int fieldManyLedgers = 20000;

// The texts of a receipt's party typed a letter at a time: a name, then a mobile.
const QStringList &keystrokes()
{
    static const QStringList texts { u"g"_s, u"gu"_s, u"gue"_s, u"gues"_s, u"guest"_s, u"guest "_s, u"guest 1"_s,
        u"guest 12"_s, u"9"_s, u"98"_s, u"980"_s, u"9800"_s, u"98000"_s, u"980001"_s };
    return texts;
}

struct FieldPass {
    explicit FieldPass(int count)
        : options(LedgerOptions::of(AccBooks::fromJson(manyLedgerBooksJson(count))))
    { }

    // Every keystroke of the texts, each the local matches and the first ten of them by name; the
    // time of one keystroke on average.
    double type()
    {
        QElapsedTimer clock;
        clock.start();
        qsizetype offered = 0;
        for (const QString &typed : keystrokes())
            offered += ledgerChoices(options->local(typed, LedgerKind::notCashBank), {}, LedgerKind::notCashBank,
                u"en"_s).size();
        const double ms = double(clock.nsecsElapsed()) / 1e6 / double(keystrokes().size());
        if (offered == 0)
            throw std::runtime_error("the ledger field offered nothing");
        return ms;
    }

    std::shared_ptr<const LedgerOptions> options;
};

// A ledger field on a desktop window: a letter typed, to its list of options painted.
struct FieldOnWindow {
    explicit FieldOnWindow(int count)
    {
        new CtxRoot(&window, Ctx { .width = 1280, .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(1280, 900);
        field = new LedgerField(
            container, AccBooks::fromJson(manyLedgerBooksJson(count)), std::nullopt, [](const AccLedger &) {},
            { .kind = LedgerKind::notCashBank, .key = u"bench"_s, .label = u"Ledger"_s }, &window);
        field->setGeometry(40, 40, 600, 48);
        window.show();
        // The list opens only for a field the keyboard is in.
        QApplication::setActiveWindow(&window);
        field->editor()->setFocus();
        QCoreApplication::processEvents();
        if (!field->editor()->hasFocus())
            throw std::runtime_error("the ledger field took no focus");
    }

    double type()
    {
        field->editor()->clear();
        QCoreApplication::processEvents();
        const QString letter = (turn++ % 2) ? u"g"_s : u"s"_s;
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, letter == u"g"_s ? Qt::Key_G : Qt::Key_S, Qt::NoModifier, letter);
        QCoreApplication::sendEvent(field->editor(), &press);
        // The next frame: what the key posted, then the window painted with the list on it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        window.render(&painter);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (field->shownOptions().isEmpty())
            throw std::runtime_error(("the ledger field showed no list for " + field->editor()->text()).toStdString());
        return ms;
    }

    ProviderContainer container;
    QWidget window;
    LedgerField *field = nullptr;
    QImage screen { 1280, 900, QImage::Format_ARGB32_Premultiplied };
    int turn = 0;
};

} // namespace

QList<FigureLine> measureLedgerField(const RunPlan &plan)
{
    FieldPass few(fieldFewLedgers);
    const FigureLine typed = summarise(
        u"accounts.ledgerfield.%1"_s.arg(fieldFewLedgers), u"ms"_s, repeat(plan, [&] { return few.type(); }));
    FieldPass many(fieldManyLedgers);
    const FigureLine typedMany = summarise(
        u"accounts.ledgerfield.%1"_s.arg(fieldManyLedgers), u"ms"_s, repeat(plan, [&] { return many.type(); }));
    FieldOnWindow shown(fieldFewLedgers);
    const FigureLine popup = summarise(u"accounts.ledgerfield.%1.popup"_s.arg(fieldFewLedgers), u"ms"_s,
        repeat(plan, [&] { return shown.type(); }));
    return { typed, typedMany, ratioOf(u"accounts.ledgerfield.ratio"_s, typedMany, typed), popup };
}

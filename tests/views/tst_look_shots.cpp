/*
 * Saves a sample page in both themes, both languages and two widths, then checks that Bengali text
 * finds real glyphs in the theme's fonts. samplePage() builds the page from small painted helpers
 * and stock controls. Its words and numbers are fixed at that moment from the Ctx passed in, while
 * the helpers read their colours at paint time from the context around them. So the language in
 * that Ctx must match the one given to showWithContext(), and the FakeClock must exist before the
 * page is built.
 */
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/relative_time.h"
#include "core/theme/board_tones.h"
#include "core/theme/ctx_root.h"
#include "core/theme/theme.h"
#include "core/widgets/coach_ring.h"
#include "core/widgets/count_up.h"
#include "core/widgets/pressable.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/toast.h"
#include "fake_clock.h"
#include "l10n/app_localizations.h"
#include "shoot.h"
#include "test_main.h"

#include <QGlyphRun>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextLayout>

// Lets a ShotSetup travel through addColumn() and QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(ShotSetup)

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A label that paints in a text style of the theme, its colour read from the context.
class StyledText final : public QLabel {
public:
    StyledText(const QString &text, TextRole role) : QLabel(text), role(role)
    {
        setWordWrap(true);
        // Only the font is taken here, so the light set serves for both themes; the colour waits
        // for paintEvent(), when the label sits in its context.
        setFont(textStyle(TolloraColors::light(), role).font);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const TextStyle style = textStyle(Ctx::of(this).colors, role);
        QPalette p = palette();
        // A style without a colour of its own falls back to the ink colour. The palette is set
        // before QLabel paints, since QLabel draws its text with WindowText.
        p.setColor(QPalette::WindowText, style.color.isValid() ? style.color : Ctx::of(this).colors.ink);
        setPalette(p);
        QLabel::paintEvent(event);
    }

private:
    TextRole role;
};

// A room-state chip in its board tone.
class ToneChip final : public QWidget {
public:
    explicit ToneChip(const QString &state) : state(state) { setFixedSize(80, 36); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const StateTone tone = BoardTones::of(Ctx::of(this).colors, state);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        // Half a pixel in on each side puts the one-pixel line inside the widget: a chip 80 wide
        // gets its outline centred on 0.5 and 79.5, which covers pixels 0 and 79.
        box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter.fillPath(box, tone.gradient ? QBrush(tone.gradient->toQt(rect())) : QBrush(tone.bg));
        painter.setPen(QPen(tone.border, 1));
        painter.drawPath(box);
        painter.setPen(tone.fg);
        painter.setFont(textStyle(Ctx::of(this).colors, TextRole::LabelLarge).font);
        painter.drawText(rect(), Qt::AlignCenter, state);
    }

private:
    QString state;
};

// A card on the page: surface, line and the soft card shadow of the set.
class Card final : public QWidget {
public:
    Card() { setContentsMargins(16, 14, 16, 14); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
        painter.fillPath(box, c.surface);
        painter.setPen(QPen(c.line, 1));
        painter.drawPath(box);
    }
};

// Puts the parts under each other in the given widget, which becomes their parent and is returned
// so that calls can be nested. The widget must not have a layout yet.
QWidget *lines(const QList<QWidget *> &parts, QWidget *into)
{
    auto *layout = new QVBoxLayout(into);
    layout->setSpacing(6);
    for (QWidget *part : parts)
        layout->addWidget(part);
    return into;
}

QWidget *row(const QList<QWidget *> &parts)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *part : parts)
        layout->addWidget(part);
    layout->addStretch();
    return box;
}

// The sample page: headings, body text with money, counts, dates and labels, stock controls,
// room tones and the motion views, each part rising at its place.
QWidget *samplePage(const Ctx &ctx)
{
    // The dates below count from this moment. With the clock at 15 December 2026, addSecs(-7200)
    // is two hours back and addDays(20) falls on 4 January 2027, in the next year.
    const QDateTime now = Clock::current().now();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 140);
    layout->setSpacing(14);
    // Goes up by one for each part added, so the nine parts get places 0 to 8 from top to bottom.
    int place = 0;
    const auto add = [&](QWidget *part) { layout->addWidget(new RiseIn(part, place++)); };

    add(new StyledText(tr2(ctx, u"Tonight at the desk"_s, u"আজ রাতে ডেস্কে"_s), TextRole::HeadlineLarge));
    add(new StyledText(tr2(ctx, u"Rooms, money and words"_s, u"রুম, টাকা আর কথা"_s), TextRole::TitleLarge));

    auto *money = lines({new StyledText(tr2(ctx, u"Collected today"_s, u"আজ আদায়"_s), TextRole::TitleMedium),
                         new StyledText(L10nX::money(ctx, 1234567) + u" · "_s + L10nX::money(ctx, 1500) + u" · "_s +
                                            L10nX::money(ctx, -250) + u" · "_s + L10nX::money(ctx, 99.999),
                                        TextRole::BodyLarge),
                         new StyledText(L10nX::n(ctx, 1234567) + u" · "_s + L10nX::rooms(ctx, 12) + u" · "_s +
                                            L10nX::clock(ctx, u"18:05"_s) + u" · "_s + L10nX::year(ctx, 2026),
                                        TextRole::BodyMedium),
                         new StyledText(dayLabel(ctx, now.addDays(-3)) + u" · "_s +
                                            relativeTime(ctx, now.addSecs(-7200)) + u" · "_s +
                                            BookingWordsX::sinceTime(ctx, now.addDays(1)) + u" · "_s +
                                            BookingWordsX::dayDate(ctx, now.addDays(20)),
                                        TextRole::BodyMedium),
                         new StyledText(L10nX::l(ctx).seSub(1250, L10nX::money(ctx, 48250)), TextRole::BodyMedium),
                         new StyledText(permLabel(ctx, u"frontdesk.check_in_out"_s) + u" · "_s +
                                            permLabel(ctx, u"accounts.setup"_s) + u" · "_s +
                                            roleLabel(ctx, u"Accountant"_s) + u" · "_s + paymentLabel(ctx, u"bank"_s),
                                        TextRole::BodySmall),
                         new StyledText(errorText(ctx, u"network"_s), TextRole::BodySmall)},
                        new Card);
    add(money);

    auto *input = new QLineEdit;
    input->setPlaceholderText(tr2(ctx, u"Guest's mobile"_s, u"অতিথির মোবাইল"_s));
    auto *filled = new QPushButton(tr2(ctx, u"Check in"_s, u"চেক-ইন"_s));
    filled->setProperty("look", u"filled"_s);
    auto *outlined = new QPushButton(tr2(ctx, u"Close"_s, u"বন্ধ"_s));
    auto *text = new QPushButton(tr2(ctx, u"See all"_s, u"সব দেখুন"_s));
    text->setProperty("look", u"text"_s);
    add(input);
    add(row({filled, outlined, text}));

    auto *chips = new QWidget;
    auto *grid = new QGridLayout(chips);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList states{u"free"_s, u"arriving"_s, u"staying"_s, u"leaving"_s, u"late"_s, u"clean"_s, u"repair"_s};
    // Four chips to a line: i = 4 opens row 1 at column 0, and the seventh chip (i = 6) lands in
    // row 1, column 2.
    for (int i = 0; i < states.size(); ++i)
        grid->addWidget(new ToneChip(states[i]), i / 4, i % 4);
    // Column 4 stays empty and takes the spare width, which keeps the chips together at the left.
    grid->setColumnStretch(4, 1);
    add(chips);

    add(row({new CountUp(1234, TextRole::HeadlineLarge), new CoachRing(new QPushButton(u"Ctrl+K"_s), 12)}));
    add(new Pressable(lines({new StyledText(tr2(ctx, u"Room 204 · Staying"_s, u"রুম ২০৪ · আছেন"_s),
                                            TextRole::TitleMedium)},
                            new Card),
                      [] {}));
    add(new Skeleton(18, std::nullopt, 9));
    layout->addStretch();
    return page;
}

} // namespace

class LookShotsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void samplePageInBothThemesLanguagesAndWidths_data()
    {
        QTest::addColumn<ShotSetup>("setup");
        for (bool dark : {false, true})
            for (Language language : {Language::En, Language::Bn})
                for (int width : {390, 1280}) {
                    const ShotSetup setup{.width = width, .height = 1000, .dark = dark, .language = language};
                    QTest::newRow(qPrintable(shotName(u"sample"_s, setup))) << setup;
                }
    }
    void samplePageInBothThemesLanguagesAndWidths()
    {
        QFETCH(ShotSetup, setup);
        FakeClock clock;
        // Only the language is set, for the words; light or dark reaches the page through
        // showWithContext().
        const Ctx ctx{.language = setup.language};
        // The page has no parent, so the pointer owns it. Declared after the clock, it is
        // destroyed before it.
        std::unique_ptr<QWidget> page(samplePage(ctx));
        showWithContext(page.get(), setup);
        // The dark pictures show the failure toast.
        if (setup.dark)
            Toast::show(page.get(), errorText(ctx, u"network"_s), true);
        else
            Toast::show(page.get(), tr2(ctx, u"Checked in · Room 204"_s, u"চেক-ইন হয়েছে · রুম ২০৪"_s));
        // Fake time moves on without real waiting, so the picture is taken at the same moment on
        // each run.
        clock.advance(600ms);
        const QImage image = picture(page.get());
        const TolloraColors &colors = Ctx::of(page.get()).colors;
        // Point (2, 2) lies in the page's 24-pixel margin, where only the page colour shows; a
        // page painted with the wrong theme fails here.
        QCOMPARE(image.pixelColor(2, 2), colors.page);
        QVERIFY(!saveShot(image, shotName(u"sample"_s, setup)).isEmpty());
    }

    void bengaliInTheThemesTextStylesIsShaped()
    {
        // Joined Bengali letters, Bengali digits, the rupee sign and Latin text together, so that
        // more than one font may be needed.
        const QString text = u"ক্ষমা · স্ত্রী · রুম পরিষ্কার হয়েছে · ₹১২,৩৪,৫৬৭ · Room 204"_s;
        for (TextRole role : {TextRole::HeadlineLarge, TextRole::BodyMedium, TextRole::BodySmall}) {
            QTextLayout layout(text, textStyle(TolloraColors::light(), role).font);
            // glyphRuns() returns glyphs only for lines that were laid out, so one line is made
            // first.
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            // Glyph index 0 is a font's mark for a missing character. Each run is checked, as one
            // text can be split over several fonts, and a failure names the family.
            for (const QGlyphRun &run : layout.glyphRuns())
                QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(run.rawFont().familyName()));
        }
        const ShotSetup setup{.width = 560, .language = Language::Bn, .pixelRatio = 2};
        StyledText label(text, TextRole::BodyLarge);
        label.setContentsMargins(12, 12, 12, 12);
        QVERIFY(!saveShot(shoot(&label, setup), shotName(u"bengali"_s, setup) + u"@2x"_s).isEmpty());
    }
};

TOLLORA_TEST_MAIN(LookShotsTest)
#include "tst_look_shots.moc"

/*
 * Checks the app's look from its colour sets up to the widgets that show them. A colour set is
 * blended by lerp, gives the board its tones through BoardTones, and becomes a palette, font and
 * style sheet through buildTheme, which applyTheme puts on a widget tree. CtxRoot holds language,
 * colours and width for the views below it; they find it with Ctx::of and hear of changes by
 * signal or event. Tests of the animated switch make a FakeClock before the root and move time by
 * hand.
 */
#include "core/theme/app_fonts.h"
#include "core/theme/board_tones.h"
#include "core/theme/ctx_root.h"
#include "core/theme/theme.h"
#include "core/theme/tollora_style.h"
#include "fake_clock.h"
#include "test_main.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Lets value<CtxChanges>() take the flags back out of the variants in which QSignalSpy keeps
// signal arguments.
Q_DECLARE_METATYPE(CtxChanges)

namespace {

const TolloraColors &light = TolloraColors::light();
const TolloraColors &dark = TolloraColors::dark();

// Walks the list of member pointers, so a colour added to colorFields() is compared with no change
// here. The two gradients are compared on their own. isDark and the shadow are not looked at, so
// tests check those separately.
bool sameColors(const TolloraColors &a, const TolloraColors &b)
{
    for (QColor TolloraColors::*field : TolloraColors::colorFields()) {
        if (a.*field != b.*field)
            return false;
    }
    return a.brandGradient == b.brandGradient && a.heroGradient == b.heroGradient;
}

} // namespace

class ColorsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setsHoldThePaletteValues()
    {
        QCOMPARE(TolloraColors::colorFields().size(), 43); // with isDark, two gradients and the shadow: 47
        // Values read as alpha, red, green, blue: dark.line has alpha 0x21, which makes it a thin
        // tint, while light.page is opaque.
        QCOMPARE(light.page.rgba(), 0xFFEEF4FDu);
        QCOMPARE(dark.line.rgba(), 0x2182B4FFu);
        QCOMPARE(light.barHover.rgba(), 0x0F005ED4u);
        QCOMPARE(dark.skyLine.rgba(), 0x7378D6FFu);
        QCOMPARE(light.heroGradient.stops, (QList<qreal>{0.0, 0.4, 0.75, 1.0}));
        QCOMPARE(dark.heroGradient.colors.last().rgba(), 0xFF021C55u);
        QCOMPARE(light.cardShadow.first().spread, -26.0);
        QCOMPARE(dark.cardShadow.first().color.rgba(), 0xB3000000u);
        QVERIFY(!light.isDark);
        QVERIFY(dark.isDark);
    }

    void lerpEndsAreTheSets()
    {
        QVERIFY(sameColors(light.lerp(dark, 0), light));
        QVERIFY(sameColors(light.lerp(dark, 1), dark));
        QVERIFY(!light.lerp(dark, 0).isDark);
        QVERIFY(light.lerp(dark, 1).isDark);
    }

    void lerpSwitchesBrightnessAndShadowAtTheMiddle()
    {
        // Brightness and shadow have no halfway value, so they jump. 0.4999 still gives the light
        // ones and 0.5 exactly already gives the dark ones.
        const TolloraColors before = light.lerp(dark, 0.4999);
        const TolloraColors middle = light.lerp(dark, 0.5);
        QVERIFY(!before.isDark);
        QCOMPARE(before.cardShadow.first().color, light.cardShadow.first().color);
        QVERIFY(middle.isDark);
        QCOMPARE(middle.cardShadow.first().color, dark.cardShadow.first().color);
    }

    void lerpBlendsEveryChannelAlphaIncluded()
    {
        // Each channel is a plain mean, not weighted by alpha. For line, alpha is (255 + 33) / 2 =
        // 144, red (220 + 130) / 2 = 175 and blue (245 + 255) / 2 = 250.
        const TolloraColors middle = light.lerp(dark, 0.5);
        // line: 0xFFDCE6F5 to 0x2182B4FF.
        QCOMPARE(middle.line.alpha(), qRound((0xFF + 0x21) / 2.0));
        QCOMPARE(middle.line.red(), qRound((0xDC + 0x82) / 2.0));
        QCOMPARE(middle.line.blue(), qRound((0xF5 + 0xFF) / 2.0));
        // Gradients blend at the stops of both: the hero band has 4 and 3 stops, 6 in all.
        QCOMPARE(middle.heroGradient.stops, (QList<qreal>{0.0, 0.4, 0.45, 0.75, 1.0}));
        // The ends 0 and 1 are shared by both gradients and appear once, which leaves five stops
        // in the blend.
        QCOMPARE(middle.heroGradient.colors.first(), QColor::fromRgba(qRgba(0x14, 0x84, 0xE7, 0xFF)));
        QCOMPARE(middle.brandGradient.begin, QPointF(-1, -1));
    }

    void boardTonesOfTheSixStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("isDark");
        QTest::addColumn<uint>("bg");
        QTest::addColumn<uint>("fg");
        QTest::addColumn<uint>("border");
        QTest::newRow("free light") << u"free"_s << false << 0xFFE7F7EFu << 0xFF08734Cu << 0xFFA4DCC2u;
        QTest::newRow("arriving dark") << u"arriving"_s << true << 0x1A1EA4FDu << 0xFF9AD4FFu << 0xBF5AB4FFu;
        // The border's alpha is zero, so staying draws no visible outline.
        QTest::newRow("staying light") << u"staying"_s << false << 0xFF0F80E8u << 0xFFFFFFFFu << 0x00000000u;
        QTest::newRow("leaving dark") << u"leaving"_s << true << 0x26FD8820u << 0xFFFFBA7Cu << 0x8CFD8820u;
        QTest::newRow("late light") << u"late"_s << false << 0xFFFDECECu << 0xFFB3261Eu << 0xFFE57F78u;
        QTest::newRow("clean dark") << u"clean"_s << true << 0x1FFDC330u << 0xFFFFD66Eu << 0x80FDC330u;
    }
    void boardTonesOfTheSixStates()
    {
        QFETCH(QString, state);
        QFETCH(bool, isDark);
        QFETCH(uint, bg);
        QFETCH(uint, fg);
        QFETCH(uint, border);
        const StateTone tone = BoardTones::of(isDark ? dark : light, state);
        QCOMPARE(tone.bg.rgba(), bg);
        QCOMPARE(tone.fg.rgba(), fg);
        QCOMPARE(tone.border.rgba(), border);
        // Only staying has a gradient and a sub colour. For the other states both are unset and
        // must be tested before use.
        QCOMPARE(tone.gradient.has_value(), state == u"staying");
        QCOMPARE(tone.sub.has_value(), state == u"staying");
    }

    void stayingCarriesItsGradient()
    {
        const StateTone tone = BoardTones::of(dark, u"staying"_s);
        QCOMPARE(tone.gradient->colors.first().rgba(), 0xFF1C8EF0u);
        QCOMPARE(tone.gradient->begin, QPointF(-0.77, -1.0));
        QCOMPARE(tone.sub->rgba(), 0xD1FFFFFFu);
        QCOMPARE(BoardTones::of(light, u"staying"_s).sub->rgba(), 0xE0FFFFFFu);
    }

    // States are matched exactly: a capital letter or a leading space is enough to miss "free" and
    // fall back to the repair tone, as an empty state does.
    void otherStatesReadAsRepair_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("repair") << u"repair"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("capitals") << u"Free"_s;
        QTest::newRow("spaces") << u" free"_s;
        QTest::newRow("unknown") << u"flooded"_s;
    }
    void otherStatesReadAsRepair()
    {
        QFETCH(QString, state);
        for (const TolloraColors *set : {&light, &dark}) {
            const StateTone tone = BoardTones::of(*set, state);
            QCOMPARE(tone.bg, set->fill);
            QCOMPARE(tone.fg, set->danger);
            QCOMPARE(tone.border, set->line);
            QVERIFY(!tone.gradient);
            QVERIFY(!tone.sub);
        }
    }

    void themeGivesStockControlsTheSet()
    {
        const Theme theme = buildTheme(dark);
        QCOMPARE(theme.palette.color(QPalette::Window), dark.page);
        QCOMPARE(theme.palette.color(QPalette::Text), dark.ink);
        QCOMPARE(theme.palette.color(QPalette::Highlight), dark.primary);
        // The order matters: Qt tries families in turn, so a glyph missing from the first is taken
        // from the second.
        QCOMPARE(theme.font.families(), (QStringList{u"Outfit"_s, u"Hind Siliguri"_s}));
        QVERIFY(theme.styleSheet.contains(u"border-radius: 12px"_s));
        QVERIFY(theme.styleSheet.contains(dark.primary.name(QColor::HexArgb)));

        QWidget root;
        applyTheme(&root, theme);
        QVERIFY(qobject_cast<TolloraStyle *>(QApplication::style()));
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
        auto *input = new QLineEdit(&root);
        // The style sheet takes effect on a widget when it is polished, which otherwise waits
        // until it is shown. Without this call the size hint could be read too early.
        input->ensurePolished();
        QVERIFY(input->sizeHint().height() >= 44);
    }

    void markedInputsAndScrollViewsDrawNoFrameOrFill()
    {
        QWidget root;
        applyTheme(&root, buildTheme(light));
        root.setAutoFillBackground(true);
        QPalette ground = root.palette();
        // A red ground shows through wherever nothing is drawn, so any frame or fill appears as a
        // pixel that is not red.
        ground.setColor(QPalette::Window, Qt::red);
        root.setPalette(ground);
        root.resize(300, 200);
        auto *plain = new QLineEdit(&root);
        auto *bare = new QLineEdit(&root);
        markBareInput(bare);
        // Marked alike in error: the mark outranks the error rule, as it does the focus rule.
        for (QLineEdit *input : { plain, bare })
            input->setProperty("error", true);
        auto *clear = new QScrollArea(&root);
        markClearScroll(clear);
        clear->setFrameShape(QFrame::NoFrame);
        clear->viewport()->setAutoFillBackground(false);
        plain->setGeometry(0, 0, 200, 44);
        bare->setGeometry(0, 50, 200, 44);
        clear->setGeometry(0, 100, 200, 60);
        const QImage picture = root.grab().toImage();
        // The unmarked input does draw over its top edge, which proves the picture would show a
        // frame if the marked ones had one.
        QVERIFY(picture.pixelColor(100, 0) != QColor(Qt::red));
        // The points are the bare input's top edge (y 50), its middle (50 + 22 = 72) and the
        // middle of the scroll view (100 + 30 = 130).
        for (const QPoint at : { QPoint(100, 50), QPoint(100, 72), QPoint(100, 130) })
            QCOMPARE(picture.pixelColor(at), QColor(Qt::red));
        // No border or padding may be left to take room from the text.
        QCOMPARE(bare->contentsRect(), bare->rect());
    }

    void plainLabelsKeepTheDarkSetUnderTheStyleSheet()
    {
        QWidget root;
        applyTheme(&root, buildTheme(dark));
        auto *label = new QLabel(u"Free"_s, &root);
        label->ensurePolished();
        // Read after polishing, since a style sheet can change a widget's palette at that step.
        QCOMPARE(label->palette().color(QPalette::WindowText), dark.ink);
    }

    void stockButtonsMenusAndTipsUseTheAppsFonts()
    {
        QWidget root;
        applyTheme(&root, buildTheme(light));
        auto *button = new QPushButton(u"Check again"_s, &root);
        button->ensurePolished();
        // QFontInfo names the font really in use, whereas font().family() would only repeat the
        // name asked for. This fails if the font is not loaded.
        QCOMPARE(QFontInfo(button->font()).family(), AppFonts::outfit);
        QCOMPARE(button->font().pixelSize(), 15);
        auto *menu = new QMenu(&root);
        menu->ensurePolished();
        QCOMPARE(QFontInfo(menu->font()).family(), AppFonts::outfit);
        QCOMPARE(menu->font().pixelSize(), 15); // whole pixels, as every font here
    }

    void textStylesFollowTheirRoles()
    {
        const TextStyle headline = textStyle(light, TextRole::HeadlineLarge);
        QCOMPARE(headline.font.pixelSize(), 30);
        QCOMPARE(headline.font.weight(), QFont::Bold);
        // A step of 1/64 is about 0.016 pixel, so a tolerance of 0.02 allows for the rounding and
        // little more.
        QVERIFY(std::abs(headline.font.letterSpacing() + 0.6) < 0.02); // kept in 1/64 pixel
        QCOMPARE(textStyle(dark, TextRole::BodySmall).color, dark.muted);
        // An invalid colour means the role sets none, so a caller must check it before painting.
        QVERIFY(!textStyle(dark, TextRole::LabelLarge).color.isValid());
        QCOMPARE(textStyle(light, TextRole::BodyMedium).lineHeight, 1.45);
    }

    void aViewFindsItsNearestRoot()
    {
        QWidget window;
        new CtxRoot(&window, Ctx{.language = Language::Bn, .colors = dark});
        auto *page = new QWidget(&window);
        auto *print = new QWidget(page);
        new CtxRoot(print, Ctx{.language = Language::En});
        auto *line = new QWidget(print);
        QCOMPARE(Ctx::of(page).language, Language::Bn);
        QVERIFY(Ctx::of(page).colors.isDark);
        QCOMPARE(Ctx::of(line).language, Language::En);
        // The inner root was given no colours and has the default light ones: a nested root's Ctx
        // stands whole and takes nothing from the root around it.
        QVERIFY(!Ctx::of(line).colors.isDark);
    }

    void aViewOutsideEveryRootGetsTheFallback()
    {
        QWidget loose;
        // Must come before the call that warns. It also makes the warning required: the test fails
        // if the message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"outside every context root"_s));
        QCOMPARE(Ctx::of(&loose).language, Language::En);
    }

    void themeChangeBlendsOver450msAndSwitchesStockWidgetsOnce()
    {
        FakeClock clock;
        QWidget window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        auto *root = new CtxRoot(&window, Ctx{});
        window.show();
        QSignalSpy changes(root, &CtxRoot::changed);
        const QString lightSheet = window.styleSheet();
        root->setDark(true, Motion::Animated);
        clock.advance(200ms);
        // Kept as a reference, so the checks after the next advance see the blended colours move
        // on without asking again.
        const Ctx &ctx = root->ctx();
        // At 200 of 450 ms the blend is under way but short of the middle, where lerp switches
        // isDark.
        QVERIFY(!ctx.colors.isDark);
        QVERIFY(ctx.colors.page != light.page && ctx.colors.page != dark.page);
        // The style sheet is not rebuilt for each frame; stock widgets keep the light one until
        // the switch.
        QCOMPARE(window.styleSheet(), lightSheet);
        // 200 + 250 ms reaches the full 450; the extra frame makes sure a tick falls at or after
        // the end.
        clock.advance(250ms + AnimationClock::frame);
        QVERIFY(sameColors(ctx.colors, dark));
        QVERIFY(ctx.colors.isDark);
        QCOMPARE(window.styleSheet(), buildTheme(dark).styleSheet);
        int brightness = 0;
        // testFlag adds 1 for each signal that carries Brightness, so the sum must be one over the
        // whole blend.
        for (const auto &change : changes)
            brightness += change.first().value<CtxChanges>().testFlag(CtxChange::Brightness);
        QCOMPARE(brightness, 1);
        QVERIFY(changes.size() > 10); // painted views got the frames
    }

    void reducedMotionSwitchesTheThemeAtOnce()
    {
        FakeClock clock;
        QWidget window;
        auto *root = new CtxRoot(&window, Ctx{.reduceMotion = true});
        root->setDark(true, Motion::Animated);
        // Time is not moved at all: with reduceMotion the dark set must be in place when setDark
        // returns, although Animated was asked for.
        QVERIFY(sameColors(root->ctx().colors, dark));
    }

    void widthFollowsTheRootAndTellsViewsOfANewSizeClass()
    {
        QWidget window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        auto *root = new CtxRoot(&window, Ctx{});
        QCOMPARE(root->ctx().width, 1280.0); // as made, until the root is sized
        window.show();
        // Made after show(), so signals sent while the window is first sized are not counted.
        QSignalSpy changes(root, &CtxRoot::changed);
        window.resize(1100, 700);
        QCOMPARE(root->ctx().width, 1100.0);
        // The width is already new but no signal came. A view that needs the exact width cannot
        // rely on changed alone; it is sent when the size class changes, as at 390.
        QCOMPARE(changes.size(), 0); // still desktop
        window.resize(390, 700);
        QCOMPARE(root->ctx().width, 390.0);
        QCOMPARE(changes.size(), 1);
        QVERIFY(changes.first().first().value<CtxChanges>().testFlag(CtxChange::ScreenSize));
    }

    void languageChangeReachesEveryView()
    {
        struct Listener : QWidget {
            using QWidget::QWidget;
            int heard = 0;
            bool event(QEvent *e) override
            {
                if (e->type() == CtxChangeEvent::type())
                    heard += static_cast<CtxChangeEvent *>(e)->what().testFlag(CtxChange::Language);
                // Passed on even when counted, so the widget's normal event handling still runs.
                return QWidget::event(e);
            }
        };
        QWidget window;
        auto *root = new CtxRoot(&window, Ctx{});
        // Placed two levels below the window, so the event has to reach deeper views and not just
        // direct children.
        auto *view = new Listener(new QWidget(&window));
        root->setLanguage(Language::Bn);
        QCOMPARE(view->heard, 1);
        QCOMPARE(Ctx::of(view).language, Language::Bn);
        // The root also sets the window's Qt locale, which child widgets inherit unless they set
        // their own.
        QCOMPARE(window.locale().language(), QLocale::Bengali);
    }
};

TOLLORA_TEST_MAIN(ColorsTest)
#include "tst_colors.moc"

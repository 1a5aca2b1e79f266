/*
 * Checks the help guides along the path a user takes: the list of guides, the web address made
 * from a guide's slug and the screen's language, the command palette entries, and the opening of a
 * page. A fake launcher from the test desk records the addresses, so no browser starts. Each test
 * gets a new desk in init(), which keeps the recorded addresses of one test out of the next. Tests
 * that need a screen give it a context first, since the language of labels, pages and messages
 * comes from there.
 */
#include "core/config/app_config.h"
#include "core/help/guides.h"
#include "core/help/help.h"
#include "core/theme/ctx.h"
#include "fake_clock.h"
#include "platform_desk.h"
#include "shoot.h"
#include "test_languages.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QSet>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {


// Looks for the query in the label and in the keywords, ignoring case, and keeps the order of the
// list. An item that matches in both places is added once.
QStringList labelsMatching(const QList<PaletteItem> &items, const QString &query)
{
    QStringList labels;
    for (const PaletteItem &item : items) {
        if (item.label.contains(query, Qt::CaseInsensitive) || item.keywords.contains(query, Qt::CaseInsensitive))
            labels << item.label;
    }
    return labels;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformDesk> desk;
    // Points into the current desk and is not owned here, so it has to be fetched again whenever
    // the desk is replaced.
    FakeUrlLauncher *launcher = nullptr;

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each row of a table. The new
    // desk therefore starts with no opened addresses and a launcher in its default state.
    void init()
    {
        desk = std::make_unique<PlatformDesk>();
        launcher = desk->platform.urlLauncher;
    }

    // The set drops duplicates, so 38 slugs out of 38 guides proves that none is used twice. The
    // number has to be changed here when a guide is added or removed. The first and last guide are
    // checked to hold the order in place.
    void thereAre38GuidesEachWithItsOwnSlug()
    {
        QSet<QString> slugs;
        for (const Guide &guide : guides()) {
            QVERIFY(!guide.en.isEmpty() && !guide.bn.isEmpty() && !guide.keywords.isEmpty());
            slugs.insert(guide.slug);
        }
        QCOMPARE(guides().size(), 38);
        QCOMPARE(slugs.size(), 38);
        QCOMPARE(guides().first().slug, u"sign-in"_s);
        QCOMPARE(guides().last().keywords, u"storage google drive photos space স্টোরেজ গুগল ড্রাইভ জায়গা"_s);
    }

    void everyGuideHasItsPageInBothLanguages()
    {
        for (const Guide &guide : guides()) {
            const QUrl en = Help::uri(english, guide.slug);
            const QUrl bn = Help::uri(bengali, guide.slug);
            // The address is compared as a whole and then by its path and host, so a wrong site()
            // could not hide by being used on both sides.
            QCOMPARE(en, AppConfig::site(u"/help/"_s + guide.slug + u".html"_s));
            QCOMPARE(bn, AppConfig::site(u"/bn/help/"_s + guide.slug + u".html"_s));
            QCOMPARE(en.path(), u"/help/"_s + guide.slug + u".html"_s);
            QCOMPARE(bn.path(), u"/bn/help/"_s + guide.slug + u".html"_s);
            QCOMPARE(en.host(), AppConfig::apiUrl().host());
        }
    }

    // No slug and an empty slug mean the same: the folder of all guides, which ends in a slash and
    // has no ".html".
    void withoutASlugTheListOfAllGuidesOpens()
    {
        QCOMPARE(Help::uri(english).path(), u"/help/"_s);
        QCOMPARE(Help::uri(english, QString()).path(), u"/help/"_s);
        QCOMPARE(Help::uri(bengali).path(), u"/bn/help/"_s);
    }

    // The slash, question mark and hash of a slug are percent-encoded. They cannot climb to
    // another folder or begin a query or fragment: "a/../b?x#y" stays one name,
    // a%2F..%2Fb%3Fx%23y.html.
    void anOddSlugStaysOnePathSegment()
    {
        const QUrl url = Help::uri(english, u"a/../b?x#y"_s);
        // The path is asked for fully encoded because the default form may decode characters and
        // hide the difference.
        QCOMPARE(url.path(QUrl::FullyEncoded), u"/help/a%2F..%2Fb%3Fx%23y.html"_s);
        QVERIFY(!url.hasQuery() && !url.hasFragment());
    }

    void guidesAreNamedInTheScreensLanguage()
    {
        QCOMPARE(guideName(english, QString()), u"All guides"_s);
        QCOMPARE(guideName(bengali, QString()), u"সব গাইড"_s);
        QCOMPARE(guideName(english, u"walk-in"_s), u"A walk-in guest"_s);
        QCOMPARE(guideName(bengali, u"walk-in"_s), u"হঠাৎ আসা অতিথি (ওয়াক-ইন)"_s);
        // An unknown slug gives an empty name, while an empty slug above gives the name of the
        // whole list.
        QCOMPARE(guideName(english, u"no-such-guide"_s), QString());
    }

    void thePaletteListsEveryGuideInTheGuidesGroup()
    {
        QWidget screen;
        // The palette takes its language from the context set on this widget, so this call has to
        // come before Help::palette().
        showWithContext(&screen, { .width = 1280, .height = 720 });
        const QList<PaletteItem> items = Help::palette(desk->container, &screen);
        QCOMPARE(items.size(), guides().size());
        // Entries and guides are compared by position, so the palette must keep the order of
        // guides().
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Guide &guide = guides().at(i);
            QCOMPARE(items[i].label, guide.en);
            QCOMPARE(items[i].group, 3);
            QCOMPARE(items[i].hint, u"Guide ↗"_s);
            // The keywords hold the name in the other language as well, and this is what lets a
            // search in Bengali work on an English screen.
            QCOMPARE(items[i].keywords, guide.bn + u' ' + guide.keywords);
            QVERIFY(!items[i].icon.isEmpty());
        }
        // Running an entry must open the page of its own guide. An entry from the middle of the
        // list shows that each action keeps its own slug.
        items[5].action();
        QCOMPARE(launcher->opened, QList<QUrl> { AppConfig::site(u"/help/take-a-booking.html"_s) });
    }

    // The screen is in English and the query in Bengali, so the matches come from the keywords
    // while the labels returned are English.
    void aGuideIsFoundByWordsOfEitherLanguage()
    {
        QWidget screen;
        showWithContext(&screen, { .width = 1280, .height = 720 });
        QCOMPARE(labelsMatching(Help::palette(desk->container, &screen), u"ভাড়া"_s),
            (QStringList { u"Add rooms and prices"_s, u"Season rates"_s, u"Rates without AC"_s }));
    }

    void theBengaliPaletteIsInBengaliAndOpensBengaliPages()
    {
        QWidget screen;
        showWithContext(&screen, { .width = 1280, .height = 720, .language = Language::Bn });
        const QList<PaletteItem> items = Help::palette(desk->container, &screen);
        QCOMPARE(items.first().label, u"Gmail দিয়ে সাইন-ইন"_s);
        QCOMPARE(items.first().hint, u"গাইড ↗"_s);
        // On a Bengali screen the two names change places: the label is Bengali and the keywords
        // begin with the English name.
        QVERIFY(items.first().keywords.startsWith(u"Sign in with Gmail "_s));
        items.first().action();
        QCOMPARE(launcher->opened, QList<QUrl> { AppConfig::site(u"/bn/help/sign-in.html"_s) });
    }

    void aGuideThatDoesNotOpenSaysSoOnScreen_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("toast");
        // The host is read from the configuration, so the expected message stays right when the
        // tests are built for another site.
        const QString host = AppConfig::apiUrl().host();
        QTest::newRow("English") << Language::En << u"The browser didn’t open. The website is "_s + host + u'.';
        QTest::newRow("Bengali") << Language::Bn << u"ব্রাউজার খুলল না। ওয়েবসাইট "_s + host + u'।';
    }
    void aGuideThatDoesNotOpenSaysSoOnScreen()
    {
        QFETCH(Language, language);
        QFETCH(QString, toast);
        FakeClock clock;
        QWidget screen;
        showWithContext(&screen, { .width = 1280, .height = 720, .language = language });
        // Makes the fake launcher report a failure. It must be set before Help::open(), which asks
        // the launcher.
        launcher->opens = false;
        // Help::open() is a coroutine, and waitFor() runs the event loop until it is done, so the
        // message can be looked for on the next line.
        QCoro::waitFor(Help::open(desk->container, &screen, u"day-book"_s));
        QCOMPARE(toastTexts(screen), QStringList { toast });
    }

    // The counterpart of the failing case: the launcher accepts the address, and no message may
    // appear. No slug is passed, so the list of all guides opens.
    void aGuideThatOpensShowsNothing()
    {
        FakeClock clock;
        QWidget screen;
        showWithContext(&screen, { .width = 1280, .height = 720 });
        QCoro::waitFor(Help::open(desk->container, &screen));
        QCOMPARE(launcher->opened, QList<QUrl> { AppConfig::site(u"/help/"_s) });
        QVERIFY(toastTexts(screen).isEmpty());
    }
};

TOLLORA_TEST_MAIN(HelpTest)
#include "tst_help.moc"

/*
 * Drives the setup page by key: construct the desk, call show(), then find and tap controls. The
 * constructor opens the session and routes setup reads to doc, show() builds the page and waits
 * for its tab, and each tap ends in settle() so its effects are there for the next check.
 */
#pragma once
// The setup page alone on the fake service, signed in as an owner with h1 open, its setup
// document answered from `doc`, which a test's write handlers may change.

#include "core/widgets/controls/painted_control.h"
#include "features/setup/hotel_setup_page.h"
#include "setup_json.h"
#include "shell_desk.h"
#include "shoot.h"

#include <QApplication>
#include <QTest>

#include <memory>

struct SetupDesk {
    ShellDesk shell;
    QJsonObject doc;
    std::unique_ptr<HotelSetupPage> page;

    explicit SetupDesk(const SetupSample &sample)
        : SetupDesk(setupSampleJson(sample))
    { }
    explicit SetupDesk(QJsonObject document)
        : doc(std::move(document))
    {
        QVERIFY(shell.open());
        // Registered after shell.open(), which sets its own empty setup document on the same path.
        // doc is read at each request, so later changes are served; the captured `this` means the
        // desk must stay where it was built.
        service().on("GET", QStringLiteral("/api/v1/hotels/:id/setup"), [this](const FakeRequest &) { return FakeAnswer::json(doc); });
    }

    FakeService &service() { return shell.desk.service; }
    ProviderContainer &container() { return shell.desk.container; }

    // Shown at `width`, waiting for the body `key` ("0" the rooms tab, "1" the types tab).
    void show(int width = 1280, const QString &key = QStringLiteral("0"), const ShotSetup &look = {})
    {
        page = std::make_unique<HotelSetupPage>(container(), [] {});
        ShotSetup setup = look;
        setup.width = width;
        // A height given in `look` stays; otherwise a width of 390 gets 1400 and 1280 gets 1000.
        if (!setup.height)
            setup.height = width < 600 ? 1400 : 1000;
        showWithContext(page.get(), setup);
        QTRY_VERIFY(page->bodyKey() == QStringLiteral("0") || page->bodyKey() == QStringLiteral("1"));
        // Only the types tab is tapped for; asking for "0" relies on the page starting there.
        if (key == QStringLiteral("1") && page->bodyKey() != key)
            tapTab(1);
        QTRY_COMPARE(page->bodyKey(), key);
        if (key == QStringLiteral("0"))
            QTRY_VERIFY(page->roomsTab());
        settle();
    }
    void tapTab(int index);

    template <typename T = QWidget> T *find(const QString &key) const
    {
        // Goes through the top-level windows, so controls in a separate dialog are found too; the
        // first match wins, and a top-level widget itself is not matched.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (T *found = top->findChild<T *>(key))
                return found;
        return nullptr;
    }
    void tap(const QString &key)
    {
        auto *control = find<PaintedControl>(key);
        QVERIFY2(control, qPrintable(key));
        control->tap();
        settle();
    }
};

#include "core/widgets/controls/segmented.h"

inline void SetupDesk::tapTab(int index)
{
    auto *tabs = find<Segmented>(QStringLiteral("setup-tabs"));
    QVERIFY(tabs);
    auto *segment = qobject_cast<PaintedControl *>(tabs->segment(index));
    QVERIFY(segment);
    segment->tap();
    settle();
}

#pragma once
// A reports dialog's test desk: the fake service answering the reports for an owner who may view
// them, a window to open the dialog on, and a flag set once the dialog has closed. Header only.

#include "report_json.h"
#include "session_desk.h"
#include "shoot.h"

#include "core/widgets/controls/painted_control.h"

#include <QTest>
#include <QWidget>

#include <memory>

struct ReportDialogDesk {
    SessionDesk desk;
    QWidget window;
    std::shared_ptr<bool> closed = std::make_shared<bool>(false);

    bool open()
    {
        answerReports(desk.service);
        return desk.openedWith(ownHotelJson({ QStringLiteral("reports.view") }));
    }
    void show(ShotSetup setup = {})
    {
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 900;
        showWithContext(&window, setup);
    }
    template <typename T = QWidget> T *named(const QString &key) { return window.findChild<T *>(key); }
    void tap(const QString &key)
    {
        auto *control = named<PaintedControl>(key);
        QVERIFY2(control, qPrintable(key));
        control->tap();
    }
};

#pragma once
// The board fixture's hotel open on the fake service with a window to open desk panels over:
// the setup and the board answer as the test sets them, moving with the test's clock.

#include "board_fixture.h"
#include "session_desk.h"
#include "shoot.h"
#include "core/state/provider_container.h"

#include <QWidget>

struct FrontDesk {
    SessionDesk desk;
    QJsonObject setup = BoardFixture::setup();
    QJsonObject board = BoardFixture::board();
    QWidget window;
    // Held so the board and the setup stay read between panels.
    QObject holder;
    Subscription boardWatch;
    Subscription setupWatch;

    // Signed in with the hotel open, holding these rights in a role of this kind, the board and
    // the setup read.
    bool open(const QStringList &rights, const QString &roleKind = QStringLiteral("Owner"));
    void show(ShotSetup setup = {});
    template <typename T> T *named(const QString &key) { return window.findChild<T *>(key); }
    int reads(const QString &path) const;
    int posts(const QString &path) const;
    // The body of the last POST to a path under the hotel.
    QJsonObject lastPost(const QString &path) const;
};

// The words of every label shown in `root`.
QStringList shownLabels(const QWidget &root);

#pragma once
// What an entry form shows while the books have not started: why, and for users who set up the
// books a button that closes the panel and goes to start them.

#include "features/accounts/acc_tab.h"

#include <QString>
#include <QWidget>

class ProviderContainer;

class BooksNotStarted final : public QWidget {
public:
    BooksNotStarted(ProviderContainer &container, bool sheet, const QString &title, AccGo go, QWidget *parent = nullptr);
};

// Goes through the router whose view holds `context`, while it stands; nothing outside one.
AccGo accGoFrom(const QWidget *context);

#pragma once
// What an entry form shows while the books have not started: why, and for users who set up the
// books a button that goes to start them.

#include <QString>
#include <QWidget>

class ProviderContainer;

class BooksNotStarted final : public QWidget {
public:
    BooksNotStarted(ProviderContainer &container, bool sheet, const QString &title, QWidget *parent = nullptr);
};

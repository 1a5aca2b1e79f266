#pragma once
// A sample hotel's season of everyday books (hotels/<id>/books-season.json): more ledgers, the
// restaurant's takings, the kitchen's credit, the desk's small expenses and the money swept into
// the bank, day by day from the books' first day to now; then its story, written into the books
// through their own writes at its own times, so changes, cancels, photos and history read as a
// desk made them. Every entry balances; the same start gives the same season.

#include "demo_books.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>

#include <functional>
#include <optional>

// The books' sample with the season's ledgers and everyday entries; `from` is the books' first day.
QJsonObject withBookSeason(QJsonObject sample, const QJsonObject &season, const QDate &from, const QDateTime &now);

// What the story's writes need of the service: the books' facts at a moment and a data file's bytes.
struct DemoStoryWorld {
    std::function<DemoBookFacts(const QDateTime &)> factsAt;
    std::function<std::optional<QByteArray>(const QString &)> fileBytes;
    QDateTime now;
};

// Writes the season's story into the books. Throws DemoDataError for a step the books refuse.
void playBookStory(DemoBooks &books, const QJsonObject &season, const QString &owner, const DemoStoryWorld &world);

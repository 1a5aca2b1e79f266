#pragma once
// The words of the demo request: the form's labels, which the message repeats, and the message
// itself.

#include <QString>
#include <QStringList>

struct Ctx;

struct DemoAnswers {
    QString name;
    QString hotel;
    QString town;
    QString mobile;
    QString rooms;
};

namespace DemoWords {

QString yourName(const Ctx &ctx);
QString hotelName(const Ctx &ctx);
QString town(const Ctx &ctx);
QString rooms(const Ctx &ctx);
QString mobile(const Ctx &ctx);

// The room-count ranges, the first chosen at start; the same in both languages.
QStringList roomRanges();

// Six lines in the context's language, every answer trimmed.
QString message(const Ctx &ctx, const DemoAnswers &answers);
// The name or the mobile number, trimmed, is empty.
bool missesAnswers(const DemoAnswers &answers);

} // namespace DemoWords

#pragma once
// The help guides of the product's website, one page per guide in English and in Bengali, named
// by a short lower-case slug ("take-a-booking").

#include <QList>
#include <QString>

struct Guide {
    QString slug;
    QString en;
    QString bn;
    // Search words of both languages, separated by blanks.
    QString keywords;
};

// The 38 guides, in the order the command palette lists them.
const QList<Guide> &guides();

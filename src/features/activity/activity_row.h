#pragma once
// One line of a history: the badge of the kind of action, its sentence, who did it in which role
// from which kind of device, and how long ago. An expandable line opens, by a tap, to show the
// values before and after and the device; any other does not react to taps. A widget, for the
// short lists (the home page, a booking's, bill's or entry's history); the history screen paints
// its many lines in one view (HistoryList) with the same drawing.

#include "activity_item.h"

#include <QHash>
#include <QWidget>

class ActivityLine;
class ActivityPanel;

class ActivityRow final : public QWidget {
    Q_OBJECT
public:
    // `divider`: a line across the top (every row of a list but the first). `names`: lower-case
    // e-mails to members' names, for the sentence.
    ActivityRow(const ActivityItem &item, bool divider, const QHash<QString, QString> &names, bool expandable,
        QWidget *parent = nullptr);

    const ActivityItem &item() const { return entry; }
    bool isOpen() const { return open; }
    // The sentence as shown now.
    QString sentence() const;

private:
    void flip();

    ActivityItem entry;
    ActivityLine *line;
    ActivityPanel *panel = nullptr;
    bool open = false;
};

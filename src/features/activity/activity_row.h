#pragma once
// One line of the history. Until the history screens land it is their smallest stand-in: the
// service's own sentence, and who did it, when.

#include "activity_item.h"

#include <QHash>
#include <QWidget>

class TextBlock;

class ActivityRow final : public QWidget {
    Q_OBJECT
public:
    // `names`: lower-cased e-mails to display names, for the sentence.
    ActivityRow(const ActivityItem &item, bool divider, const QHash<QString, QString> &names, bool opensDetails,
        bool compact, QWidget *parent = nullptr);

    const ActivityItem &item() const { return entry; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();

    ActivityItem entry;
    bool divider;
    TextBlock *sentence;
    TextBlock *who;
};

#pragma once
// The two painted parts of a history line widget: the line itself and the panel it opens.

#include "activity_faces.h"
#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

#include <QHash>

#include <optional>

// The badge, the sentence, the doer and the device, the time. Worded once per language.
class ActivityLine final : public PaintedControl {
public:
    // An openable line is a button; its tap is given by makeOpenable.
    ActivityLine(const ActivityItem &item, bool divider, QHash<QString, QString> names, bool openable,
        QWidget *parent = nullptr);

    // Worded in the line's language, from the moment it stands in a window.
    QString sentence();
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void makeOpenable(std::function<void()> flip);
    void showOpen(bool open) { setExpanded(open); }

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void word();

    const ActivityItem &entry;
    bool divider;
    QHash<QString, QString> names;
    std::optional<Language> wordedIn;
    std::optional<LineFace> face;
};

// Before and after, the note on rates and the device, growing open from the top.
class ActivityPanel final : public PaintedControl {
public:
    explicit ActivityPanel(const ActivityItem &item, QWidget *parent = nullptr);

    void setOpen(bool open, Motion how);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void word();

    const ActivityItem &entry;
    std::optional<Language> wordedIn;
    std::optional<PanelFace> face;
    ValueAnimation growth;
};

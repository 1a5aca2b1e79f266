#pragma once
// The blue information note and the red warning box of forms.

#include <QList>
#include <QWidget>

class QLabel;
class QBoxLayout;

// Fills `box` as the notes are filled: `color` with corners of 12. Called from a paint event.
void fillNoteBox(QWidget *box, const QColor &color);

class InfoNote final : public QWidget {
public:
    // From this inside width on, the action stands beside the text; below it, under it.
    static constexpr int actionBesideFrom = 420;
    static constexpr int padding = 12;

    InfoNote(const QString &text, QWidget *action = nullptr, const QString &icon = QStringLiteral("info_outline"),
        QWidget *parent = nullptr);

    bool actionBeside() const { return beside; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    QString icon;
    QLabel *label;
    QWidget *action;
    QBoxLayout *layout;
    bool beside = true;
};

class DangerBox final : public QWidget {
public:
    DangerBox(const QString &text, const QList<QWidget *> &actions = {}, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *label;
};

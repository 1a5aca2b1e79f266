#pragma once
// Rows of desk panels: the step heading, the money line, the due bar and the warning strip.

#include <QWidget>

class PaintBeyond;
class QLabel;

class StepHead final : public QWidget {
public:
    StepHead(const QString &icon, const QString &label, QWidget *parent = nullptr);
    QSize sizeHint() const override { return { 200, 26 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString icon;
    QString label;
};

class MoneyLine final : public QWidget {
public:
    MoneyLine(
        const QString &label, const QString &note, const QString &amount, bool rule = false, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool rule;
};

class DueBar final : public QWidget {
public:
    explicit DueBar(double due, const QString &label = {}, QWidget *parent = nullptr);

    bool paidInFull() const { return due <= 0; }
    // The words at the left and the amount, as shown.
    QString leftText() const;
    QString amountText() const;
    QSize sizeHint() const override { return { 300, 52 }; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double due;
    QString label;
};

// `text` is rich text (callers set words in bold with <b>).
class WarnStrip final : public QWidget {
public:
    WarnStrip(const QString &text, const QString &icon, QWidget *action = nullptr, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString icon;
    QLabel *words;
    PaintBeyond *shadow;
};

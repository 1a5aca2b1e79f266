#pragma once
// A labelled field: the label, the input, and under it the error or else the help text.

#include <QWidget>

class KitLabel;

class FieldBox final : public QWidget {
public:
    FieldBox(const QString &label, QWidget *child, const QString &helpText = {}, const QString &error = {},
        QWidget *parent = nullptr);

    // The small line under the input: the error when there is one, else the help text.
    QString noteShown() const;
    // A note that follows what was typed.
    void setNote(const QString &helpText, const QString &error = {});

private:
    KitLabel *note = nullptr;
};

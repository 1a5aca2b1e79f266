#pragma once
// The Form C tab of the police register: for each foreign guest the seven details the hotel copies
// by hand into the FRRO website, each filled one with its own copy button.

#include "core/theme/ctx.h"
#include "features/guests/guest_records.h"

#include <QList>
#include <QWidget>

// A label and the value shown for it ("—" for an empty one).
struct FormCLine {
    QString label;
    QString value;
};

// The seven lines of one foreign guest, in the form's order.
QList<FormCLine> formCLines(const Ctx &ctx, const RegisterRow &row, qsizetype index);

class FormC final : public QWidget {
public:
    // `foreign`: the rows of foreign guests, in register order.
    FormC(const Ctx &ctx, const QList<RegisterRow> &foreign, QWidget *parent = nullptr);
};

#pragma once
// "Why change it?" of a saved entry's change: a chip for each reason (typed wrong, the paper bill
// says so, other) and, under "other", the reason written.

#include <QString>

#include <functional>

struct Ctx;
class KeptControls;
class QWidget;

struct ChangeReasonParts {
    // The chips are keyed `key`-wrong, `key`-bill and `key`-other, the written reason `key`-note.
    QString key;
    QString chosen;
    QString error;
    std::function<void(const QString &code)> onPick;
};

QWidget *changeReasonPart(const Ctx &ctx, KeptControls &keep, const ChangeReasonParts &parts);

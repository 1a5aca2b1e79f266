#pragma once
// The register as the screen shows it before it is given: on phones a card per guest with the
// filled cells, elsewhere a table that scrolls sideways under a tinted heading row.

#include "core/theme/ctx.h"
#include "features/guests/guest_records.h"

#include <QWidget>

class RegisterPreview final : public QWidget {
public:
    static constexpr int addressWidth = 260;
    static constexpr int cellWidth = 180;

    RegisterPreview(
        const Ctx &ctx, const RegisterLayout &layout, const QList<RegisterRow> &rows, QWidget *parent = nullptr);

private:
    void buildCards(const Ctx &ctx, const QList<RegisterColumn> &shown, const QList<RegisterRow> &rows);
    void buildTable(const Ctx &ctx, const QList<RegisterColumn> &shown, const QList<RegisterRow> &rows);
};

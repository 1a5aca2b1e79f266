#pragma once
// The button that marks rooms cleaned: in the colours of the "clean" state, with the cleaning
// mark or, while its request runs, the spinner. One press sends one request; the board is read
// again and a toast names the rooms. Whoever shows it checks "rooms.clean" first.

#include "core/widgets/form/busy_button.h"
#include "features/frontdesk/frontdesk_data/board_data.h"

#include <optional>

class ProviderContainer;

struct CleanedOptions {
    // None: "Cleaned" ("পরিষ্কার হয়েছে", or "পরিষ্কার" when compact).
    std::optional<QString> label;
    bool compact = false;
    // Full width and 44 high, instead of at least 40 by 36.
    bool wide = false;
};

class CleanedButton final : public BusyButton {
    Q_OBJECT
public:
    static constexpr QSizeF small { 40, 36 };
    static constexpr qreal wideHeight = 44;

    // `ctx`: the language of the standard text.
    CleanedButton(ProviderContainer &container, const Ctx &ctx, QList<BoardRoom> rooms, CleanedOptions options = {},
        QWidget *parent = nullptr);

    // The face of such a button in `ctx`, for views that paint cleaned buttons among their items.
    static BusyButtonFace face(const Ctx &ctx, const CleanedOptions &options, bool busy);

protected:
    BusyButtonColors colorsFor(const TolloraColors &c, bool enabled) const override;
    bool hasMark() const override { return !isBusy(); }
    void paintMark(QPainter &painter, const QRectF &box, const QColor &ink) const override;
};

#pragma once
// The pieces the booking detail's sections are made of: the section head, the tinted block and
// the detail's buttons, each keyed by the name tests find it by.

#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/painted_button.h"
#include "detail_plan.h"
#include "features/setup/setup_data/setup_data.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class ProviderContainer;
class QVBoxLayout;
class Router;
class WrapRow;

// What every section of one build of the detail reads.
struct DetailParts {
    ProviderContainer &container;
    Router &router;
    // The detail: panels open over its window and toasts show there.
    QWidget *anchor;
    const Ctx &ctx;
    const Booking &booking;
    // None while the setup loads or after it failed.
    const std::optional<SetupData> &setup;
    // The hotel's clock.
    const QDateTime &now;
    const DetailPlan &plan;
};

// A row with the label in capitals (small, bold, muted, letter-spaced) filling the width, and
// the trailing control at its end when there is one.
QWidget *sectionHead(const QString &label, QWidget *trailing = nullptr);

struct DetailBoxLook {
    ThemedColor fill = &TolloraColors::fill;
    // None: no border.
    std::optional<ThemedColor> border = ThemedColor(&TolloraColors::line);
    qreal radius = 12;
    QMargins padding { 14, 12, 14, 12 };
};

// A full-width block: a fill, a one-pixel border and rounded corners around its content.
class DetailBox final : public QWidget {
    Q_OBJECT
public:
    using Look = DetailBoxLook;

    explicit DetailBox(QWidget *content, Look look = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look look;
};

enum class DetailButtonLook {
    // The main create and check-in look: amber with dark ink.
    amber,
    // The accent fill with the amber look's dark ink: check out, take money.
    accent,
    outlined,
};

class DetailButton final : public PaintedButton {
    Q_OBJECT
public:
    static constexpr qreal height = 44;

    DetailButton(const QString &label, const QString &icon, std::function<void()> onTap, DetailButtonLook look,
        const QString &key = {}, QWidget *parent = nullptr);
};

// A room number on a small chip: the surface colour, a line border, corners of 9.
QWidget *roomChip(const QString &number, int minimumWidth, bool bold);

// A lock icon and a muted line: why a control is not offered.
QWidget *lockLine(const QString &text);

// A section of the detail: its head over its blocks, `gap` apart.
struct DetailSection {
    QWidget *widget;
    QVBoxLayout *column;
};
DetailSection titledSection(const QString &key, const QString &label, int gap, QWidget *trailing = nullptr);

// A widget holding a wrapping row `gap` apart, its items at the start or (`toEnd`) the end; the
// row is returned through `row`.
QWidget *wrapping(WrapRow *&row, int gap = 8, bool toEnd = false);

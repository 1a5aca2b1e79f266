#pragma once
// The police register screen: the layout the thana wants, the days, who gets it and whether the
// guests' ID photos go with it; the register as it will come out, or the foreign guests' Form C
// lines; and the give button that prints it, files it or sends it. Each handing-over is recorded.
// A plain header: it carries QCoro tasks.

#include "core/auth/hotel_summary.h"
#include "core/state/async_value.h"
#include "core/state/next_turn.h"
#include "core/state/provider_container.h"
#include "features/guests/guest_records.h"

#include <QDate>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QVBoxLayout;
class SetupInput;
class KitLabel;
class TolloraCard;

// The days of the register, first and last.
struct RegisterRange {
    QDate from;
    QDate to;

    // A first day after the last moves the last to it.
    RegisterRange withFrom(QDate day) const { return { day, to < day ? day : to }; }
    // A last day before the first moves the first to it.
    RegisterRange withTo(QDate day) const { return { from > day ? day : from, day }; }

    bool operator==(const RegisterRange &) const = default;
};

class PoliceRegister final : public QWidget {
public:
    // The first day that can be picked.
    static QDate firstDay() { return { 2020, 1, 1 }; }

    explicit PoliceRegister(ProviderContainer &container, QWidget *parent = nullptr);
    ~PoliceRegister() override;

    RegisterRange range() const { return days; }
    void setRange(RegisterRange range);
    // The layout the screen works with; none when the hotel has none or they have not loaded.
    std::optional<RegisterLayout> layout() const;
    void choose(const QString &layoutId);
    void setPhotos(bool on);
    void showFormC(bool on);
    bool isBusy() const { return busy; }
    QString givenToError() const { return givenError; }
    // Gives the register of the chosen layout with every row: the give button's action.
    QCoro::Task<> give();
    // Opens the layout editor, on the chosen layout or for a new one.
    QCoro::Task<> editLayout(bool newLayout);

protected:
    bool event(QEvent *event) override;

private:
    QString lang() const;
    void watchLayouts();
    void watchRows();
    void requestDraw();
    void draw();
    void drawPage(QVBoxLayout *column, const RegisterLayouts &layouts);
    QWidget *layoutRow(const RegisterLayouts &layouts);
    QWidget *rangeRow();
    QWidget *photosRow(const RegisterLayouts &layouts);
    QWidget *giveRow();
    QWidget *tabs();
    QWidget *body();
    QCoro::Task<> pick(bool first);
    QCoro::Task<> withPhotos(RegisterLayout layout, QList<RegisterRow> rows, QString recipient);
    QCoro::Task<> produce(RegisterLayout layout, QList<RegisterRow> rows, QString recipient, QString format);
    const QList<RegisterRow> *loadedRows() const;

    ProviderContainer &container;
    std::optional<HotelSummary> hotel;
    RegisterRange days;
    std::optional<QString> chosenId;
    bool photos = false;
    bool formC = false;
    bool busy = false;
    QString givenError;
    std::optional<AsyncValue<RegisterLayouts>> layouts;
    std::optional<AsyncValue<QList<RegisterRow>>> rows;
    Subscription layoutsWatch;
    Subscription rowsWatch;
    QString watchedLang;
    std::optional<RegisterRange> watchedRange;
    NextTurn drawSoon { this, [this] { draw(); } };
    bool built = false;
    QVBoxLayout *column;
    SetupInput *givenTo;
    KitLabel *givenNote;
};

#pragma once
// The GST section for the chartered accountant: one month's figures to file GSTR-1 and GSTR-3B,
// the bills to companies with a GSTIN, the bills to guests by rate, the SAC summary, the bill
// numbers used, GSTR-3B's table and the advances with no bill yet; printed or exported for the
// CA from the figures on screen, which stay while the month is read again.

#include "answer_tab.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/painted_control.h"

#include <QDate>
#include <QList>

#include <functional>

class QVBoxLayout;

// What the month's lines lead to.
struct GstTaps {
    std::function<void(const QString &billId)> bill;
    std::function<void(const QString &bookingId)> booking;
    std::function<void()> exportForCa;
};

// The month of a hotel with a GSTIN under the chips: the tiles, the dates note with "Export for
// the CA", the bills to companies and the five other cards, one column on phones, two elsewhere.
void fillGstMonth(QVBoxLayout *body, const Ctx &ctx, const GstMonth &month, bool phone, const GstTaps &taps);

class GstTab final : public AccAnswerTab {
    Q_OBJECT
public:
    GstTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent = nullptr);

    const QDate &month() const { return shown; }

protected:
    void fill(QVBoxLayout *body, const Ctx &ctx, bool phone) override;
    std::optional<ReportSource> report() const override;

private:
    void watchMonth();
    void exportForCa();

    QDate shown;
    AsyncValue<GstMonth> answer = AsyncValue<GstMonth>::loading();
    Subscription answerWatch;
};

// One figure of the month: an icon and a label, the figure, a line under it.
class GstTile final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr int height = 104;

    struct Words {
        QString icon;
        QString label;
        QString figure;
        QString line;
    };

    explicit GstTile(Words words, QWidget *parent = nullptr);

    const Words &words() const { return shown; }
    QSize sizeHint() const override { return { 200, height }; }

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    Words shown;
};

// The four tiles: four a row from 900 px of width, else two, 12 px apart both ways.
class GstTiles final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 12;

    explicit GstTiles(const QList<GstTile::Words> &tiles, QWidget *parent = nullptr);

    int perRow() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<GstTile *> tiles;
};

#pragma once
// Small pieces the rooms tab, the room pane, the selection bar and the add-rooms panel share:
// their wording of beds, AC and floors, plain box layouts, a painted line of differently set
// spans, and the one way a setup change is run from a view.

#include "core/net/action_key.h"
#include "core/theme/tollora_colors.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/pane_layout.h"
#include "features/setup/setup_data/setup_state.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class ProviderContainer;
class QHBoxLayout;
class QVBoxLayout;
struct Ctx;

// "1 bed", "2 beds"; Bengali "২ বেড".
QString bedsWords(const Ctx &ctx, qint64 beds);
// "AC" / "এসি" or "Non-AC" / "নন-এসি".
QString acWord(const Ctx &ctx, bool ac);
// "1 floor", "3 floors"; Bengali "৩টি ফ্লোর".
QString floorsWords(const Ctx &ctx, int floors);
// The floor's name, "—" when the setup does not know it.
QString floorName(const SetupData &setup, const QString &floorId);
QString typeName(const SetupData &setup, const QString &roomTypeId);

// A box on the tinted fill with a thin border and rounded corners.
class TintedBox final : public QWidget {
public:
    explicit TintedBox(qreal radius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal radius;
};

// One line of spans, each in its own look and colour of the set, read when it paints.
struct Span {
    QString text;
    TextLook look;
    QColor TolloraColors::*color = &TolloraColors::muted;
};

class SpansLine final : public QWidget {
public:
    explicit SpansLine(QList<Span> spans, QWidget *parent = nullptr);

    QString text() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Span> spans;
};

// Runs one setup change for `view` through the setup state: none when the view is gone by the
// answer, else the failure's words for the user, empty when the change went through. A change
// left unconfirmed reads the setup again. The action key the change was sent under, if any, is
// settled by its outcome.
QCoro::Task<std::optional<QString>> runSetupChange(QWidget *view, ProviderContainer &container,
                                                   SetupController::Operation operation, ActionKey *sentUnder = nullptr);

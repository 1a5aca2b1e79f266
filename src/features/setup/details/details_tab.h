#pragma once
// The hotel's own details on the setup page: name, address, phones, e-mail, times, the payment
// modes staff may pick, GSTIN and house rules, edited in place and saved as a whole from the
// page's floating save bar (or Ctrl+S), and the logo, changed at once on its own. The form
// keeps what the user typed across new documents; an untouched form follows them.

#include "core/async/once_per_turn.h"
#include "core/net/action_key.h"
#include "core/state/provider_container.h"
#include "details_form.h"
#include "features/setup/setup_data/setup_state.h"

#include <qcoro/qcorotask.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class DetailsCard;
class Dropdown;
class FieldBox;
class KitLabel;
class LogoTile;
class PayTile;
class QBoxLayout;
class QKeyEvent;
class QValidator;
class QHBoxLayout;
class QVBoxLayout;
class RiseIn;
class SaveBarHolder;
class SetupInput;
class StayTimeline;
class TextBlock;

struct DetailsTabInputs {
    SetupData setup;
    // The user holds "setup.rooms_rates".
    bool canEdit = false;
    SaveBarHolder *bar = nullptr;
};

class DetailsTab final : public QWidget {
    Q_OBJECT
public:
    // Cards side by side from this window width on, on tablets and desktops.
    static constexpr int twoColumnsFrom = 900;
    static constexpr int barRoom = 84;

    DetailsTab(ProviderContainer &container, DetailsTabInputs inputs, QWidget *parent = nullptr);
    ~DetailsTab() override;

    void setInputs(DetailsTabInputs inputs);

    // The form as it stands.
    DetailsValues values() const;
    bool isDirty() const;
    // The error keys shown, in the order of the checks.
    QStringList errorKeys() const { return _errors; }
    bool isSaving() const { return _saveBusy; }
    bool twoColumns() const { return sideBySide; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    SetupInput *textInput(const QString &key, int maxLength, int lines = 1, QValidator *formatter = nullptr);
    DetailsCard *hotelCard();
    DetailsCard *phoneCard();
    DetailsCard *timesCard();
    DetailsCard *payCard();
    DetailsCard *gstCard();
    DetailsCard *rulesCard();
    void _load(const HotelDetails &details);
    void setPhones(const QStringList &phones);
    void changed();
    void render();
    void renderWords(const Ctx &ctx);
    void renderErrors(const Ctx &ctx);
    void renderPhones(const Ctx &ctx);
    void renderTimes(const Ctx &ctx);
    void renderGst(const Ctx &ctx);
    void renderLogo(const Ctx &ctx);
    void arrange(const Ctx &ctx);
    void _publishBar(bool dirty);
    void followLogo();
    QCoro::Task<> _save();
    void _discard();
    QCoro::Task<> _pickLogo();
    void _removeLogo();
    QCoro::Task<> _logo(SetupController::Operation change, QString done);
    bool _onKey(QKeyEvent *event);

    ProviderContainer &container;
    HotelDetails stored;
    bool canEdit = false;
    QPointer<SaveBarHolder> bar;

    SetupInput *_name;
    SetupInput *_address;
    SetupInput *_town;
    SetupInput *_pin;
    SetupInput *_email;
    SetupInput *_gstin;
    SetupInput *_rules;
    QList<SetupInput *> _phones;
    QString _state;
    QString _checkIn;
    QString _checkOut;
    QSet<QString> _modes;
    bool _saveBusy = false;
    // The same details saved again after an unconfirmed save repeat its key.
    ActionKey detailsSave;
    bool _logoBusy = false;
    QStringList _errors;

    Subscription logoWatch;
    QString logoKey;
    QByteArray logoBytes;
    bool logoFailed = false;

    QMap<QString, FieldBox *> boxes;
    QList<RiseIn *> cards;
    QList<DetailsCard *> titled;
    QBoxLayout *columns;
    QVBoxLayout *left;
    QVBoxLayout *right;
    QWidget *room;
    bool sideBySide = false;
    bool arranged = false;
    LogoTile *logoTile;
    QHBoxLayout *logoActions;
    QWidget *logoWords;
    QVBoxLayout *phonesHolder;
    QWidget *addPhone = nullptr;
    QWidget *stateHolder;
    QWidget *checkInHolder;
    QWidget *checkOutHolder;
    QString timesShown;
    KitLabel *timesError;
    StayTimeline *timeline;
    QList<PayTile *> payTiles;
    KitLabel *payLine;
    QVBoxLayout *gstNoteHolder;
    std::optional<bool> gstNoteShown;
    TextBlock *rulesCount;
    QString languageShown;
    OncePerTurn redraw { this, [this] { render(); } };
};

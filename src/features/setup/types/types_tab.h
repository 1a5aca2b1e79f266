#pragma once
// The "Types & prices" tab of the setup page: a card per room type with its rates, its terms
// without AC, the seasons that change its rate and its rooms; a tile for a new type; the seasons
// card; and a note on how rate changes reach bookings. It only shows and offers: every change
// goes through the actions the page gives it.

#include "features/setup/setup_data/setup_drafts.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

struct TypesTabInputs {
    SetupData data = SetupData::empty();
    bool canEdit = false;
    bool mayManageStaff = false;
    std::function<void(std::optional<RoomTypeDraft>)> onNewType;
    std::function<void(const RoomType &)> onEditType;
    std::function<void()> onAddRooms;
    std::function<void()> onNewSeason;
    std::function<void(const Season &)> onEditSeason;
    // The note's "Who can": to the staff page.
    std::function<void()> onWhoCan;
};

class TypesTab final : public QWidget {
    Q_OBJECT
public:
    // From this width the type column and the seasons card stand side by side.
    static constexpr int besideFrom = 1000;

    explicit TypesTab(TypesTabInputs inputs, QWidget *parent = nullptr);

    void setInputs(TypesTabInputs inputs);
    bool seasonsBeside() const { return beside; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    QWidget *typeColumn(const Ctx &ctx);
    // The cards rise in when the tab first shows; a new document redraws them in place.
    QWidget *rise(QWidget *block, int index);

    TypesTabInputs inputs;
    bool beside = false;
    bool built = false;
    bool risen = false;
    QVBoxLayout *holder;
};

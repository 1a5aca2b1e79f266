#pragma once
// The hotel chooser, at "/hotels": the signed-in user's hotels as cards, searchable from four
// on; a tap opens the hotel and goes on to "/app". A user who is not a platform administrator
// and has one hotel is sent into it at once; a platform administrator may create hotels.

#include "core/auth/auth_state.h"
#include "l10n/language.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class BandBackground;
class HotelGrid;
class LoaderOverlay;
class ProviderContainer;
class Router;
class SearchField;
class TextBlock;
class QVBoxLayout;

class ChooseHotelScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxContentWidth = 1100;
    static constexpr int searchFrom = 4;
    static constexpr int firstCardIndex = 3;

    ChooseHotelScreen(ProviderContainer &container, Router &router, QWidget *parent = nullptr);
    ~ChooseHotelScreen() override;

    // The name of the hotel being opened; none while none is.
    const std::optional<QString> &openingName() const { return opening; }
    HotelGrid *grid() const { return cards; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Actions;
    // What the parts above and below the list are built from.
    struct ChromeKey {
        Language language;
        bool phone;
        AppUser user;
        bool noHotels;
        bool operator==(const ChromeKey &) const = default;
    };

    void follow(AuthState next);
    void render();
    void renderChrome(const Me &me);
    void renderList(const Me &me);
    void syncCards(const Me &me);
    void fitPadding();
    void setSearch(const QString &text);
    void setOpening(std::optional<QString> name);
    void showOverlay();
    void openAlone();
    void tapped(const HotelSummary &hotel);

    ProviderContainer &container;
    Router &router;
    AuthState state;
    QString search;
    std::optional<QString> opening;
    std::optional<ChromeKey> chrome;
    std::optional<Language> cardsLanguage;
    bool built = false;
    bool autoOpenAsked = false;

    QWidget *loader;
    BandBackground *band = nullptr;
    QWidget *content;
    QWidget *top;
    SearchField *searchField;
    QWidget *searchBox;
    QWidget *empty;
    QWidget *noMatch;
    TextBlock *noMatchText;
    HotelGrid *cards;
    QWidget *bottom;
    QVBoxLayout *above;
    QVBoxLayout *below;
    QWidget *column = nullptr;
    QPointer<LoaderOverlay> overlay;
};

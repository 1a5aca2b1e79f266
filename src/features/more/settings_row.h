#pragma once
// One row of the settings cards: an icon in a rounded square, the title (with an orange word
// beside it) over the subtitle, and a control or a chevron at the end. A row narrower than 370
// puts its control under the titles.

#include "core/widgets/controls/painted_control.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class Tag;
class TextBlock;

struct SettingsRowContent {
    QString icon;
    // Shown instead of the icon; the row owns it.
    QWidget *leading = nullptr;
    QString title;
    QString subtitle;
    QString badge;
    bool coach = false;
    // At the end of the row; the row owns it.
    QWidget *trailing = nullptr;
    std::function<void()> onTap;
    bool divider = false;
    // The link colour when none.
    QColor TolloraColors::*iconColor = nullptr;
    QString key;
};

class SettingsRow final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr int narrowBelow = 370;
    static constexpr qreal square = 40;
    static constexpr qreal squareRadius = 12;
    static constexpr qreal iconSize = 20;
    static constexpr int afterSquare = 12;
    static constexpr int padding = 12;
    static constexpr int trailingBelow = 10;

    explicit SettingsRow(SettingsRowContent given, QWidget *parent = nullptr);

    void setIcon(const QString &icon);
    QWidget *trailing() const { return content.trailing; }
    // The control sits under the titles.
    bool isStacked() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override { return content.title; }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Boxes {
        QRectF square;
        QRect title;
        QRect badge;
        QRect subtitle;
        QRect trailing;
        QRectF chevron;
        int height = 0;
    };
    Boxes boxesFor(int width) const;

    SettingsRowContent content;
    TextBlock *title;
    TextBlock *subtitle;
    Tag *badge = nullptr;
};

#pragma once
// Covers the room it is given with the page colour at 78 % and a 96-pixel brand loader in the
// middle, with an optional message; what lies below takes no clicks meanwhile.

#include <QString>
#include <QWidget>

class BrandLoader;

class LoaderOverlay final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal loaderSize = 96;
    static constexpr qreal pageOpacity = 0.78;

    explicit LoaderOverlay(const QString &message = {}, QWidget *parent = nullptr);

    BrandLoader *loader() const { return brandLoader; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BrandLoader *brandLoader;
};

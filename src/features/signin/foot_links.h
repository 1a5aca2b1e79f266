#pragma once
// The footer of the sign-in screen: Terms, Privacy and Help, and in the wide layout the version,
// wrapped and centred ("si-links").

#include <QList>
#include <QWidget>

#include <functional>

class FootLink;
class ProviderContainer;
struct Ctx;

class FootLinks final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal textSize = 12.5;
    static inline const QString version = QStringLiteral("v1.0.6");

    FootLinks(ProviderContainer &container, bool showVersion, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // A link, or a text painted between the links.
    struct Item {
        FootLink *link = nullptr;
        std::function<QString(const Ctx &)> text;
    };
    struct Arrangement {
        QList<QRectF> boxes;
        qreal height = 0;
    };

    Arrangement arrange(qreal width) const;
    QSizeF sizeOf(const Item &item) const;
    void place();

    QList<Item> items;
    // Where the items went at the last placing; painting reads it rather than measuring again.
    QList<QRectF> placed;
};

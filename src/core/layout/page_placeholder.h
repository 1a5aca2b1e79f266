#pragma once
// Stands in for a routed page whose feature has not landed yet: it shows the page's name and the
// arguments the router built it with, and offers the page's back action. Each such page is a
// small subclass in its feature's folder, replaced there by the real page.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QPushButton;

class PagePlaceholder : public QWidget {
    Q_OBJECT
public:
    using Arguments = QList<std::pair<QString, QString>>;

    // `content` (a frame's pages) fills the room below the texts.
    PagePlaceholder(QString name, Arguments arguments, std::function<void()> back = {}, QWidget *content = nullptr,
        QWidget *parent = nullptr);

    const QString &name() const { return pageName; }
    // "tab: upcoming · open: 42".
    QString argumentsText() const;
    // In the context's language.
    QString caption() const;

    static QString shown(const std::optional<QString> &value);
    static QString shown(bool value);

protected:
    void setArguments(Arguments arguments);
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Under the name, painted above the back button and the content: the arguments (when there
    // are any) and the caption.
    QStringList lines() const;
    void makeRoomForLines();

    QString pageName;
    Arguments pageArguments;
    QPushButton *backButton = nullptr;
};

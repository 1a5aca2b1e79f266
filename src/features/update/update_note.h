#pragma once
// The note that a newer build is ready, with its download and "Later": a strip across the top
// of the content on desktops (UpdateStrip) and a card on the home page elsewhere
// (UpdateHomeCard). Both show nothing while there is no offer.

#include "core/app_release/app_update.h"
#include "core/widgets/controls/text_look.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <optional>

class ProviderContainer;
struct Ctx;

// The version as shown: every piece between dots that is a whole number in the language's digits.
QString versionText(const Ctx &ctx, const QString &version);
// "Download · 50 MB", or "Download" without a size.
QString downloadWords(const Ctx &ctx, const AppFile &file);

// What both forms share: the offer they follow and the parts they arrange.
class UpdateNote : public QWidget {
    Q_OBJECT
public:
    const std::optional<AppUpdate> &offer() const { return shown; }

protected:
    UpdateNote(ProviderContainer &container, TextLook titleLook, QWidget *parent);
    // Begins following the offer; each form calls it last in its constructor, once arrange works.
    void start();

    struct Parts {
        QWidget *badge;
        QWidget *title;
        QWidget *body;
        QWidget *download;
        QWidget *later;
    };
    // Puts freshly made parts in place; called again when the offer or the language changes.
    virtual void arrange(Parts parts, QWidget *into) = 0;

    bool event(QEvent *event) override;

private:
    void follow(const std::optional<AppUpdate> &next);
    void rebuild();
    Parts makeParts(const AppUpdate &offer);
    static QCoro::Task<> download(UpdateNote *note, AppFile file);

    ProviderContainer &container;
    TextLook titleLook;
    std::optional<AppUpdate> shown;
    QWidget *content = nullptr;
};

class UpdateStrip final : public UpdateNote {
    Q_OBJECT
public:
    explicit UpdateStrip(ProviderContainer &container, QWidget *parent = nullptr);

protected:
    void arrange(Parts parts, QWidget *into) override;
    void paintEvent(QPaintEvent *event) override;
};

class UpdateHomeCard final : public UpdateNote {
    Q_OBJECT
public:
    explicit UpdateHomeCard(ProviderContainer &container, QWidget *parent = nullptr);

protected:
    void arrange(Parts parts, QWidget *into) override;
};

#pragma once
// Controls that outlive the redraws of the view they stand in: an input keeps what is typed, its
// caret and its focus however often the boxes around it are built again. Each is made once under
// its key; a redraw places it in the new boxes; one the redraw leaves out waits hidden on the view.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QBoxLayout;
class QWidget;

class KeptControls {
public:
    // `home` is the view: the controls are made on it and wait on it while left out.
    explicit KeptControls(QWidget *home);

    // The control kept under `key`, made on first asking on `maker` (the view when none); an
    // unnamed control takes the key as its name, except an input, whose key names its editor.
    QWidget *control(const QString &key, const std::function<QWidget *()> &make, QWidget *maker = nullptr);
    template <typename W> W *kept(const QString &key, const std::function<W *()> &make, QWidget *maker = nullptr)
    {
        return static_cast<W *>(control(key, [&make]() -> QWidget * { return make(); }, maker));
    }
    // Keeps a control made elsewhere under `key`.
    void insert(const QString &key, QWidget *control);
    // The control kept under `key`, or null.
    QWidget *find(const QString &key) const;
    bool holds(const QWidget *widget) const;

    // Empties `column` and fills it with `views`: a kept control placed again stays where it
    // stands, one inside a view that goes waits on the view, and the other views go.
    void refill(QBoxLayout *column, const QList<QWidget *> &views);
    // After a redraw: the kept controls placed show, those left out stay hidden on the view.
    void showPlaced() const;

private:
    QPointer<QWidget> home;
    QHash<QString, QPointer<QWidget>> controls;
};

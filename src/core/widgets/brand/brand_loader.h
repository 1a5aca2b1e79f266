#pragma once
// The loader of busy pages, sheets and dialogs: the looping brand mark from 40 pixels up, the small
// spinner below that, with an optional message under it. Read out as "Loading", or as its message.

#include <QString>
#include <QWidget>

class BrandLoopView;

class BrandLoader final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal markFrom = 40;
    static constexpr int messageGap = 14;
    static constexpr qreal messageSize = 14;

    explicit BrandLoader(qreal size, const QString &message = {}, QWidget *parent = nullptr);

    // The BrandMark or the MiniLoader.
    BrandLoopView *loader() const { return spinner; }
    QString message() const { return text; }

private:
    BrandLoopView *spinner;
    QString text;
};

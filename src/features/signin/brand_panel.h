#pragma once
// The brand views of the sign-in screen: the blue pane of the wide layout, the phone layout's
// headline and its demo link.

#include "core/widgets/controls/painted_control.h"

#include <QWidget>

class Headline;
class MarkWithNotes;
class ProviderContainer;
class QScrollArea;
class TextBlock;

class BrandPanel final : public QWidget {
    Q_OBJECT
public:
    explicit BrandPanel(ProviderContainer &container, QWidget *parent = nullptr);
    ~BrandPanel() override;

    // The ringed mark above the text, none when its area is too small.
    MarkWithNotes *mark() const { return ringed.get(); }
    bool showsBenefits() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildText();
    void readWords();
    void arrange();
    void placeMark(const QRect &area);

    ProviderContainer &container;
    QWidget *markArea;
    std::unique_ptr<MarkWithNotes> ringed;
    QScrollArea *textScroll;
    QWidget *textRoot;
    QWidget *textColumn;
    TextBlock *eyebrow = nullptr;
    Headline *headline = nullptr;
    qreal headlineSize = 0;
    TextBlock *body = nullptr;
    QWidget *benefitRow = nullptr;
    QList<TextBlock *> benefitTexts;
    TextBlock *number = nullptr;
};

class PhoneHeadline final : public QWidget {
    Q_OBJECT
public:
    explicit PhoneHeadline(QWidget *parent = nullptr);
};

// A card that opens the demo request.
class DemoLink final : public PaintedControl {
    Q_OBJECT
public:
    explicit DemoLink(ProviderContainer &container, QWidget *parent = nullptr);

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TextBlock *title;
};

#include "follow_words.h"

#include "core/theme/ctx_root.h"
#include "core/widgets/controls/text_block.h"

namespace {

class WordsFollower final : public QObject {
public:
    WordsFollower(QWidget *widget, Words words, std::function<void(const QString &)> apply)
        : QObject(widget)
        , widget(widget)
        , words(std::move(words))
        , apply(std::move(apply))
    {
        widget->installEventFilter(this);
        if (CtxRoot::find(widget))
            refresh();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A widget may be polished before it joins the window (a scroll view shows its content
        // as it takes it): it reads its words again once it shows there.
        if (contextArrived(widget, event))
            refresh();
        return false;
    }

private:
    void refresh() { apply(words(Ctx::of(widget))); }

    QWidget *widget;
    Words words;
    std::function<void(const QString &)> apply;
};

} // namespace

void followWords(QWidget *widget, Words words, std::function<void(const QString &)> apply)
{
    new WordsFollower(widget, std::move(words), std::move(apply));
}

void followWords(TextBlock *block, Words words)
{
    followWords(block, std::move(words), [block](const QString &text) { block->setText(text); });
}

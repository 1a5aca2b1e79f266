/*
 * Puts two language options side by side on a rounded plate and ties them to the locale provider.
 * A tap only writes the language to the provider; the watcher then moves both options, so they
 * follow changes made elsewhere too.
 */
#include "lang_toggle.h"

#include "core/settings/locale_controller.h"
#include "core/state/provider_container.h"
#include "features/signin/glass.h"
#include "features/signin/lang_option.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

LangToggle::LangToggle(ProviderContainer &container, bool onDark, QWidget *parent)
    : QWidget(parent)
    , onDark(onDark)
{
    // The container is captured by reference, so it must outlive both options.
    auto pick = [&container](Language language) {
        return [&container, language] { container.notifier(localeProvider).set(language); };
    };
    // The names of the languages read the same in both.
    english = new LangOption(u"English"_s, onDark, pick(Language::En));
    bengali = new LangOption(u"বাংলা"_s, onDark, pick(Language::Bn));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(margin, margin, margin, margin);
    row->setSpacing(0);
    row->addWidget(english);
    row->addWidget(bengali);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // The first value is shown without motion and later ones blend. The flag is on the heap
    // because the callback cannot change its own captures, and its copies must share it.
    auto how = std::make_shared<Motion>(Motion::Instant);
    container.watch(localeProvider, this, [this, how](Language language) {
        english->choose(language == Language::En, *how);
        bengali->choose(language == Language::Bn, *how);
        *how = Motion::Animated;
    });
}

LangOption *LangToggle::option(Language language) const { return language == Language::Bn ? bengali : english; }

void LangToggle::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a unit in on each side, so the 1-wide border is not cut at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal corner = box.height() / 2;
    painter.setPen(QPen(onDark ? QColor::fromRgba(Glass::border) : c.line, 1));
    painter.setBrush(onDark ? QColor::fromRgba(Glass::fill) : c.surface);
    painter.drawRoundedRect(box, corner, corner);
}

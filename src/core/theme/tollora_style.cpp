/*
 * Runs the application on Fusion with two values replaced, the tooltip delay and the scroll bar
 * thickness; other hints and metrics pass through to QProxyStyle.
 */
#include "tollora_style.h"

#include <QApplication>
#include <QStyleFactory>

TolloraStyle::TolloraStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TolloraStyle::install()
{
    // The cast makes repeated calls do nothing while this style is active; QApplication takes
    // ownership of the new one.
    if (!qobject_cast<TolloraStyle *>(QApplication::style()))
        QApplication::setStyle(new TolloraStyle);
}

int TolloraStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return toolTipDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int TolloraStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_ScrollBarExtent)
        return scrollBarThickness;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

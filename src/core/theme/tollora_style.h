#pragma once
// The application style: Fusion with the few metrics a style sheet cannot give.

#include <QProxyStyle>

class TolloraStyle final : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int toolTipDelayMs = 500;
    static constexpr int scrollBarThickness = 6;

    TolloraStyle();
    // Installs the style on the application unless it runs on it already.
    static void install();

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
};

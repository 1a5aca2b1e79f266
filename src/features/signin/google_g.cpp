/*
 * Paints a four-coloured mark from path strings written on a square grid. The strings are parsed
 * on the first paint and kept in one list that every instance shares. That list has the order of
 * the colour table, so path i is filled with colour i. Each paint scales the grid to the widget,
 * whose side the constructor fixes.
 */
#include "google_g.h"

#include "core/widgets/accessible_role.h"
#include "path_data.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// The mark's four arcs on a 48-unit square, in Google's own colours.
constexpr qreal gridUnits = 48;

struct Arc {
    QRgb color;
    // A view of a string literal, which lives as long as the program, so nothing here owns or
    // copies text.
    QStringView data;
};

constexpr Arc arcs[] = {
    // The upper arc.
    { 0xFFEA4335, u"M24 9.5c3.54 0 6.71 1.22 9.21 3.6l6.85-6.85C35.9 2.38 30.47 0 24 0 14.62 0 6.51 5.38 2.56 "
                  u"13.22l7.98 6.19C12.43 13.72 17.74 9.5 24 9.5z" },
    // The right arc with the crossbar.
    { 0xFF4285F4, u"M46.98 24.55c0-1.57-.15-3.09-.38-4.55H24v9.02h12.94c-.58 2.96-2.26 5.48-4.78 7.18l7.73 "
                  u"6c4.51-4.18 7.09-10.36 7.09-17.65z" },
    // The left arc.
    { 0xFFFBBC05, u"M10.53 28.59c-.48-1.45-.76-2.99-.76-4.59s.27-3.14.76-4.59l-7.98-6.19C.92 16.46 0 20.12 0 "
                  u"24c0 3.88.92 7.54 2.56 10.78l7.97-6.19z" },
    // The lower arc.
    { 0xFF34A853, u"M24 48c6.48 0 11.93-2.13 15.89-5.81l-7.73-6c-2.15 1.45-4.92 2.3-8.16 2.3-6.26 "
                  u"0-11.57-4.22-13.47-9.91l-7.98 6.19C6.51 42.62 14.62 48 24 48z" },
};

// Read once: the data never changes.
const QList<QPainterPath> &arcPaths()
{
    static const QList<QPainterPath> paths = [] {
        QList<QPainterPath> all;
        for (const Arc &arc : arcs)
            all.append(parsePathData(arc.data));
        return all;
    }();
    return paths;
}

} // namespace

GoogleG::GoogleG(int size, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(u"google-g"_s);
    setAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(u"Google"_s);
}

void GoogleG::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // gridUnits is a qreal, so nothing is truncated: a widget 24 wide gives 0.5. The width alone
    // is enough, as the widget is square.
    const qreal scale = width() / gridUnits;
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    const QList<QPainterPath> &paths = arcPaths();
    for (qsizetype i = 0; i < paths.size(); ++i)
        painter.fillPath(paths[i], QColor::fromRgba(arcs[i].color));
}

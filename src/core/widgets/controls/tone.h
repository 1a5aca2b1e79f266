#pragma once
// The five tints of tags, avatars and tinted rows, each a background and a foreground of the
// current colour set.

#include <QColor>
#include <QString>

struct Ctx;
struct TolloraColors;

enum class Tone { Blue, Orange, Green, Muted, Season };

struct ToneColors {
    QColor background;
    QColor foreground;
};

ToneColors toneColors(const Ctx &ctx, Tone tone);
ToneColors toneColors(const TolloraColors &c, Tone tone);
// "Tone.blue", "Tone.season".
QString toneName(Tone tone);

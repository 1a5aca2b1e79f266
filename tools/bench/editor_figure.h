#pragma once
// The booking editor's first frame: a new booking's editor opened on the sample sea-view lodge
// (its setup in the state container, the stay's free rooms answered a moment later, as a local
// service does), with motion reduced. Per run: the time from the press to the first frame after
// which nothing in the editor moves or changes size, and how many distinct frames the window
// painted until it stopped changing (goal: one, the editor whole in its first frame).

#include "figure.h"

QList<FigureLine> measureEditorFirstFrame(const RunPlan &plan);

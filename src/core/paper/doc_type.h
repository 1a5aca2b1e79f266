#pragma once
// The type of printed documents: Outfit for English and Hind Siliguri for Bengali, each the other's
// fallback, with figures of one width so that amounts line up in columns.

#include "core/doc/doc_text.h"

namespace Paper {

Doc::TextStyle documentText(bool bengali, double size);

// The ink documents are printed in, and its quieter shade for notes and the foot.
QColor ink();
QColor quietInk();

// The product's name as papers sign their foot with it: "Toll", "o" and "ra" in `style` made bold,
// the "o" in the brand's orange and the rest in its blue.
QList<Doc::TextRun> wordmark(Doc::TextStyle style);

} // namespace Paper

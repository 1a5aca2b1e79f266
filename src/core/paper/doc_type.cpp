#include "doc_type.h"

#include "core/theme/app_fonts.h"

namespace Paper {

Doc::TextStyle documentText(bool bengali, double size)
{
    return { .families = AppFonts::textFamilies(bengali, true), .size = size };
}

} // namespace Paper

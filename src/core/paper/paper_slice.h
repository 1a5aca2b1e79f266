#pragma once
// The part of a document on one page: whether it carries the head (the first page) and the tail
// (the last page), its rows from `from` to before `to` (none: to the end), and its page number.

#include <optional>

namespace Paper {

struct PaperSlice {
    bool withHead = true;
    bool withTail = true;
    int from = 0;
    std::optional<int> to;
    int page = 1;
    int pages = 1;

    static PaperSlice whole() { return {}; }
    bool operator==(const PaperSlice &) const = default;
};

} // namespace Paper

#pragma once
// The threads that paint document pages, several pages at once. They are kept for the program's
// life, so each keeps its fonts warm from one document to the next.

#include <functional>

namespace Doc {

// Calls `work` for every index from 0 to count - 1 on the page threads and returns when all are
// done; the first exception thrown is rethrown here. Not to be called from a page thread.
void onPageThreads(int count, const std::function<void(int)> &work);

} // namespace Doc

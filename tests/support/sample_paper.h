#pragma once
// A bill-shaped paper made of document boxes: a head, a table head, rows (every third one wraps onto
// a second line), the totals tail and a foot, each marked as page cutting reads them.

#include "core/doc/doc_box.h"
#include "core/paper/paper_marks.h"
#include "core/paper/paper_slice.h"
#include "core/paper/sheet_size.h"

struct SamplePaper {
    Paper::SheetSize sheet = Paper::SheetSize::a5();
    int rows = 8;
    bool bengali = false;
    Paper::PaperSlice slice = Paper::PaperSlice::whole();
};

// The paper's view; its parts are recorded in `marks`.
Doc::BoxPtr samplePaper(const SamplePaper &paper, Paper::PaperMarks &marks);

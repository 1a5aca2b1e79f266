#pragma once
// A paper bill drawn from its worded document on a sheet: the head with the hotel and the bill's
// facts, the charges table with its totals, the tail with the SAC summary, the amount in words,
// the note and the signatures, the footer with the page and the wordmark, and the stamp of a
// cancelled bill or an old copy. It draws the whole bill or one page's part of it, and marks the
// parts that pages are cut by.

#include "bill_doc.h"
#include "core/doc/doc_box.h"
#include "core/paper/paper_marks.h"
#include "core/paper/paper_slice.h"
#include "core/paper/sheet_size.h"

#include <QImage>

#include <optional>

struct BillPaperView {
    BillDoc doc;
    Paper::SheetSize sheet;
    Paper::PaperSlice slice = Paper::PaperSlice::whole();
    // A page image: exactly one page high, the footer at its bottom.
    bool forPrint = false;
    // When given, the parts are recorded in it: "head", "tableHead", "row" and each row's index
    // over the whole bill, "tail" and "foot".
    Paper::PaperMarks *marks = nullptr;
    // The hotel's logo decoded; none: decoded here from the document's logo bytes.
    std::optional<QImage> logo;

    // The paper, to be laid out at the sheet's width (and, for print, its height).
    Doc::BoxPtr build() const;
};

// The logo bytes decoded; none without bytes or when they are no image.
std::optional<QImage> decodedLogo(const std::optional<QByteArray> &bytes);

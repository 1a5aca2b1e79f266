#pragma once
// Worded paper bills of the sample lodge for the page tests, the benchmark and the gallery: the
// bill of bill_json with as many charge rows as asked (rooms, extra persons and other charges,
// every fourth with a longer text), English or Bengali, cancelled or an old copy when asked.

#include "features/bills/bill_doc.h"

#include <QByteArray>
#include <QDateTime>

struct SampleBill {
    int rows = 3;
    QString language = QStringLiteral("en");
    bool cancelled = false;
    bool oldCopy = false;
    bool logo = true;
};

BillDoc sampleBill(const SampleBill &sample = {});
// The sample lodge's logo, a PNG file.
QByteArray sampleLogo();

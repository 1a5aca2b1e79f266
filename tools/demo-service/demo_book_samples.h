#pragma once
// More of a hotel's sample books kept in a file of their own: the sample's "more" object (its
// file taken in by "$include") adds its ledgers, entries and expenses after the sample's own and
// its openings beside them.

#include <QJsonObject>

QJsonObject withMoreSamples(QJsonObject sample);

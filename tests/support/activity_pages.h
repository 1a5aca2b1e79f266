#pragma once
// The hotel's history paged as the service pages it: newest first, "limit" records at most, only
// those older than the "before" cursor, only one user's with "userId", and "nextBefore" the
// cursor of the next older page (null at the oldest). The demo service pages its history so too.

#include "fake_service.h"

#include <QJsonObject>
#include <QList>

// `items`: newest first, each with its whole-number "id" falling as the records get older.
QJsonObject activityPage(const QList<QJsonObject> &items, const FakeRequest &request);

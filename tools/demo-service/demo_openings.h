#pragma once
// The opening balances as the demo shows them: books whose first month is still open start with
// the chartered accountant's figures typed ₹2,500 apart (the owner's capital short on the credit
// side), so the opening balances have a difference to put right; closed books are left as given.

#include <QJsonObject>

// The books' sample with its openings so typed.
QJsonObject withDemoOpenings(QJsonObject sample);

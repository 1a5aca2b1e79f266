#pragma once
// The service calls of self sign-up: the WhatsApp code, then the new hotel. Not bound to a hotel:
// the user has none yet.

#include "core/auth/me.h"
#include "signup_form.h"

#include <QJsonObject>
#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

// The new hotel and the user record that now lists it.
struct SignupDone {
    Me me;
    HotelSummary hotel;
};

class SignupApi {
public:
    explicit SignupApi(std::shared_ptr<ApiClient> api);

    // Sends (or sends again) the six-digit code to the form's mobile number on WhatsApp.
    QCoro::Task<SignupCode> sendCode(QString mobileDigits);
    // Creates the hotel. Fails with ApiException, also when the answer's Me lacks the new hotel.
    QCoro::Task<SignupDone> create(SignupForm form, QString code);

    static QJsonObject createBody(const SignupForm &form, const QString &code);
    // The hotel of `me` whose id is the answer's "hotelId" read as text (a number works too).
    static SignupDone readCreated(const QJsonValue &answer);

private:
    std::shared_ptr<ApiClient> api;
};

/*
 * Posts the two requests of self sign-up and turns their JSON answers into typed results.
 * sendCode() asks for a code; create() sends the form and the code through createBody() and hands
 * the answer to readCreated(), which finds the new hotel or throws. Keeping the two calls in order
 * is up to the caller.
 */
#include "signup_api.h"

#include "core/net/api_client.h"
#include "core/net/api_exception.h"
#include "core/net/api_path.h"

using namespace Qt::StringLiterals;

namespace {

const ApiPath signupPath = ApiPath::v1() / u"signup"_s;

QJsonObject mobileBody(const QString &mobileDigits) { return { { u"mobile"_s, mobileDigits } }; }

} // namespace

SignupApi::SignupApi(std::shared_ptr<ApiClient> api)
    : api(std::move(api))
{ }

QCoro::Task<SignupCode> SignupApi::sendCode(QString mobileDigits)
{
    // The coroutine's own copy keeps the client alive while the request runs, even if this
    // SignupApi is destroyed meanwhile.
    const std::shared_ptr<ApiClient> client = api;
    auto request = client->post(signupPath / u"code"_s, mobileBody(mobileDigits));
    const QJsonValue answer = co_await request;
    co_return SignupCode::fromJson(answer.toObject());
}

QCoro::Task<SignupDone> SignupApi::create(SignupForm form, QString code)
{
    const std::shared_ptr<ApiClient> client = api;
    auto request = client->post(signupPath, createBody(form, code));
    const QJsonValue answer = co_await request;
    co_return readCreated(answer);
}

QJsonObject SignupApi::createBody(const SignupForm &form, const QString &code)
{
    return { { u"hotelName"_s, form.hotel.trimmed() }, { u"town"_s, form.town.trimmed() },
        { u"state"_s, form.state.value_or(QString()) }, { u"ownerName"_s, form.owner.trimmed() },
        { u"mobile"_s, form.mobileDigits() }, { u"gstin"_s, form.gstin.trimmed() }, { u"agreed"_s, form.agreed },
        { u"code"_s, code } };
}

SignupDone SignupApi::readCreated(const QJsonValue &answer)
{
    const QJsonObject json = answer.toObject();
    const Me me = Me::fromJson(json.value(u"me"_s).toObject());
    // Going through a variant lets the number 12 and the text "12" both compare as "12". A missing
    // id becomes empty, which the loop refuses to match.
    const QString hotelId = json.value(u"hotelId"_s).toVariant().toString();
    for (const HotelSummary &hotel : me.hotels())
        if (!hotelId.isEmpty() && hotel.id() == hotelId)
            return { me, hotel };
    // The service's generic failure: the screen shows its usual error text.
    throw ApiException(u"error"_s, std::nullopt, std::nullopt, json);
}

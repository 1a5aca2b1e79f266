#pragma once

#include "me.h"

#include <QJsonValue>
#include <QString>

// A sign-in answer, read whole before anything of it is kept: the two tokens and the user.
struct SessionAnswer {
    QString accessToken;
    QString refreshToken;
    Me me;

    // Throws std::invalid_argument for an answer of another shape.
    static SessionAnswer fromJson(const QJsonValue &answer);
};

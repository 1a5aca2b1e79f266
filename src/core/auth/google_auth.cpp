/*
 * Provides one instance, created on first use, whose coroutines finish without suspending.
 */
#include "google_auth.h"

GoogleAuth &GoogleAuth::instance()
{
    static GoogleAuth auth;
    return auth;
}

QCoro::Task<> GoogleAuth::start() { co_return; }

QCoro::Task<> GoogleAuth::signOut() { co_return; }

/*
 * Needs both status 422 and one of the two masking codes.
 */
#include "mask_refusal.h"

#include "core/net/api_exception.h"

bool isMaskRefusal(const ApiException &error)
{
    return error.status() == 422
        && (error.code() == QLatin1String("mask_failed") || error.code() == QLatin1String("mask_shows"));
}

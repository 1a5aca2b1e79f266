#pragma once

#include "api_exception.h"

struct HttpAnswer;

// The failure a user is told of for an answer outside 200 to 299, or no answer at all: the
// answer's "detail", else its "title" (a number or other value as its text), else "error"; its
// status, its "code" as text and its JSON object kept.
ApiException failureOfAnswer(const HttpAnswer &answer);

#pragma once
// A byte count in words: "1 KB", "1.5 MB", "1 GB", numbers in the context's language.

#include "core/theme/ctx.h"

#include <QString>

QString bytesWords(const Ctx &ctx, qint64 bytes);

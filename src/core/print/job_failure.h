#pragma once
// What a print sheet says when one of its jobs failed: nothing for a cancelled save dialog, the
// roll's words for a roll problem, the save's words for a file not written, else errorText.

#include <QString>

#include <exception>
#include <optional>

struct Ctx;

std::optional<QString> jobFailureText(const Ctx &ctx, std::exception_ptr failure);

#pragma once
// The body of an account tab whose answer is not there yet: the brand loader while it is read;
// after a failed read a card with the failure's words and "Try again", which reads every answer
// of the family again, not only the one awaited.

#include <QString>

#include <optional>

class FamilyBase;
class ProviderContainer;
class QWidget;

QWidget *reportWait(ProviderContainer &container, const FamilyBase &family, const std::optional<QString> &failure);

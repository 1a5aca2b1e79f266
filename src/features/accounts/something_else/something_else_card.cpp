#include "something_else.h"

SomethingElseCard::SomethingElseCard(ProviderContainer &container, SomethingElse summary, QDate month, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , summary(std::move(summary))
    , month(month)
{
    setObjectName(QStringLiteral("acc-something-else"));
}

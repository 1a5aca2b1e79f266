#include "expense_photo.h"

#include <QPainter>

ExpensePhoto::ExpensePhoto(ProviderContainer &, const QString &photoId, QWidget *parent)
    : QWidget(parent)
    , id(photoId)
{ }

void ExpensePhoto::paintEvent(QPaintEvent *) { }

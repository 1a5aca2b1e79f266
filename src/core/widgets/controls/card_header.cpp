/*
 * Lays a title and an optional trailing control in one row, and passes later titles on to the text
 * block.
 */
#include "card_header.h"

#include "core/widgets/controls/text_block.h"

#include <QHBoxLayout>

CardHeader::CardHeader(const QString &text, QWidget *trailing, QMargins padding, QWidget *parent)
    : QWidget(parent)
    , title(new TextBlock(
          text, { .size = titleSize, .weight = 600 }, &TolloraColors::ink, Qt::AlignLeft, QAccessible::Heading))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding);
    row->setSpacing(0);
    // Stretch 1 against 0 gives the title the spare width, which pushes the control to the end.
    row->addWidget(title, 1, Qt::AlignVCenter);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
}

void CardHeader::setTitle(const QString &text) { title->setText(text); }

/*
 * Puts a child into a frame's own layout with equal margins.
 */
#include "child_frame.h"

#include <QVBoxLayout>
#include <QWidget>

// `frame` must not have a layout yet: Qt won't install a second.
void frameChild(QWidget *frame, QWidget *child, int margin)
{
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(child);
    QSizePolicy policy = child->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    child->setSizePolicy(policy);
}

#pragma once
// The marks that turn the direction of the text around them (U+202A–U+202E, U+2066–U+2069). No
// name, message or file of a hotel needs one, and one hidden in a name reverses what follows it,
// so they are dropped wherever a text comes in: read from the service, typed or pasted, and
// before it becomes a message or a file's name.

#include <QString>

bool isBidiControl(QChar ch);
QString withoutBidiControls(QString text);

#pragma once
// The help button of both sign-in layouts: the guide "sign-in", the topic "Sign in".

#include <QString>

class ProviderContainer;
class QWidget;
struct Ctx;

// "Sign in": the form's title and the help topic.
QString signInTitle(const Ctx &ctx);

// `onBand`: the look for the blue background of the phone layout.
QWidget *signInHelpButton(ProviderContainer &container, bool onBand);

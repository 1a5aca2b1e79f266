/*
 * Makes the sign-in help button and keeps its topic in step with the form's title by drawing both
 * from signInTitle.
 */
#include "sign_in_help.h"

#include "core/format/l10n_x.h"
#include "core/help/help_menu_button.h"
#include "features/signin/follow_words.h"

using namespace Qt::StringLiterals;

QString signInTitle(const Ctx &ctx) { return tr2(ctx, u"Sign in"_s, u"লগ-ইন করুন"_s); }

QWidget *signInHelpButton(ProviderContainer &container, bool onBand)
{
    auto *button = new HelpMenuButton(container, u"sign-in"_s, {}, onBand);
    followWords(button, signInTitle, [button](const QString &topic) { button->setTopic(topic); });
    return button;
}

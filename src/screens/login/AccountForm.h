#pragma once

#include "platform/kit/TextInput.h"

namespace velmora {

/// The page that sign-in and the password reset share: a banner, the logo and a title, then fields and a
/// button, each under the one before. On Android it slides up while a field has the focus, to stay clear of
/// the keyboard.
class AccountForm : public DisplayObject
{
public:
    AccountForm(const QString& title, int titleFontSize);

    TextInput& addEmailField();
    TextInput& addPasswordField();
    void addButton(const QString& label, Callback callback);

    /// A text button in the bottom corner at `side`, as wide as that share of the form.
    void addLink(const QString& label, Qt::AlignmentFlag side, double widthShare, Callback callback);

    /// What was typed, without any white space.
    [[nodiscard]] static QString entry(const TextInput& input);

private:
    TextInput& addField(const QString& prompt, const QString& icon, TextInput::Kind kind);
    void slideTo(double top);

    double m_nextTop = 0;
    Lifetime m_slide;
};

} // namespace velmora

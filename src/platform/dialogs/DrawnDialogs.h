#pragma once

#include "platform/dialogs/Dialogs.h"

namespace velmora {

/// Dialogs drawn on the stage in a light phone style, for systems that have none of their own.
class DrawnDialogs : public Dialogs
{
public:
    void showAlert(Lifetime& owner, const Alert& alert, std::function<void(int)> pressed) override;
    void showPicker(Lifetime& owner, const Picker& picker,
                    std::function<void(std::optional<int>)> closed) override;
    void showSpinner(Lifetime& owner, const QString& message) override;
    [[nodiscard]] ProgressBar showProgress(Lifetime& owner, const QString& title,
                                           const QString& message) override;
};

} // namespace velmora

#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Service.h"

#include <QStringList>

#include <optional>

namespace velmora {

/// The device's modal dialogs. They lie above everything else, and the user cannot dismiss one but by its
/// buttons. A dialog closes, without calling back, when its owner ends.
class Dialogs : public Service<Dialogs>
{
public:
    struct Alert {
        QString title;
        QString message;
        QStringList buttons;
    };

    struct Picker {
        QString title;
        QString cancelLabel;
        QString acceptLabel;
        QStringList rows;
        int selectedRow = 0;
    };

    /// Moves a progress dialog's bar to a fraction of 1. It does nothing once the dialog has closed.
    using ProgressBar = std::function<void(double)>;

    /// `pressed` gets the index of the button, after the alert has closed.
    virtual void showAlert(Lifetime& owner, const Alert& alert, std::function<void(int)> pressed) = 0;

    /// `closed` gets the accepted row, or none if the user cancelled.
    virtual void showPicker(Lifetime& owner, const Picker& picker,
                            std::function<void(std::optional<int>)> closed) = 0;

    /// The spinner takes every touch and key, and does nothing with them.
    virtual void showSpinner(Lifetime& owner, const QString& message) = 0;

    [[nodiscard]] virtual ProgressBar showProgress(Lifetime& owner, const QString& title,
                                                   const QString& message) = 0;
};

} // namespace velmora

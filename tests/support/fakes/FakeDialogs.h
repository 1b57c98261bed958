#pragma once

#include "platform/dialogs/Dialogs.h"

namespace velmora {

/// Records dialogs, and lets a test answer them. A dialog is open until it is answered or its owner ends.
class FakeDialogs : public Dialogs
{
public:
    struct Progress {
        QString title;
        QString message;
        double fraction = 0;
    };

    void showAlert(Lifetime& owner, const Alert& alert, std::function<void(int)> pressed) override;
    void showPicker(Lifetime& owner, const Picker& picker,
                    std::function<void(std::optional<int>)> closed) override;
    void showSpinner(Lifetime& owner, const QString& message) override;
    [[nodiscard]] ProgressBar showProgress(Lifetime& owner, const QString& title,
                                           const QString& message) override;

    /// The newest open dialog of each kind.
    [[nodiscard]] std::optional<Alert> alert() const;
    [[nodiscard]] std::optional<Picker> picker() const;
    [[nodiscard]] std::optional<QString> spinner() const;
    [[nodiscard]] std::optional<Progress> progress() const;

    /// These answer the newest open alert or picker, and fail the test if they cannot.
    void press(const QString& button);
    void pick(std::optional<int> row);

    /// Every alert shown so far, open or not.
    std::vector<Alert> alerts;

private:
    template <typename Content, typename Answer = int>
    struct Shown {
        Lifetime::Token open;
        Content content;
        std::function<void(Answer)> answer;
    };

    std::vector<Shown<Alert>> m_alerts;
    std::vector<Shown<Picker, std::optional<int>>> m_pickers;
    std::vector<Shown<QString>> m_spinners;
    std::vector<Shown<Progress>> m_progresses;
};

} // namespace velmora

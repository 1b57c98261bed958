/*
 * Keeps each dialog with its owner's token and its answer callback, and opens no window. The
 * getters and the answering methods find their dialog through the same search, so what a test
 * reads is what it then answers.
 */
#include "support/fakes/FakeDialogs.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

auto* newestOpen(auto& dialogs)
{
    // Closed entries stay in the list, so the search runs from the back and passes over them: with
    // A open and a later B closed, it finds A.
    const auto found =
        std::find_if(dialogs.rbegin(), dialogs.rend(), [](const auto& shown) { return shown.open.alive(); });
    return found == dialogs.rend() ? nullptr : &*found;
}

auto openContent(const auto& dialogs)
{
    const auto* shown = newestOpen(dialogs);
    return shown ? std::optional(shown->content) : std::nullopt;
}

void close(auto& shown, auto result)
{
    shown.open = {};
    // The callback may show another dialog, which can reallocate the vector and leave `shown`
    // dangling. So the entry is marked closed and its callback taken out first, and `shown` is not
    // touched afterwards.
    if (const auto answer = std::exchange(shown.answer, {}))
        answer(result);
}

} // namespace

void FakeDialogs::showAlert(Lifetime& owner, const Alert& alert, std::function<void(int)> pressed)
{
    alerts.push_back(alert);
    m_alerts.push_back({owner.token(), alert, std::move(pressed)});
}

void FakeDialogs::showPicker(Lifetime& owner, const Picker& picker,
                             std::function<void(std::optional<int>)> closed)
{
    m_pickers.push_back({owner.token(), picker, std::move(closed)});
}

void FakeDialogs::showSpinner(Lifetime& owner, const QString& message)
{
    m_spinners.push_back({owner.token(), message});
}

Dialogs::ProgressBar FakeDialogs::showProgress(Lifetime& owner, const QString& title, const QString& message)
{
    m_progresses.push_back({owner.token(), {title, message}});
    // The index stays valid while the vector grows, as no entry is removed.
    return owner.guard([this, index = m_progresses.size() - 1](double fraction) {
        m_progresses[index].content.fraction = fraction;
    });
}

std::optional<Dialogs::Alert> FakeDialogs::alert() const
{
    return openContent(m_alerts);
}

std::optional<Dialogs::Picker> FakeDialogs::picker() const
{
    return openContent(m_pickers);
}

std::optional<QString> FakeDialogs::spinner() const
{
    return openContent(m_spinners);
}

std::optional<FakeDialogs::Progress> FakeDialogs::progress() const
{
    return openContent(m_progresses);
}

void FakeDialogs::press(const QString& button)
{
    auto* shown = newestOpen(m_alerts);
    ASSERT_TRUE(shown) << "No alert is open";
    // A missing label gives -1, which the next check turns into a test failure.
    const auto index = static_cast<int>(shown->content.buttons.indexOf(button));
    ASSERT_GE(index, 0) << qPrintable(shown->content.title) << " has no button " << qPrintable(button);
    close(*shown, index);
}

void FakeDialogs::pick(std::optional<int> row)
{
    auto* shown = newestOpen(m_pickers);
    ASSERT_TRUE(shown) << "No picker is open";
    close(*shown, row);
}

} // namespace velmora

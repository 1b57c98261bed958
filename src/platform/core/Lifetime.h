#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

/// An operation without arguments or result. An empty one stands for "do nothing".
using Callback = std::function<void()>;

/// Runs `callback` unless it is empty. It is taken by value, so it may destroy whatever held it.
void runIfSet(Callback callback);

/// The owner of subscriptions, timers, requests and dialogs: whatever was started with a lifetime stops
/// when that lifetime ends. It can be used again afterwards.
class Lifetime
{
public:
    /// Tells whether the lifetime that gave it out has ended since.
    class Token
    {
    public:
        [[nodiscard]] bool alive() const { return !m_anchor.expired(); }

    private:
        friend class Lifetime;
        std::weak_ptr<const void> m_anchor;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime();

    /// Silences everything that belongs to this lifetime, then runs the clean-ups, newest first.
    void end();

    void onEnd(Callback cleanUp);

    /// A clean-up that is forgotten once `task` has ended, so that short tasks do not pile up on a long life.
    void onEndDuring(Token task, Callback cleanUp);

    [[nodiscard]] Token token();

    /// Makes an object that is destroyed when the lifetime ends.
    template <typename T, typename... Args>
    T& make(Args&&... args)
    {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        onEnd([object] {});
        return *object;
    }

    /// Wraps `function` so that calling it does nothing once the lifetime has ended.
    template <typename Function>
    [[nodiscard]] auto guard(Function function)
    {
        return [token = token(), function = std::move(function)](auto&&... args) {
            if (token.alive())
                function(std::forward<decltype(args)>(args)...);
        };
    }

private:
    struct CleanUp {
        Callback run;
        std::optional<Token> task;

        [[nodiscard]] bool obsolete() const { return task && !task->alive(); }
    };

    std::shared_ptr<const void> m_anchor;
    std::vector<CleanUp> m_cleanUps;
};

} // namespace velmora

#pragma once

#include "platform/core/Lifetime.h"

#include <optional>
#include <type_traits>

namespace velmora {

namespace detail {
void runInBackground(Lifetime& owner, Callback work, Callback done);
}

/// Runs `work` on the thread pool, then `done` on the UI thread with its result, if it has one. Once the
/// owner has ended, `done` is dropped and work that has not begun is skipped. `work` may outlast the owner,
/// so it must capture by value.
template <typename Work, typename Done>
void runInBackground(Lifetime& owner, Work work, Done done)
{
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
        detail::runInBackground(owner, std::move(work), std::move(done));
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        detail::runInBackground(
            owner, [result, work = std::move(work)]() mutable { result->emplace(work()); },
            [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }
}

} // namespace velmora

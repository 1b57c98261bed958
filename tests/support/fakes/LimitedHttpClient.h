#pragma once

#include "platform/net/HttpClient.h"

#include <ostream>

namespace velmora {

/// A real client that keeps, by the last part of each path, the limits that the app asks for, and changes
/// them: the limits of all shrink to a share, so that a test can outlast them, and deadlines may be held,
/// so that they fall due only when the test says, however long the steps before took.
class LimitedHttpClient : public HttpClient
{
public:
    struct Limits {
        std::optional<std::chrono::milliseconds> deadline;
        std::chrono::milliseconds stallLimit;

        bool operator==(const Limits&) const = default;
        friend void PrintTo(const Limits& limits, std::ostream* out)
        {
            *out << "deadline " << (limits.deadline ? limits.deadline->count() : -1) << " ms, stall limit "
                 << limits.stallLimit.count() << " ms";
        }
    };

    /// Each limit is divided by this.
    int share = 1;
    bool holdDeadlines = false;
    std::vector<std::pair<QString, Limits>> asked;

    void send(Lifetime& owner, const HttpRequest& request, Done done) override;

    /// Ends each exchange still open whose deadline is held, as its deadline would have.
    void passDeadlines();

private:
    struct Held {
        std::shared_ptr<Lifetime> exchange;
        Lifetime::Token open;
        Done done;
    };

    std::vector<Held> m_held;
};

} // namespace velmora

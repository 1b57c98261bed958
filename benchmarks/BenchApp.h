#pragma once

#include "support/AppTest.h"

#include <benchmark/benchmark.h>

namespace velmora {

/// The app at 1080x1920, signed in, with everything in place that any screen expects of the one before it.
/// The server's replies are in hand: a request is answered during the call. Pages and pictures never come.
class BenchApp : public AppTest
{
public:
    BenchApp();

    using AppTest::advance;
    using AppTest::screen;
    using AppTest::show;
    using AppTest::stage;

    /// What timed changes waited for a processor, which their times leave out, over the runs of a benchmark.
    struct Waits {
        std::chrono::nanoseconds time{};
        bool known = true; // false once the kernel did not tell, so that the times are in plain time

        /// As the counters "waited", in ms for each iteration, and "waits_known", 1 or 0.
        void report(benchmark::State& state) const;
    };

    /// From the start of `change` until the scene graph has all of it, less the time during which this thread
    /// was ready to run but waited for a processor, which `waits` gains: everything but the GPU's own work
    /// and what the machine's other work cost it.
    [[nodiscard]] double secondsUntilSynchronised(const Callback& change, Waits& waits);
    [[nodiscard]] double secondsUntilSynchronised(const Callback& change);

private:
    class ReplayingClient : public HttpClient
    {
    public:
        void send(Lifetime& owner, const HttpRequest& request, Done done) override;

    private:
        std::map<QUrl, HttpReply> m_replies;
    };

    void TestBody() override {}

    ReplayingClient m_client;
};

} // namespace velmora

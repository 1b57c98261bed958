#pragma once

#include "support/AppTest.h"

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

    /// From the start of `change` until the scene graph has all of it: everything but the GPU's own work.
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

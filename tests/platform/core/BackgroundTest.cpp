#include "platform/core/Background.h"

#include "support/Wait.h"

#include <QSemaphore>
#include <QThread>

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(Background, WorksOnAnotherThreadAndAnswersOnThisOne)
{
    Lifetime owner;
    QThread* worker = nullptr;
    QThread* listener = nullptr;
    runInBackground(owner, &QThread::currentThread, [&](QThread* result) {
        worker = result;
        listener = QThread::currentThread();
    });
    ASSERT_TRUE(waitUntil([&] { return listener; }));
    EXPECT_NE(worker, QThread::currentThread());
    EXPECT_EQ(listener, QThread::currentThread());
}

TEST(Background, ReleasesTheCallbackOfAnEndedOwnerOnThisThreadWithoutCallingIt)
{
    Lifetime owner;
    QSemaphore proceed;
    std::atomic<QThread*> releasedOn = nullptr;
    std::shared_ptr<void> witness(nullptr, [&](void*) { releasedOn = QThread::currentThread(); });
    runInBackground(
        owner, [&] { proceed.acquire(); }, [witness = std::move(witness)] { ADD_FAILURE(); });
    owner.end();
    proceed.release();
    ASSERT_TRUE(waitUntil([&] { return releasedOn.load(); }));
    EXPECT_EQ(releasedOn, QThread::currentThread());
}

TEST(Lifetime, ForgetsTheCleanUpOfAFinishedTask)
{
    Lifetime owner;
    Lifetime task;
    const auto runs = std::make_shared<int>(0);
    for (int i = 0; i < 100; ++i) {
        task.end();
        owner.onEndDuring(task.token(), [runs] { ++*runs; });
    }
    EXPECT_EQ(runs.use_count(), 2);
    owner.end();
    EXPECT_EQ(*runs, 1);
}

} // namespace
} // namespace velmora

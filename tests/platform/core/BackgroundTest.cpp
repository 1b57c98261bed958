#include "platform/core/Background.h"

#include "support/Wait.h"

#include <QDir>
#include <QSemaphore>
#include <QThread>

#include <gmock/gmock.h>
#include <sched.h>

namespace velmora {
namespace {

/// Keeps every thread of the process on the current processor while it lives, threads started meanwhile
/// included. A thread that wakes another is then often preempted by it, which makes their races show.
class OneProcessor
{
public:
    OneProcessor()
    {
        EXPECT_EQ(sched_getaffinity(0, sizeof m_usual, &m_usual), 0);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        pinAll(one);
    }
    ~OneProcessor() { pinAll(m_usual); }
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;

private:
    static void pinAll(const cpu_set_t& processors)
    {
        for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            sched_setaffinity(thread.toInt(), sizeof processors, &processors);
    }

    cpu_set_t m_usual{};
};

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

TEST(Background, ReleasesWhatTheCallbackCapturedOnThisThreadWhetherOrNotItRuns)
{
    // The pool thread's last step races the UI thread's: on one processor, a few hundred rounds show it.
    const OneProcessor processor;
    for (int round = 0; round < 200; ++round) {
        const bool ended = round % 2 == 1;
        Lifetime owner;
        QSemaphore proceed;
        std::atomic<QThread*> releasedOn = nullptr;
        std::shared_ptr<void> witness(nullptr, [&](void*) { releasedOn = QThread::currentThread(); });
        bool called = false;
        runInBackground(
            owner, [&] { proceed.acquire(); }, [&called, witness = std::move(witness)] { called = true; });
        if (ended)
            owner.end();
        proceed.release();
        ASSERT_TRUE(waitUntil([&] { return releasedOn.load(); }));
        ASSERT_EQ(releasedOn, QThread::currentThread()) << "round " << round;
        EXPECT_EQ(called, !ended);
    }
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

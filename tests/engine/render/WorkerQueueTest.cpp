#include "engine/render/WorkerQueue.h"

#include "base/Time.h"

#include <gmock/gmock.h>

#include <atomic>
#include <set>
#include <stdexcept>

namespace mw {
namespace {

using testing::ElementsAre;

constexpr std::size_t kNoLimit = std::size_t{1} << 40;

/// Waits, for a few seconds at most, until `ready` holds; so a test that fails ends.
template <class Ready>
bool waitFor(const Ready& ready) {
    for (int wait = 0; wait < 5000 && !ready(); ++wait)
        std::this_thread::sleep_for(1ms);
    return ready();
}

/// Takes every result of the round, in the order in which they come.
std::vector<std::size_t> takeAll(WorkerQueue::Round<std::size_t>& round) {
    std::vector<std::size_t> taken;
    while (round.takeNext([&](std::size_t job, std::size_t made) {
        EXPECT_EQ(made, job);
        taken.push_back(job);
    })) {
    }
    return taken;
}

TEST(WorkerQueueTest, ItsThreadsStartAsTheWorkNeedsThemNoMoreThanItsBoundAndStay) {
    WorkerQueue queue(3);
    EXPECT_EQ(queue.threads(), 0U);
    std::mutex mutex;
    std::set<std::thread::id> ranOn;
    for (int round = 0; round < 2; ++round) {
        // Each of the first three waits for the others, which only three threads side by side can do.
        std::atomic<int> begun = 0;
        WorkerQueue::Round<std::size_t> jobs(queue, kNoLimit);
        for (std::size_t job = 0; job < 6; ++job)
            jobs.add(1, [&, job] {
                ++begun;
                EXPECT_TRUE(waitFor([&] { return begun >= 3; }));
                const std::scoped_lock lock(mutex);
                ranOn.insert(std::this_thread::get_id());
                return job;
            });
        EXPECT_THAT(takeAll(jobs), testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
        EXPECT_EQ(queue.threads(), 3U);
    }
    EXPECT_EQ(ranOn.size(), 3U);
    EXPECT_FALSE(ranOn.contains(std::this_thread::get_id()));
}

TEST(WorkerQueueTest, JobsBeginInTheirOrderAndComeBackAsSoonAsTheyAreMade) {
    {
        WorkerQueue queue(1);
        std::vector<std::size_t> begun;
        WorkerQueue::Round<std::size_t> jobs(queue, kNoLimit);
        for (std::size_t job = 0; job < 5; ++job)
            jobs.add(1, [&, job] {
                begun.push_back(job);
                return job;
            });
        EXPECT_THAT(takeAll(jobs), ElementsAre(0, 1, 2, 3, 4));
        EXPECT_THAT(begun, ElementsAre(0, 1, 2, 3, 4));
    }
    // The first job ends only once the second's result has been taken.
    WorkerQueue queue(2);
    std::atomic<bool> secondTaken = false;
    WorkerQueue::Round<std::size_t> jobs(queue, kNoLimit);
    jobs.add(1, [&] {
        EXPECT_TRUE(waitFor([&] { return secondTaken.load(); }));
        return std::size_t{0};
    });
    jobs.add(1, [] { return std::size_t{1}; });
    std::vector<std::size_t> taken;
    while (jobs.takeNext([&](std::size_t job, std::size_t) {
        taken.push_back(job);
        secondTaken = job == 1;
    })) {
    }
    EXPECT_THAT(taken, ElementsAre(1, 0));
}

TEST(WorkerQueueTest, WhatIsBegunAndNotYetTakenStaysWithinTheBudgetUnlessOneAloneIsLarger) {
    WorkerQueue queue(4);
    std::mutex mutex;
    std::size_t held = 0;
    std::size_t mostHeld = 0;
    std::size_t heldBesideTheLarge = kNoLimit;
    const std::vector<std::size_t> bytes{100, 100, 100, 100, 100, 100, 900, 100};
    WorkerQueue::Round<std::size_t> jobs(queue, 800);
    for (std::size_t job = 0; job < bytes.size(); ++job)
        jobs.add(bytes[job], [&, job] {
            const std::scoped_lock lock(mutex);
            if (bytes[job] == 900)
                heldBesideTheLarge = held;
            held += bytes[job];
            mostHeld = std::max(mostHeld, held);
            return job;
        });
    while (jobs.takeNext([&](std::size_t job, std::size_t) {
        const std::scoped_lock lock(mutex);
        held -= bytes[job];
    })) {
    }
    EXPECT_EQ(heldBesideTheLarge, 0U);
    EXPECT_EQ(mostHeld, 900U);
    EXPECT_EQ(held, 0U);
}

TEST(WorkerQueueTest, JobsThatFillTheBudgetExactlyRunTogetherAndAByteMoreWaits) {
    WorkerQueue queue(4);
    std::atomic<int> begun = 0;
    std::atomic<int> taken = 0;
    std::atomic<int> takenBeforeTheByteMore = -1;
    WorkerQueue::Round<std::size_t> jobs(queue, 300);
    // Each of the three waits until all of them have begun, which they can only do side by side.
    for (std::size_t job = 0; job < 3; ++job)
        jobs.add(100, [&, job] {
            ++begun;
            EXPECT_TRUE(waitFor([&] { return begun >= 3; }))
                << "the budget took only " << begun << " of them";
            return job;
        });
    jobs.add(1, [&] {
        takenBeforeTheByteMore = taken.load();
        return std::size_t{3};
    });
    while (jobs.takeNext([&](std::size_t, std::size_t) { ++taken; })) {
    }
    EXPECT_EQ(taken, 4);
    EXPECT_GE(takenBeforeTheByteMore, 1);
}

TEST(WorkerQueueTest, WhatAJobThrowsComesBackToTheCallerAndEndsTheRound) {
    WorkerQueue queue(2);
    std::atomic<bool> lastRan = false;
    {
        // Each job takes the whole budget, so that the next begins only once its result is taken.
        WorkerQueue::Round<std::size_t> jobs(queue, 10);
        jobs.add(10, [] { return std::size_t{0}; });
        jobs.add(10, []() -> std::size_t { throw std::runtime_error("The disk is on fire"); });
        jobs.add(10, [&] {
            lastRan = true;
            return std::size_t{2};
        });
        std::vector<std::size_t> taken;
        const auto take = [&](std::size_t job, std::size_t) { taken.push_back(job); };
        EXPECT_TRUE(jobs.takeNext(take));
        EXPECT_THAT([&] { jobs.takeNext(take); },
                    testing::ThrowsMessage<std::runtime_error>("The disk is on fire"));
        EXPECT_FALSE(jobs.takeNext(take));
        EXPECT_THAT(taken, ElementsAre(0));
    }
    EXPECT_FALSE(lastRan);

    // A round that ends early, here by what the caller throws, waits for the job that has begun.
    std::atomic<bool> slowBegun = false;
    std::atomic<bool> released = false;
    std::atomic<bool> slowEnded = false;
    EXPECT_THROW(
        {
            WorkerQueue::Round<std::size_t> jobs(queue, kNoLimit);
            jobs.add(1, [&] {
                slowBegun = true;
                waitFor([&] { return released.load(); });
                slowEnded = true;
                return std::size_t{0};
            });
            jobs.add(1, [] { return std::size_t{1}; });
            std::ignore = jobs.takeNext([&](std::size_t, std::size_t) {
                ASSERT_TRUE(waitFor([&] { return slowBegun.load(); }));
                released = true;
                throw std::bad_alloc();
            });
        },
        std::bad_alloc);
    EXPECT_TRUE(slowEnded);
}

TEST(WorkerQueueTest, AJobSentButNotBegunWhenTheRoundEndsIsDropped) {
    // The one thread runs a job of the queue's own between the round's two, so the second is sent and has
    // not begun when the first has ended the round.
    WorkerQueue queue(1);
    std::atomic<bool> released = false;
    std::atomic<bool> secondRan = false;
    {
        WorkerQueue::Round<std::size_t> jobs(queue, kNoLimit);
        jobs.add(1, []() -> std::size_t { throw std::runtime_error("The disk is on fire"); });
        queue.post([&] { EXPECT_TRUE(waitFor([&] { return released.load(); })); });
        jobs.add(1, [&] {
            secondRan = true;
            return std::size_t{1};
        });
        EXPECT_THROW(std::ignore = jobs.takeNext([](std::size_t, std::size_t) {}), std::runtime_error);
        released = true;
    }
    EXPECT_FALSE(secondRan);
}

TEST(WorkerQueueTest, RunsWhatWasPostedBeforeItGoes) {
    std::atomic<int> ran = 0;
    {
        WorkerQueue queue(2);
        for (int job = 0; job < 20; ++job)
            queue.post([&] {
                std::this_thread::sleep_for(1ms);
                ++ran;
            });
    }
    EXPECT_EQ(ran, 20);
}

} // namespace
} // namespace mw

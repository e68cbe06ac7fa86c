/*
 * Runs decoding jobs on a fixed set of threads, each job at most once whichever thread reaches it
 * first. The queue holds weak pointers, so the tickets given to callers are what keep a job alive.
 * A job moves from Waiting to Running to Done under its own mutex, while the queue's mutex guards
 * the list, the busy count and the stop flag.
 */
#include "engine/graphics/DecodeQueue.h"

#include <utility>

namespace velkit {

class DecodeQueue::Job {
public:
    explicit Job(std::function<DecodedPicture()> work) : work_(std::move(work)) {}

    bool hasBegun() {
        const std::scoped_lock lock(mutex_);
        return state_ != State::Waiting;
    }

    bool isDone() {
        const std::scoped_lock lock(mutex_);
        return state_ == State::Done;
    }

    /// Does the work unless someone has begun it.
    void run() {
        {
            const std::scoped_lock lock(mutex_);
            // After a hurry the queue may hold C, A, B, C: the second C ends here, as does a
            // worker that comes after take has begun the job.
            if (state_ != State::Waiting) return;
            state_ = State::Running;
        }
        // Runs unlocked, so hasBegun and isDone answer during a long decode. The exchange frees
        // what the work captured before the job counts as done.
        DecodedPicture result = std::exchange(work_, {})();
        {
            const std::scoped_lock lock(mutex_);
            result_ = std::move(result);
            state_ = State::Done;
        }
        done_.notify_all();
    }

    DecodedPicture take() {
        run();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return state_ == State::Done; });
        return std::move(result_);
    }

private:
    enum class State { Waiting, Running, Done };

    std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::Waiting;
    std::function<DecodedPicture()> work_;
    DecodedPicture result_;
};

DecodeQueue::DecodeQueue(int workers) {
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { serve(); });
}

DecodeQueue::~DecodeQueue() {
    {
        // Without the lock, a worker about to sleep could miss the wake-up and the join would
        // never return.
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

DecodeQueue::Ticket DecodeQueue::add(std::function<DecodedPicture()> work) {
    auto ticket = std::make_shared<Job>(std::move(work));
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(ticket);
    }
    wake_.notify_one();
    return ticket;
}

void DecodeQueue::hurry(const Ticket& ticket) {
    if (ticket->hasBegun()) return;
    {
        // The entry further back is passed over once the job is done.
        const std::scoped_lock lock(mutex_);
        waiting_.push_front(ticket);
    }
    wake_.notify_one();
}

void DecodeQueue::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_.empty() && busy_ == 0; });
}

bool DecodeQueue::isDone(const Ticket& ticket) { return ticket->isDone(); }

DecodedPicture DecodeQueue::take(const Ticket& ticket) { return ticket->take(); }

void DecodeQueue::serve() {
    for (;;) {
        std::weak_ptr<Job> next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) return;
            next = std::move(waiting_.front());
            waiting_.pop_front();
            // Raised under the lock that removed the entry, so waitUntilIdle cannot see an empty
            // queue while a job is in hand.
            ++busy_;
        }
        if (const Ticket job = next.lock()) job->run();
        {
            const std::scoped_lock lock(mutex_);
            --busy_;
        }
        idle_.notify_all();
    }
}

}  // namespace velkit

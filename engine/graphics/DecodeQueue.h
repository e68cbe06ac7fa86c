// Decodes pictures on worker threads, so that they are ready by the time they are first drawn.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/graphics/Coverage.h"

namespace velkit {

/// A picture as the renderer uploads it.
struct DecodedPicture {
    /// Empty if the file is damaged.
    Image image;
    /// The part of the picture that the image holds: clear margins are left out.
    Rect held;
    Coverage coverage;
};

class DecodeQueue {
public:
    class Job;
    /// A job lives while a ticket does: one whose every ticket is dropped before it begins is never run.
    using Ticket = std::shared_ptr<Job>;

    explicit DecodeQueue(int workers);
    /// Waits for the jobs under way, and drops the rest.
    ~DecodeQueue();
    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;

    /// Queues the work behind what is already asked for. It may run on any thread.
    Ticket add(std::function<DecodedPicture()> work);
    /// Puts a job that has not begun at the head of the queue.
    void hurry(const Ticket& ticket);

    /// Until nothing waits for a worker or is under way: for tests that need what was asked for to be decoded.
    void waitUntilIdle();

    static bool isDone(const Ticket& ticket);
    /// The result, once: waits if a worker is on the job, and does it on this thread if none has begun it.
    static DecodedPicture take(const Ticket& ticket);

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::weak_ptr<Job>> waiting_;
    int busy_ = 0;  ///< workers on a job
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace velkit

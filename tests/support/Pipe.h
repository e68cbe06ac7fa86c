// A named pipe in a file's place. Opening one to read waits for a writer for good, so a test that blocks there would
// hang: after a while a writer comes to set the reader free, and the test can tell that it had to.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

class Pipe {
public:
    explicit Pipe(const std::string& path, std::chrono::milliseconds patience = std::chrono::seconds(3)) {
        std::filesystem::remove(path);
        if (mkfifo(path.c_str(), 0600) != 0) throw std::filesystem::filesystem_error("mkfifo", path, {});
        watcher_ = std::jthread([this, path, patience](std::stop_token stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any never;
            for (auto wait = patience;
                 !never.wait_for(lock, stop, wait, [] { return false; }) && !stop.stop_requested();
                 wait = std::chrono::milliseconds(50)) {
                // The open fails unless someone has the pipe open to read, which only a blocked reader can have for
                // this long. Said first, since the reader may go on as soon as the writer comes.
                const bool wasWaitedOn = wasWaitedOn_.exchange(true);
                const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) close(writer);
                if (writer < 0 && !wasWaitedOn) wasWaitedOn_ = false;
            }
        });
    }

    /// Whether a reader was still waiting when the patience ran out.
    bool wasWaitedOn() const { return wasWaitedOn_; }

private:
    std::atomic<bool> wasWaitedOn_ = false;
    std::jthread watcher_;  // last, so that it stops before the rest goes
};

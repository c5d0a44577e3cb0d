#pragma once
// Appends to files on a thread of its own, in the order they were queued, so
// that the caller goes on with its work while the system creates and writes
// the files. After an error nothing more is written, and the error is thrown
// to the caller at its next call.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/AppendFile.h"

namespace platform {

class AppendQueue {
public:
    // The caller waits while the bytes waiting to be written take more than
    // `maxQueuedBytes` of memory.
    explicit AppendQueue(std::size_t maxQueuedBytes);
    // Drops what has not been written yet and ends the thread.
    ~AppendQueue();
    AppendQueue(const AppendQueue&) = delete;
    AppendQueue& operator=(const AppendQueue&) = delete;

    // Queues `bytes` for the end of the file at `path`, created when missing.
    // An open `handle` is the file's, to be used from now on; with `close`,
    // the file's handle closes after the bytes.
    void append(const std::string& path, std::string bytes, bool close, AppendFile handle = {});
    // Waits until everything queued is written.
    void wait();

private:
    struct Job {
        std::string path;
        std::string bytes;
        bool close = false;
        AppendFile handle;
    };

    void run();
    void write(Job& job);
    void rethrow();  // with the lock held
    void callerWait(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done);

    const std::size_t m_maxQueuedBytes;
    std::mutex m_mutex;
    std::condition_variable m_jobReady;  // for the thread
    std::condition_variable m_jobDone;   // for the caller
    bool m_callerWaiting = false;
    std::deque<Job> m_jobs;
    std::size_t m_queuedBytes = 0;
    bool m_busy = false;  // the thread is writing a job
    bool m_stop = false;
    std::exception_ptr m_error;
    std::unordered_map<std::string, AppendFile> m_open;  // the thread's alone
    std::thread m_thread;
};

}  // namespace platform

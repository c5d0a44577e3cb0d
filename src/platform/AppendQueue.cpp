/*
 * Hands appends from one caller to one writing thread. append adds jobs at the back; run takes
 * them from the front and writes with the lock released, so that more can be queued meanwhile.
 * m_mutex guards the state both sides share. The first error is kept, and each later append or
 * wait throws it again. A single flag marks a waiting caller, so two threads must not call at
 * once.
 */
#include "platform/AppendQueue.h"

#include <utility>

namespace platform {

// The thread starts here and uses the other members at once, so m_thread must stay the last one
// declared.
AppendQueue::AppendQueue(std::size_t maxQueuedBytes) : m_maxQueuedBytes(maxQueuedBytes), m_thread([this] { run(); }) {}

AppendQueue::~AppendQueue() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_jobs.clear();
    }
    m_jobReady.notify_one();
    m_thread.join();
}

void AppendQueue::append(const std::string& path, std::string bytes, bool close, AppendFile handle) {
    std::unique_lock lock(m_mutex);
    // Tested before the new job is counted, so one job may pass the limit: with 100 allowed and 90
    // queued, 50 more are taken and the next call waits.
    callerWait(lock, [this] { return m_error || m_queuedBytes <= m_maxQueuedBytes; });
    rethrow();
    // Counted before the move below empties bytes; run takes the capacity off again after the
    // write.
    m_queuedBytes += bytes.capacity();
    // The thread waits only for an empty queue; otherwise it finds the job itself.
    const bool wake = m_jobs.empty();
    m_jobs.push_back({path, std::move(bytes), close, std::move(handle)});
    lock.unlock();
    if (wake) m_jobReady.notify_one();
}

void AppendQueue::wait() {
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough: the job being written has already left it.
    callerWait(lock, [this] { return m_error || (m_jobs.empty() && !m_busy); });
    rethrow();
}

void AppendQueue::callerWait(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done) {
    m_callerWaiting = true;
    m_jobDone.wait(lock, done);
    m_callerWaiting = false;
}

void AppendQueue::rethrow() {
    if (m_error) std::rethrow_exception(m_error);
}

void AppendQueue::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_jobReady.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_stop) break;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        std::exception_ptr error;
        try {
            write(job);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_busy = false;
        m_queuedBytes -= job.bytes.capacity();
        // Stored under the lock, as the caller tests it there.
        if (error && !m_error) m_error = error;
        if (m_error) {
            // Nothing more is written: the caller stops.
            m_jobs.clear();
            m_queuedBytes = 0;
        }
        if (m_callerWaiting) m_jobDone.notify_one();
    }
    m_open.clear();
}

void AppendQueue::write(Job& job) {
    AppendFile& file = m_open[job.path];
    // A handle passed in replaces the one held for this path.
    if (job.handle.isOpen()) file = std::move(job.handle);
    if (!file.isOpen()) file.open(job.path, true);
    file.append(job.bytes);
    if (job.close) {
        // Moved out first because the erase destroys what file refers to; if close throws, the map
        // no longer holds the entry.
        AppendFile closing = std::move(file);
        m_open.erase(job.path);
        closing.close();
    }
}

}  // namespace platform

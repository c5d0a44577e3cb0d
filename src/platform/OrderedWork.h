#pragma once
// Works on the items 0 .. count-1 on threads of its own while the caller
// takes their results one by one, in item order. The threads run at most
// `ahead` items beyond the one the caller takes next, so memory does not grow
// with the count. Each thread makes its own work function, which may keep
// what it needs between items. What it throws is thrown to the caller when it
// takes that item.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

// The number of threads the machine's processors keep busy, at most `most`.
inline unsigned WorkerThreads(unsigned most) { return std::clamp(std::thread::hardware_concurrency(), 1u, most); }

template <class Result>
class OrderedWork {
public:
    // A work function gets the item and a flag that is set once the caller
    // has stopped taking results, after which its result is not wanted.
    using Work = std::function<Result(std::size_t item, const std::atomic<bool>& stopping)>;

    OrderedWork(std::size_t count, std::function<Work()> newWork, unsigned threads, std::size_t ahead)
        : m_count(count), m_newWork(std::move(newWork)), m_slots(std::max<std::size_t>(ahead, 1)) {
        const std::size_t wanted = std::min<std::size_t>(std::max(threads, 1u), count);
        for (std::size_t i = 0; i < wanted; ++i) m_threads.emplace_back([this] { run(); });
    }

    // Lets each thread end its item, drops what was not taken.
    ~OrderedWork() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_room.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }
    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    // The next item's result, once it is ready; nullopt after the last.
    std::optional<Result> next() {
        if (m_taken == m_count) return std::nullopt;
        Slot& slot = m_slots[m_taken % m_slots.size()];
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return slot.ready; });
        std::optional<Result> result = std::move(slot.result);
        const std::exception_ptr error = slot.error;
        slot = {};
        ++m_taken;
        lock.unlock();
        // The slot is free for one more item.
        m_room.notify_one();
        if (error) std::rethrow_exception(error);
        return result;
    }

private:
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
        bool ready = false;
    };

    void run() {
        std::unique_lock lock(m_mutex);
        Work work;
        for (;;) {
            m_room.wait(lock,
                        [this] { return m_stopping || m_started == m_count || m_started < m_taken + m_slots.size(); });
            if (m_stopping || m_started == m_count) return;
            const std::size_t item = m_started++;
            lock.unlock();
            Slot done;
            try {
                if (!work) work = m_newWork();
                done.result.emplace(work(item, m_stopping));
            } catch (...) {
                done.error = std::current_exception();
            }
            done.ready = true;
            lock.lock();
            m_slots[item % m_slots.size()] = std::move(done);
            m_ready.notify_one();
        }
    }

    const std::size_t m_count;
    const std::function<Work()> m_newWork;
    std::mutex m_mutex;
    std::condition_variable m_room;   // for the threads: an item may start
    std::condition_variable m_ready;  // for the caller: a result came in
    std::vector<Slot> m_slots;        // item i's result waits in slot i % size
    std::size_t m_started = 0;        // items handed to a thread
    std::size_t m_taken = 0;          // results the caller took
    std::atomic<bool> m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace platform

#pragma once
// Works on the items 0 .. count-1 on threads of its own while the caller
// takes their results one by one, in item order. The threads run at most
// `ahead` items beyond the one the caller takes next, so memory does not grow
// with the count. Each thread makes its own work function, which may keep
// what it needs between items. What it throws is thrown to the caller when it
// takes that item.
//
// A thread takes a run of items at a time and hands their results on
// together, and the caller takes every result that is ready at once, so that
// small items do not cost a lock and a wake-up each. With a weight (the
// bytes a result holds), the threads run only so far ahead that the results
// held weigh about `bytes`, and with a cost (what an item took, say the bytes
// it read) a run costs about `runCost`, so that the threads end together;
// both follow the means of the run done last.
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

#include "platform/os/System.h"

namespace platform {

// The number of threads the processors this process may use keep busy, at most `most`.
inline unsigned WorkerThreads(unsigned most) { return std::clamp(os::UsableProcessors(), 1u, most); }

template <class Result>
class OrderedWork {
public:
    // A work function gets the item and a flag that is set once the caller
    // has stopped taking results, after which its result is not wanted.
    using Work = std::function<Result(std::size_t item, const std::atomic<bool>& stopping)>;

    // How long the runs may be: at most `mostItems`, short enough that the
    // results held, in work or waiting, weigh about `bytes`, and that a run
    // costs about `runCost`.
    struct Runs {
        std::size_t mostItems = 1;
        std::function<std::size_t(const Result&)> weight;
        std::size_t bytes = 0;
        std::function<std::size_t(const Result&)> cost;
        std::size_t runCost = 0;
    };

    OrderedWork(std::size_t count, std::function<Work()> newWork, unsigned threads, std::size_t ahead,
                Runs runs = {})
        : m_count(count),
          m_newWork(std::move(newWork)),
          m_runs(std::move(runs)),
          m_threadCount(std::max(threads, 1u)),
          m_slots(std::max<std::size_t>(ahead, 1)) {
        m_runs.mostItems = std::max<std::size_t>(m_runs.mostItems, 1);
        const std::size_t wanted = std::min<std::size_t>(m_threadCount, count);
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
        // The caller gives the slots it emptied back when it needs more
        // results, or once it has taken half of what may be ahead.
        if (m_taken == m_callerReady || m_taken - m_callerGiven >= m_callerWindow / 2) sync();
        Slot& slot = m_slots[m_taken % m_slots.size()];
        std::optional<Result> result = std::move(slot.result);
        const std::exception_ptr error = slot.error;
        slot = {};
        ++m_taken;
        if (error) std::rethrow_exception(error);
        return result;
    }

private:
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
        bool ready = false;
    };

    // Gives back the slots taken since the last call and waits until the next item is ready.
    void sync() {
        std::unique_lock lock(m_mutex);
        const bool freed = m_given != m_taken;
        m_given = m_callerGiven = m_taken;
        if (freed) m_room.notify_all();
        m_ready.wait(lock, [&] { return m_readyBefore > m_taken; });
        m_callerReady = m_readyBefore;
        m_callerWindow = window();
    }

    // How many items the threads may run beyond the first not taken.
    std::size_t window() const {
        // Room for an item on each thread and a few more done.
        const std::size_t least = std::min<std::size_t>(m_slots.size(), m_threadCount + 2);
        if (!m_runs.weight) return std::min(m_slots.size(), m_runs.mostItems * 2 * m_threadCount);
        if (m_meanWeight == 0) return least;  // none done yet
        return std::clamp(m_runs.bytes / m_meanWeight, least, m_slots.size());
    }
    std::size_t runLength() const {
        std::size_t length = m_runs.mostItems;
        if (m_runs.weight) length = std::min(length, window() / (2 * m_threadCount));
        if (m_runs.cost) length = m_meanCost == 0 ? 1 : std::min(length, m_runs.runCost / m_meanCost);
        return std::max<std::size_t>(length, 1);
    }

    void run() {
        std::unique_lock lock(m_mutex);
        Work work;
        std::vector<Slot> done;
        for (;;) {
            m_room.wait(lock, [this] {
                return m_stopping || m_started == m_count || m_started < m_given + window();
            });
            if (m_stopping || m_started == m_count) return;
            const std::size_t first = m_started;
            const std::size_t end = std::min({m_count, m_given + window(), first + runLength()});
            m_started = end;
            lock.unlock();
            done.clear();  // what was moved out of it last time
            done.resize(end - first);
            std::size_t weights = 0, costs = 0;
            for (std::size_t item = first; item < end; ++item) {
                Slot& slot = done[item - first];
                try {
                    if (!work) work = m_newWork();
                    if (!m_stopping) slot.result.emplace(work(item, m_stopping));
                    if (slot.result && m_runs.weight) weights += m_runs.weight(*slot.result);
                    if (slot.result && m_runs.cost) costs += m_runs.cost(*slot.result);
                } catch (...) {
                    slot.error = std::current_exception();
                }
                slot.ready = true;
            }
            lock.lock();
            for (std::size_t item = first; item < end; ++item)
                m_slots[item % m_slots.size()] = std::move(done[item - first]);
            m_meanWeight = std::max<std::size_t>(weights / (end - first), 1);
            m_meanCost = std::max<std::size_t>(costs / (end - first), 1);
            const std::size_t before = m_readyBefore;
            while (m_readyBefore < m_started && m_slots[m_readyBefore % m_slots.size()].ready &&
                   m_readyBefore - m_given < m_slots.size())
                ++m_readyBefore;
            if (m_readyBefore != before) m_ready.notify_one();
        }
    }

    const std::size_t m_count;
    const std::function<Work()> m_newWork;
    Runs m_runs;
    const unsigned m_threadCount;
    std::mutex m_mutex;
    std::condition_variable m_room;   // for the threads: a run may start
    std::condition_variable m_ready;  // for the caller: the next result came in
    std::vector<Slot> m_slots;        // item i's result waits in slot i % size
    std::size_t m_started = 0;        // items handed to a thread
    std::size_t m_readyBefore = 0;    // the items before it are ready
    std::size_t m_given = 0;          // the caller emptied the slots of the items before it
    // Of the results of the run done last; 0 before the first.
    std::size_t m_meanWeight = 0, m_meanCost = 0;
    // The caller's own: the results it took, and what it saw at its last sync.
    std::size_t m_taken = 0;
    std::size_t m_callerReady = 0, m_callerGiven = 0, m_callerWindow = 0;
    std::atomic<bool> m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace platform

#include "platform/Process.h"

#include <utility>

// What owning a started program means on every system; starting, waiting and
// letting go are each system's own (posix/ and windows/).
namespace platform {

// Leaves other without a child, so its destructor has nothing to reap.
Process::Process(Process&& other) noexcept
    : m_pid(std::exchange(other.m_pid, -1)),
      m_started(std::exchange(other.m_started, false)),
      m_exitCode(std::exchange(other.m_exitCode, -1)) {}

Process& Process::operator=(Process&& other) noexcept {
    if (this != &other) {
        // The child held so far is let go first; overwriting its pid would leave nobody to reap
        // it.
        release();
        m_pid = std::exchange(other.m_pid, -1);
        m_started = std::exchange(other.m_started, false);
        m_exitCode = std::exchange(other.m_exitCode, -1);
    }
    return *this;
}

Process::~Process() { release(); }

}  // namespace platform

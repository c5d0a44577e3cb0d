/*
 * Turns a setting into a call interval and runs the stored callback whenever the caller's count is
 * a multiple of it.
 */
#include "common/Yield.h"

#include <algorithm>

namespace common {

YieldRoutine::YieldRoutine(std::function<void()> runEvents) : m_runEvents(std::move(runEvents)) {}

void YieldRoutine::setRunEvents(std::function<void()> runEvents) { m_runEvents = std::move(runEvents); }

void YieldRoutine::setBackCount(int windowsbackcount) {
    int setting = std::clamp(windowsbackcount, 0, 100);
    // 1 gives 298, 50 gives 151, and 100 gives 1, which yields on every call.
    m_interval = setting == 0 ? 0 : 301 - 3 * setting;
}

bool YieldRoutine::operator()(long count) const {
    // The zero test comes first because it guards the modulo.
    if (m_interval == 0 || !m_runEvents || count % m_interval != 0) return false;
    m_runEvents();
    return true;
}

int YieldRoutine::interval() const { return m_interval; }

}  // namespace common

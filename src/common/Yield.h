#pragma once
// The shared yield routine: long loops call it with a running count; it lets
// pending window events run on every k-th call, k = 301 - 3 * windowsbackcount,
// and never when that setting is 0 (nor before setBackCount). A count of 0 is a
// multiple of k, so the first call of a loop counting from 0 yields too.
#include <functional>

namespace common {

class YieldRoutine {
public:
    explicit YieldRoutine(std::function<void()> runEvents = {});
    void setRunEvents(std::function<void()> runEvents);
    void setBackCount(int windowsbackcount);  // the setting, 0..100
    // Returns true when events ran.
    bool operator()(long count) const;
    int interval() const;  // k; 0 when it never yields

private:
    std::function<void()> m_runEvents;
    int m_interval = 0;
};

}  // namespace common

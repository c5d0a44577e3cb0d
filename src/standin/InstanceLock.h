#pragma once
// One terminal at a time per program folder, as the real terminal allows: a
// lock on "hideterm.lck" there, held while the terminal runs and let go when
// it ends, however it ends.
#include <string>

namespace standin {

// What a terminal says when another holds its folder.
inline constexpr const char* kAlreadyRunning = "hideterm は既に起動しています。";

class InstanceLock {
public:
    explicit InstanceLock(const std::string& programDir);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another terminal holds the folder.
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

}  // namespace standin

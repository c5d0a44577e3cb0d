#pragma once
// One terminal at a time per program folder, as the real terminal allows: a
// lock on "hideterm.lck" there, held while the terminal runs and let go when
// it ends, however it ends.
#include <string>

#include "platform/FileLock.h"

namespace standin {

// What a terminal says when another holds its folder.
inline constexpr const char* kAlreadyRunning = "hideterm は既に起動しています。";

class InstanceLock {
public:
    explicit InstanceLock(const std::string& programDir);

    // False when another terminal holds the folder.
    bool held() const { return m_lock.held(); }

private:
    platform::FileLock m_lock;
};

}  // namespace standin

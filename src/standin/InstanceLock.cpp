#include "standin/InstanceLock.h"

#include "common/Path.h"

namespace standin {

InstanceLock::InstanceLock(const std::string& programDir) : m_lock(platform::FileLock::OnFile(common::JoinPath(programDir, "hideterm.lck"))) {}

}  // namespace standin

#include "standin/InstanceLock.h"

#include "common/Path.h"

namespace standin {

InstanceLock::InstanceLock(const std::string& programDir) : m_lock(common::JoinPath(programDir, "hideterm.lck")) {}

}  // namespace standin

/*
 * Creates folders and runs a change to several files under one journal.
 */
#include "store/StoreFiles.h"

#include "common/FileJournal.h"
#include "common/Path.h"
#include "common/TextFile.h"

namespace store {

bool EnsureFolder(const std::string& path) { return common::CreateFolder(path); }

void AsOneTransaction(const std::string& programDir, const std::function<void()>& change) {
    common::FileJournal journal(common::JoinPath(programDir, kSplitJournalFile));
    change();
    // Not reached when change() throws, so the journal is then left uncommitted.
    journal.commit();
}

}  // namespace store

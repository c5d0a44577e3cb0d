#pragma once
// Folder and raw-file helpers the stand-in needs beyond common/TextFile.
// Errors throw common::FileError.
#include <optional>
#include <string>
#include <string_view>

#include "common/TextFile.h"

namespace standin {

void MakeDirectory(const std::string& dir);  // with missing parents; nothing when present
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);
// The file of `dir` whose name equals `name` without regard to (ASCII) letter
// case, as on Windows; the exact name first.
std::optional<std::string> FindFileIgnoringCase(const std::string& dir, std::string_view name);
// common::RewriteFile for a file holding a secret: its companion is made
// readable by its owner only before `write` puts anything into it.
void RewriteOwnerOnly(const std::string& target, const std::function<void(common::LineWriter&)>& write);

}  // namespace standin

#pragma once
// The service's state files: one record line (common/Record) per item and,
// under it, the item's text, each text line prefixed with "|" so that no text
// line can pass for a record. Empty lines between items are ignored.
//   1,0,"QLB00001","さくら","1997-04-01","21:05","モデムの設定について","open"
//   |新しいモデムを買いました。
#include <string>
#include <vector>

#include "common/Record.h"
#include "common/TextFile.h"

namespace standin {

struct Section {
    common::Fields fields;
    common::Lines text;
};

// Nothing when the file is missing.
std::vector<Section> ReadSections(const std::string& path);

void WriteSection(common::LineWriter& out, const std::vector<common::RecordField>& fields,
                  const common::Lines& text = {});
void AppendSection(const std::string& path, const std::vector<common::RecordField>& fields,
                   const common::Lines& text = {});

}  // namespace standin

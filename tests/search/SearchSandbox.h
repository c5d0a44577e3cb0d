#pragma once
// A store with a little of everything: past logs and a latest capture of two
// forums, a mail log and a bulletin archive.
#include <initializer_list>
#include <string>
#include <vector>

#include "store/StoreSandbox.h"

namespace testsupport {

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts);

class SearchSandbox : public StoreSandbox {
protected:
    SearchSandbox();
};

}  // namespace testsupport

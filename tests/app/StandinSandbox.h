#pragma once
// An application sandbox whose terminal is the real stand-in, registered on
// the service's host as Quillbay registers it, with its service in the sandbox.
#include "app/AppSandbox.h"

namespace testsupport {

class StandinSandbox : public AppSandbox {
protected:
    StandinSandbox();
    ~StandinSandbox() override;  // the stand-in's log is printed when the test failed
};

}  // namespace testsupport

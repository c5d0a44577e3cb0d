#pragma once
// An installation whose terminal is the real stand-in, registered on the
// service's host, dialling a simulated service in the sandbox.
#include <string>

#include "app/AppSandbox.h"

namespace testsupport {

class StandinAppSandbox : public AppSandbox {
protected:
    StandinAppSandbox();
    ~StandinAppSandbox() override;

    std::string serviceDir() const;
    // On a failure the terminal's transcript helps.
    void printTranscriptOnFailure();
};

}  // namespace testsupport

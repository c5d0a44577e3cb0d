#pragma once
// A sandbox with a terminal folder ready for the stand-in: hideterm.ini with
// the TOVASCII host, the shipped script variant 1 as quilbay.scr, and the
// demo service state in <root>/service (QUILLBAY_SERVICE_DIR for children).
#include "standin/ServiceState.h"
#include "support/Sandbox.h"

#include "common/TextFile.h"

#include <map>
#include <optional>
#include <string>

namespace standin {

class StandinSandbox : public testsupport::Sandbox {
protected:
    StandinSandbox();
    ~StandinSandbox() override;

    const std::string& serviceDir() const { return m_serviceDir; }
    ServiceState state() const { return ServiceState(m_serviceDir); }

    // Writes an instruction file of the upload folder (UTF-8 lines in, CP932 CR LF out).
    void upload(const std::string& name, const common::Lines& lines) const;
    bool uploaded(const std::string& name) const;
    // The run of the stand-in in this process, as `hideterm "tovascii"`.
    int patrol(const char* faults = nullptr) const;
    std::optional<common::Lines> captured(const std::string& name) const;
    common::Lines transcript() const;
    std::string logPath(const std::string& name) const;

    // The examples of docs/service-formats.md by fixture name.
    static std::map<std::string, common::Lines> DocumentedExamples();

private:
    // Runs in this process need no marker hold: nothing polls for the marker.
    EnvOverride m_noMarkerHold{"QUILLBAY_STANDIN_MARKER_HOLD", "0"};
    std::string m_serviceDir;
    std::optional<std::string> m_previousServiceDir;
};

}  // namespace standin

#pragma once
// The mark of a post-processing under way, in the program directory: how its
// captures ended, then one line for each step done. A run stopped half-way
// (the program killed) leaves it behind, and the next start finishes the run,
// skipping the steps done.
#include <functional>
#include <set>
#include <string>

#include "context/App.h"
#include "store/NoteSplit.h"

namespace patrol {

class RunMark {
public:
    explicit RunMark(const context::App& app);

    static bool Present(const context::App& app);
    // Writes and removes a mark: FileError when the program directory cannot take one.
    static void Probe(const context::App& app);
    // A new run: the mark written afresh.
    void begin(store::CaptureEnd end);
    // A stopped run taken up again: what it noted is read back; its
    // interrupted step has been rolled back first.
    store::CaptureEnd resume();
    // The step's changes and the note that it is done, as one transaction;
    // nothing when it was done already.
    void step(const std::string& name, const std::function<void()>& change);
    void end();  // the run is over: the mark is removed

private:
    const context::App& m_app;
    std::string m_path;
    std::set<std::string> m_done;
};

}  // namespace patrol

// A program for the process tests to start, the same on every system:
//   process-child exit N                  ends with status N
//   process-child where FILE              writes its working folder into FILE
//   process-child args FILE ARG...        writes each ARG as [ARG] into FILE
//   process-child style FILE              writes QUILLBAY_WINDOW_STYLE and how often it is set
//   process-child wait GO N               waits for the file GO, then ends with status N
//   process-child wait-write GO FILE      waits for the file GO, then writes "done" into FILE
//   process-child sleep                   sleeps until it is killed
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/Path.h"
#include "platform/Console.h"
#include "platform/os/System.h"
#include "support/System.h"

namespace {

void Write(const std::string& file, const std::string& text) {
    std::ofstream(common::FsPath(file), std::ios::binary) << text;
}

void WaitFor(const std::string& file) {
    while (!std::filesystem::exists(common::FsPath(file))) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = platform::ProgramArguments(argc, argv);
    const std::string command = args.empty() ? "" : args[0];
    if (command == "exit" && args.size() == 2) return std::stoi(args[1]);
    if (command == "where" && args.size() == 2) {
        Write(args[1], common::PathText(std::filesystem::current_path()));
        return 0;
    }
    if (command == "args" && args.size() >= 2) {
        std::string text;
        for (std::size_t i = 2; i < args.size(); ++i) text += "[" + args[i] + "]";
        Write(args[1], text);
        return 0;
    }
    if (command == "style" && args.size() == 2) {
        Write(args[1], os::EnvironmentValue("QUILLBAY_WINDOW_STYLE") + " " +
                           std::to_string(testsupport::EnvironmentEntries("QUILLBAY_WINDOW_STYLE")));
        return 0;
    }
    if (command == "wait" && args.size() == 3) {
        WaitFor(args[1]);
        return std::stoi(args[2]);
    }
    if (command == "wait-write" && args.size() == 3) {
        WaitFor(args[1]);
        Write(args[2], "done");
        return 0;
    }
    if (command == "sleep") {
        std::this_thread::sleep_for(std::chrono::hours(1));
        return 0;
    }
    return 100;
}

#pragma once
// The stand-in terminal without a host: a plain line-by-line session with the
// simulated service on the program's own input and output, the terminal
// window of this platform. Texts are UTF-8.
#include <functional>
#include <iosfwd>
#include <string>

#include "common/Clock.h"
#include "standin/ServiceState.h"

namespace standin {

// `readPassword` reads the password without echo where it can; it returns
// false at the end of the input. The result is the program's exit status.
int RunInteractive(std::istream& in, std::ostream& out, const std::function<bool(std::string&)>& readPassword,
                   const ServiceState& state, const common::Clock& clock);

}  // namespace standin

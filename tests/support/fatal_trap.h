// Turns fatal diagnostics into exceptions for the length of a test.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fatal.h"

namespace ledgora::testing {

// Thrown instead of ending the process; what() is the tag, messages() all texts shown.
class FatalRaised : public std::runtime_error {
public:
    explicit FatalRaised(std::vector<std::string> messages)
        : std::runtime_error(messages.empty() ? std::string() : messages.front()),
          messages_(std::move(messages)) {}
    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

class FatalTrap {
public:
    FatalTrap()
        : previous_(SetFatalHandler(
              [](const std::vector<std::string>& messages) { throw FatalRaised(messages); })) {}
    ~FatalTrap() { SetFatalHandler(std::move(previous_)); }
    FatalTrap(const FatalTrap&) = delete;
    FatalTrap& operator=(const FatalTrap&) = delete;

private:
    FatalHandler previous_;
};

// The tag of the fatal diagnostic the call raises, or "" when it raises none.
template <typename Call>
std::string FatalTagOf(Call&& call) {
    FatalTrap trap;
    try {
        call();
    } catch (const FatalRaised& raised) {
        return raised.what();
    }
    return {};
}

}  // namespace ledgora::testing

// Errors of reading a data file: bytes that do not parse, or a read the file system refused.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ledgora {

// The bytes are not a data file of this program ("予期しないﾌｧｲﾙ形式です。").
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A format error found by a check that names the broken condition: the messages of its
// diagnostic, the tag first ("Book:SetSyukeiSequence:1:ClassInvalid").
class DiagnosedFormatError : public FormatError {
public:
    explicit DiagnosedFormatError(std::vector<std::string> messages)
        : FormatError(messages.empty() ? std::string() : messages.front()),
          messages_(std::move(messages)) {}
    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

// The file system failed while the bytes were being read.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ledgora

// Errors of reading a data file: bytes that do not parse, or a read the file system refused.
#pragma once

#include <stdexcept>

namespace ledgora {

// The bytes are not a data file of this program ("予期しないﾌｧｲﾙ形式です。").
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file system failed while the bytes were being read.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ledgora

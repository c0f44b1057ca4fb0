// Titles of untitled documents: the document name and a running number.
#pragma once

#include <string>

namespace ledgora {

class UntitledNamer {
public:
    // "Ledgor1", "Ledgor2", … (code page 932); numbers are not reused.
    std::string Next();

private:
    int count_ = 0;
};

}  // namespace ledgora

// What the dictionary asks of the journal before it deletes an item.
#pragma once

#include <string>

namespace ledgora {

// Implemented by the journal store, which the dictionary does not know.
class DicCodeUse {
public:
    virtual ~DicCodeUse() = default;
    // True when no journal line uses the code; otherwise the date text of its first use.
    virtual bool IsDicCodeFree(int code, std::string& dateText) const = 0;
};

}  // namespace ledgora

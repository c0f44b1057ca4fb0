// Flat per-code tables of one aggregation run.
#include "aggregation/syukei_codes.h"

#include "dic/dic.h"
#include "store/syukei_sequence.h"

namespace ledgora {

// Copies class and group parent of every code from 0 to the dictionary's upper bound, and the
// order numbers if a sequence is given. Later dictionary changes are not seen. The guarded reads
// use the held reference, so the dictionary must outlive the object.
SyukeiCodes::SyukeiCodes(const Dic& dic, const SyukeiSequence* sequence) : dic_(dic) {
    int upper = dic.GetUpperBound();
    classes_.reserve(static_cast<std::size_t>(upper) + 1);
    parents_.reserve(static_cast<std::size_t>(upper) + 1);
    // The bound is itself a valid code, hence <= and the +1 above.
    for (int code = 0; code <= upper; ++code) {
        classes_.push_back(dic.GetAtClassByCode(code));
        parents_.push_back(dic.GetAtGroupParentByCode(code));
    }
    if (sequence != nullptr) {
        for (int code = 0; code < sequence->Size(); ++code) {
            numbers_.push_back(static_cast<std::uint16_t>(sequence->At(code)));
        }
    }
}

int SyukeiCodes::GuardedClassOf(int code) const {
    return dic_.GetAtClassByCode(code);
}

int SyukeiCodes::GuardedParentOf(int code) const {
    return dic_.GetAtGroupParentByCode(code);
}

}  // namespace ledgora

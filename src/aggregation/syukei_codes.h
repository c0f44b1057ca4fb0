// The class, group parent and aggregation order of every code, read once per run, so that
// the per-line loops of the engines index flat arrays instead of the dictionary's guarded
// reads.
#pragma once

#include <cstdint>
#include <vector>

namespace ledgora {

class Dic;
class SyukeiSequence;

class SyukeiCodes {
public:
    // Without a sequence every order number reads 0.
    explicit SyukeiCodes(const Dic& dic, const SyukeiSequence* sequence = nullptr);

    // A code outside the dictionary goes to the guarded read, which ends the program with
    // the dictionary's own diagnostic.
    int ClassOf(int code) const { return InDic(code) ? classes_[code] : GuardedClassOf(code); }
    int ParentOf(int code) const { return InDic(code) ? parents_[code] : GuardedParentOf(code); }
    // 0 for codes without an order number, as the sequence itself answers.
    int SequenceOf(int code) const {
        return static_cast<unsigned>(code) < numbers_.size() ? numbers_[code] : 0;
    }
    // The code itself or its group parent is item; both are read, without a branch.
    bool IsItemOrChild(int item, int code) const {
        return (code == item) | (ParentOf(code) == item);
    }

private:
    bool InDic(int code) const { return static_cast<unsigned>(code) < classes_.size(); }
    int GuardedClassOf(int code) const;
    int GuardedParentOf(int code) const;

    const Dic& dic_;
    std::vector<int> classes_;
    std::vector<int> parents_;
    std::vector<std::uint16_t> numbers_;
};

}  // namespace ledgora

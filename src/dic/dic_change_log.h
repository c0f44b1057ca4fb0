// What the dictionary changed, as old and new values, so a step of the edit history can undo it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ledgora {

using ShowList = std::vector<std::uint16_t>;

// Everything the dictionary keeps per code.
struct DicCodeState {
    std::string name;
    std::optional<ShowList> shown;
    std::int16_t signedClass = 0;
    std::int16_t parent = 0;
    bool operator==(const DicCodeState&) const = default;
};

enum class DicChangeKind : std::uint8_t {
    Code,        // one code's name, class, parent or shown list
    AppendCode,  // the code space grew by the code `index`
    Numeric,     // numeric setting `index`
    Text,        // text setting `index` (associative codes included)
};

struct DicChange {
    DicChangeKind kind = DicChangeKind::Code;
    int index = 0;
    DicCodeState codeBefore, codeAfter;
    std::string textBefore, textAfter;
    std::uint32_t numberBefore = 0, numberAfter = 0;
    // The length of the settings array before and after, which a setting past its end grows.
    int sizeBefore = 0, sizeAfter = 0;
};

// The changes in the order they were made; the after-values are filled in when the
// dictionary seals the log, and changes that restored what was there are dropped then.
struct DicChangeLog {
    std::vector<DicChange> changes;

    bool Empty() const { return changes.empty(); }
    void Append(DicChangeLog&& later);
    std::size_t MemoryBytes() const;
};

}  // namespace ledgora

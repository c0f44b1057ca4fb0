// The dictionary block of the data file: six arrays, the shown lists as an archive object array.
#include "dic/dic.h"

#include <string_view>

#include "archive/archive_error.h"
#include "archive/archive_reader.h"
#include "archive/archive_writer.h"

namespace ledgora {
namespace {

// Tags of the archive's object references.
constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
// The class record of the first list written takes reference number 1.
constexpr std::uint16_t kListClassReference = 1;
constexpr std::uint16_t kListSchema = 0;
constexpr std::string_view kListClassName = "CWordArray";
constexpr std::size_t kMaxClassNameLength = 63;

// Every document holds the built-in codes 0 to 9; codes are 16-bit signed.
constexpr std::uint32_t kMinCodes = kFirstUserCode;
constexpr std::uint32_t kMaxCodes = 32768;

using ShowLists = std::vector<std::optional<ShowList>>;

void WriteTexts(ArchiveWriter& out, const std::vector<std::string>& texts) {
    out.WriteCount(static_cast<std::uint32_t>(texts.size()));
    for (const std::string& text : texts) {
        out.WriteText(text);
    }
}

void WriteShorts(ArchiveWriter& out, const std::vector<std::int16_t>& values) {
    out.WriteCount(static_cast<std::uint32_t>(values.size()));
    out.WriteBytes(values.data(), values.size() * sizeof(std::int16_t));
}

// A fresh reference numbering: the first list carries the class record, later ones refer to it.
void WriteShowLists(ArchiveWriter& out, const ShowLists& lists) {
    out.WriteCount(static_cast<std::uint32_t>(lists.size()));
    bool classWritten = false;
    for (const std::optional<ShowList>& list : lists) {
        if (!list) {
            out.WriteU16(kNullTag);
            continue;
        }
        if (classWritten) {
            out.WriteU16(kClassTag | kListClassReference);
        } else {
            out.WriteU16(kNewClassTag);
            out.WriteU16(kListSchema);
            out.WriteU16(static_cast<std::uint16_t>(kListClassName.size()));
            out.WriteBytes(kListClassName.data(), kListClassName.size());
            classWritten = true;
        }
        out.WriteWordArray(*list);
    }
}

void RequireCount(std::uint32_t count, std::uint32_t expected) {
    if (count != expected) {
        throw FormatError("per-code arrays differ in length");
    }
}

std::vector<std::string> ReadTexts(ArchiveReader& in, std::uint32_t count) {
    in.Require(count);  // each text takes at least its length byte
    std::vector<std::string> texts;
    texts.reserve(count);
    for (std::uint32_t index = 0; index < count; ++index) {
        texts.push_back(in.ReadText());
    }
    return texts;
}

std::vector<std::int16_t> ReadShorts(ArchiveReader& in, std::uint32_t expected) {
    std::uint32_t count = in.ReadCount();
    RequireCount(count, expected);
    in.Require(std::uint64_t{count} * sizeof(std::int16_t));
    std::vector<std::int16_t> values(count);
    in.ReadBytes(values.data(), values.size() * sizeof(std::int16_t));
    return values;
}

// Reads the object array of shown lists, keeping the archive's reference numbers: number 0 is
// no object, each class record and each list read takes the next number.
class ShowListReader {
public:
    explicit ShowListReader(ArchiveReader& in) : in_(in), owners_{kNoObject} {}

    ShowLists ReadAll(std::uint32_t count) {
        in_.Require(std::uint64_t{count} * 2);  // each reference takes at least its tag
        lists_.reserve(count);
        for (std::uint32_t code = 0; code < count; ++code) {
            lists_.push_back(ReadOne());
        }
        return std::move(lists_);
    }

private:
    static constexpr int kNoObject = -2;
    static constexpr int kClassRecord = -1;

    std::optional<ShowList> ReadOne() {
        std::uint16_t tag = in_.ReadU16();
        if (tag == kNullTag) {
            return std::nullopt;
        }
        if (tag == kBigObjectTag) {
            throw FormatError("long-form object tags are not written by this program");
        }
        if (tag == kNewClassTag) {
            ReadClassRecord();
        } else if ((tag & kClassTag) != 0) {
            RequireClassReference(tag & ~kClassTag);
        } else {
            RefuseBackReference(tag);
        }
        return ReadBody();
    }

    void ReadClassRecord() {
        if (in_.ReadU16() != kListSchema) {
            throw FormatError("unknown schema of a shown list");
        }
        std::uint16_t length = in_.ReadU16();
        if (length > kMaxClassNameLength) {
            throw FormatError("class name too long");
        }
        std::string name(length, '\0');
        in_.ReadBytes(name.data(), length);
        if (name != kListClassName) {
            throw FormatError("unknown class of a shown list");
        }
        owners_.push_back(kClassRecord);
    }

    void RequireClassReference(unsigned number) const {
        if (number >= owners_.size() || owners_[number] != kClassRecord) {
            throw FormatError("class reference never assigned");
        }
    }

    // A reference back to a list already read is never written (each code owns its list);
    // copying one per reference would let a small file ask for unbounded memory.
    [[noreturn]] void RefuseBackReference(unsigned number) const {
        if (number >= owners_.size() || owners_[number] < 0) {
            throw FormatError("object reference never assigned");
        }
        throw FormatError("reference back to a shown list already read");
    }

    ShowList ReadBody() {
        owners_.push_back(static_cast<int>(lists_.size()));
        ShowList list = in_.ReadWordArray();
        if (list.empty()) {
            throw FormatError("shown list without its placeholder");
        }
        return list;
    }

    ArchiveReader& in_;
    std::vector<int> owners_;  // per reference number: the code whose list it is, or a kind
    ShowLists lists_;
};

// Every member and every group parent names a code of the code space, as the system writes it.
void RequireCodesInSpace(const ShowLists& lists, const std::vector<std::int16_t>& parents) {
    const std::size_t codes = parents.size();
    for (const std::optional<ShowList>& list : lists) {
        for (std::size_t index = 1; list && index < list->size(); ++index) {
            if ((*list)[index] >= codes) {
                throw FormatError("shown list member outside the code space");
            }
        }
    }
    for (std::int16_t parent : parents) {
        if (parent < 0 || static_cast<std::size_t>(parent) >= codes) {
            throw FormatError("group parent outside the code space");
        }
    }
}

}  // namespace

void Dic::Serialize(ArchiveWriter& out) const {
    WriteTexts(out, names_);
    WriteShowLists(out, shown_);
    WriteShorts(out, classes_);
    WriteShorts(out, parents_);
    out.WriteDwordArray(numeric_);
    WriteTexts(out, texts_);
}

void Dic::Load(ArchiveReader& in) {
    std::uint32_t count = in.ReadCount();
    if (count < kMinCodes || count > kMaxCodes) {
        throw FormatError("number of codes out of range");
    }
    std::vector<std::string> names = ReadTexts(in, count);
    std::uint32_t listCount = in.ReadCount();
    RequireCount(listCount, count);
    ShowLists shown = ShowListReader(in).ReadAll(listCount);
    std::vector<std::int16_t> classes = ReadShorts(in, count);
    std::vector<std::int16_t> parents = ReadShorts(in, count);
    std::vector<std::uint32_t> numeric = in.ReadDwordArray();
    std::vector<std::string> texts = ReadTexts(in, in.ReadCount());
    RequireCodesInSpace(shown, parents);

    names_ = std::move(names);
    shown_ = std::move(shown);
    classes_ = std::move(classes);
    parents_ = std::move(parents);
    numeric_ = std::move(numeric);
    texts_ = std::move(texts);
    NoteChange();
    modified_ = false;
    sequenceDirty_ = true;
    UpgradeRensoCodes();
}

}  // namespace ledgora

// The per-code arrays of the dictionary: built-ins, guarded reads, shown lists, raw writes.
#include "dic/dic.h"

#include <atomic>
#include <cstdlib>
#include <utility>

#include "dic/dic_path.h"
#include "platform/fatal.h"
#include "text/cp932.h"
#include "text/trim_name.h"

namespace ledgora {
namespace {

// Codes are 16-bit signed, so the code space holds at most 32768 codes.
constexpr int kMaxUpperBound = 32767;

// The numeric settings of a new document, index 0 to 14; zeros follow up to the data mark.
const std::vector<std::uint32_t> kDefaultSettings = {31, 12, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0};

// The code is a member (index 1 or later) of the list.
bool HasMember(const ShowList& list, int code) {
    for (std::size_t index = 1; index < list.size(); ++index) {
        if (list[index] == code) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Dic::Dic() {
    names_ = {"",           "科目辞書"_j, "摘要辞書"_j, "純損益"_j, "資本金"_j,
              "前期繰越"_j, "残高"_j,     "損益"_j,     "諸口"_j,   "※"_j};
    shown_.assign(names_.size(), ShowList{0});
    shown_[kCodeTekiyoRoot]->push_back(kCodeKome);
    classes_.assign(names_.size(), kClassBlank);
    classes_[kCodeKome] = kClassTekiyo;
    parents_.assign(names_.size(), 0);
    numeric_ = kDefaultSettings;
    // A new document already carries the data mark, so its typed associative codes are never
    // taken for a file from before them and replaced on the next open.
    SetSetting(kSettingDataMark, kDataMarkRenso);
}

void Dic::RequireCode(int code, const char* tag) const {
    if (code < 0 || code > GetUpperBound()) {
        Fatal(tag);
    }
}

const std::string& Dic::GetAtStringByCode(int code) const {
    RequireCode(code, "Dic:GetAtStringByCode:Code > UB");
    return names_[code];
}

int Dic::GetAtClassByCode(int code) const {
    RequireCode(code, "Dic:GetAtClassByCode:Code > UB");
    return std::abs(classes_[code]);
}

int Dic::GetAtSignedClassByCode(int code) const {
    RequireCode(code, "Dic:GetAtSignedClassByCode:Code > UB");
    return classes_[code];
}

bool Dic::IsGroupParentByCode(int code) const {
    RequireCode(code, "Dic:IsGroupParentByCode:Code > UB");
    return classes_[code] < 0;
}

void Dic::SetAtGroupFlagByCode(int code) {
    RequireCode(code, "Dic:SetAtGroupFlagByCode:Code > UB");
    TouchCode(code);
    if (classes_[code] > 0) {
        classes_[code] = static_cast<std::int16_t>(-classes_[code]);
        NoteChange();
    }
}

int Dic::GetAtGroupParentByCode(int code) const {
    RequireCode(code, "Dic:GetAtGroupParentByCode:Code > UB");
    return parents_[code];
}

const ShowList* Dic::GetAtCObByCode(int code) const {
    RequireCode(code, "Dic:GetAtCObByCode:Code > UB");
    return shown_[code] ? &*shown_[code] : nullptr;
}

// The list is handed out to be changed, so handing it out counts as a change.
ShowList* Dic::GetAtCObByCode(int code) {
    RequireCode(code, "Dic:GetAtCObByCode:Code > UB");
    TouchCode(code);
    NoteChange();
    return shown_[code] ? &*shown_[code] : nullptr;
}

int Dic::GetUpperBound() const {
    return static_cast<int>(names_.size()) - 1;
}

// No tag guards these two: a code outside the code space simply has no members.
int Dic::GetShowUpperBound(int code) const {
    if (code < 0 || code > GetUpperBound() || !shown_[code] || shown_[code]->empty()) {
        return 0;
    }
    return static_cast<int>(shown_[code]->size()) - 1;
}

int Dic::GetShowAt(int code, int index) const {
    if (index < 1 || index > GetShowUpperBound(code)) {
        return 0;
    }
    return (*shown_[code])[index];
}

ShowList& Dic::LocateArray(const DicPath& path) {
    int code = path.Current();
    RequireCode(code, "Dic:LocateArray:ParentCode > UB");
    TouchCode(code);
    NoteChange();
    if (!shown_[code]) {
        shown_[code] = ShowList{0};
    }
    return *shown_[code];
}

bool Dic::IsInShow(const DicPath& path, int code) {
    const ShowList* list = std::as_const(*this).GetAtCObByCode(path.Current());
    return list != nullptr ? HasMember(*list, code) : HasMember(LocateArray(path), code);
}

int Dic::FindShowParents(int code, int& first) const {
    int count = 0;
    first = 0;
    for (int owner = 1; owner <= GetUpperBound(); ++owner) {
        if (!shown_[owner] || !HasMember(*shown_[owner], code)) {
            continue;
        }
        if (count == 0) {
            first = owner;
        }
        ++count;
    }
    return count;
}

int Dic::FindCodeByNameAndClass(const std::string& name, int dicClass) const {
    std::string trimmed = TrimName(name);
    if (trimmed.empty()) {
        return 0;
    }
    for (int code = 1; code <= GetUpperBound(); ++code) {
        if (names_[code] == trimmed && std::abs(classes_[code]) == dicClass) {
            return code;
        }
    }
    return 0;
}

void Dic::SetAtStringByCode(int code, const std::string& name) {
    RequireCode(code, "Dic:SetAtStringByCode:Code > UB");
    TouchCode(code);
    names_[code] = name;
    NoteChange();
}

void Dic::SetAtSignedClassByCode(int code, int signedClass) {
    RequireCode(code, "Dic:SetAtSignedClassByCode:Code > UB");
    TouchCode(code);
    classes_[code] = static_cast<std::int16_t>(signedClass);
    NoteChange();
}

void Dic::SetAtGroupParentByCode(int code, int parent) {
    RequireCode(code, "Dic:SetAtGroupParentByCode:Code > UB");
    TouchCode(code);
    parents_[code] = static_cast<std::int16_t>(parent);
    NoteChange();
}

void Dic::SetAtCObByCode(int code, std::optional<ShowList> list) {
    RequireCode(code, "Dic:SetAtCObByCode:Code > UB");
    TouchCode(code);
    shown_[code] = std::move(list);
    NoteChange();
}

int Dic::AppendCode() {
    if (GetUpperBound() >= kMaxUpperBound) {
        Fatal("Dic:AppendCode:Code > 32767");
    }
    NoteChange();
    names_.emplace_back();
    shown_.emplace_back();
    classes_.push_back(kClassBlank);
    parents_.push_back(0);
    if (recording_.log != nullptr) {
        DicChange& grown = recording_.log->changes.emplace_back();
        grown.kind = DicChangeKind::AppendCode;
        grown.index = GetUpperBound();
    }
    return GetUpperBound();
}

}  // namespace ledgora

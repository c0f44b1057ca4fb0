// The one code space of a document: accounts, descriptions, groups, templates, built-ins,
// and the document's numeric and text settings.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dic/dic_change_log.h"

namespace ledgora {

class ArchiveReader;
class ArchiveWriter;
class DicPath;

// Attribute classes; a group parent stores its class negated.
enum DicClass : int {
    kClassBlank = 0,
    kClassAsset = 1,      // 資産
    kClassLiability = 2,  // 負債
    kClassCapital = 3,    // 資本
    kClassRevenue = 4,    // 収益
    kClassExpense = 5,    // 費用
    kClassTekiyo = 6,     // 摘要
};

// Built-in codes created by the constructor.
enum BuiltinCode : int {
    kCodeNone = 0,
    kCodeKamokuRoot = 1,  // 科目辞書
    kCodeTekiyoRoot = 2,  // 摘要辞書
    kCodeJunsoneki = 3,   // 純損益
    kCodeSihonkin = 4,    // 資本金
    kCodeKurikosi = 5,    // 前期繰越
    kCodeZandaka = 6,     // 残高
    kCodeSoneki = 7,      // 損益
    kCodeSyokuti = 8,     // 諸口
    kCodeKome = 9,        // ※
    kFirstUserCode = 10,
};

// Index of the associative codes within the text settings: 100 + code.
constexpr int kRensoSettingBase = 100;
// Numeric setting that marks a file whose associative codes were filled in.
constexpr int kSettingDataMark = 100;
constexpr std::uint32_t kDataMarkRenso = 4;

// The class name shown for a class 0..6 ("空白" … "摘要"), code page 932.
const std::string& ClassName(int dicClass);

// A stamp no earlier content of any book or dictionary of this process carries.
std::uint64_t NextRevision();

// A shown list (ShowList, dic_change_log.h): element 0 is a placeholder 0, members start at
// index 1.

class Dic {
public:
    Dic();

    // Per-code reads; a code above the highest is a fatal diagnostic.
    const std::string& GetAtStringByCode(int code) const;
    int GetAtClassByCode(int code) const;  // absolute value 0..6
    int GetAtSignedClassByCode(int code) const;
    bool IsGroupParentByCode(int code) const;
    void SetAtGroupFlagByCode(int code);
    int GetAtGroupParentByCode(int code) const;
    const ShowList* GetAtCObByCode(int code) const;
    ShowList* GetAtCObByCode(int code);

    int GetUpperBound() const;
    int GetShowUpperBound(int code) const;
    int GetShowAt(int code, int index) const;

    // Selects the shown list of the path's top code, creating an empty one when missing.
    ShowList& LocateArray(const DicPath& path);
    bool IsInShow(const DicPath& path, int code);
    int FindShowParents(int code, int& first) const;
    int FindCodeByNameAndClass(const std::string& name, int dicClass) const;

    void SetAtRensoStrByCode(int code, const std::string& text);
    std::string GetAtRensoStrByCode(int code) const;
    int GetAtRensoIndexByParentByStr(int parent, const std::string& text) const;

    std::uint32_t GetSetting(int index) const;
    void SetSetting(int index, std::uint32_t value);
    // Writes a setting that is the window's view rather than a change to the books, so the
    // edit history neither records it nor takes it back (a setting past the array's end is
    // written as any other, since growing the array is a recorded change).
    void SetViewSetting(int index, std::uint32_t value);
    std::string GetStringSetting(int index) const;
    void SetStringSetting(int index, const std::string& text);
    const std::vector<std::uint32_t>& NumericSettings() const { return numeric_; }
    const std::vector<std::string>& TextSettings() const { return texts_; }

    bool IsCashAccount(int code) const;
    bool IsDepositAccount(int code) const;
    bool IsGoodsAsset(int code) const;

    // Refreshes the cached well-known codes from the names and classes.
    void FindSyukeiCodes();
    int GenkinCode() const { return genkinCode_; }
    int UriageCode() const { return uriageCode_; }
    int SiireCode() const { return siireCode_; }
    int SozeiKoukaCode() const { return sozeiKoukaCode_; }
    int SiwakeDicCode() const { return siwakeDicCode_; }

    // Gives every member of the two roots (and of their groups) without an associative code
    // its position as code when numeric setting 100 is 0, never repeating a code of the same
    // list; sets the setting to 4 and the modified flags.
    void UpgradeRensoCodes();

    // The dictionary block of the data file.
    void Serialize(ArchiveWriter& out) const;
    // Replaces every array with the file's; throws FormatError on bytes that do not parse.
    void Load(ArchiveReader& in);

    bool IsModified() const { return modified_; }
    void ClearModified() { modified_ = false; }
    // Set by every change of names, classes, shown lists or associative codes.
    void MarkChanged() {
        modified_ = sequenceDirty_ = true;
        NoteChange();
        ++changes_;
    }
    std::uint64_t ChangeCount() const { return changes_; }
    // A stamp of the dictionary's contents, new at every write (NoteChange); a copy keeps
    // the stamp of the contents it copied. What is computed from the dictionary is kept
    // while the stamp stays the same.
    std::uint64_t Revision() const { return revision_; }
    bool IsSequenceDirty() const { return sequenceDirty_; }
    void ClearSequenceDirty() { sequenceDirty_ = false; }

    // Raw per-code access for the maintenance rules (2.2) and the file; no flags are set.
    void SetAtStringByCode(int code, const std::string& name);
    void SetAtSignedClassByCode(int code, int signedClass);
    void SetAtGroupParentByCode(int code, int parent);
    void SetAtCObByCode(int code, std::optional<ShowList> list);
    // Grows the code space by one free code and returns it.
    int AppendCode();

    // The edit history: while a log is attached, every change is recorded into it. A copy of a
    // dictionary records nothing until a log is attached to it.
    void AttachChangeLog(DicChangeLog* log);
    // Fills in the after-values of what was changed since the last seal.
    void SealChangeLog();
    // Puts back the before-values (in reverse order) or the after-values of a sealed log,
    // recording nothing; the aggregation order is rebuilt at the next refresh.
    void RevertChanges(const DicChangeLog& log);
    void ReapplyChanges(const DicChangeLog& log);

private:
    // The attached log and its unsealed changes by what they touched; never copied.
    struct Recording {
        DicChangeLog* log = nullptr;
        std::map<std::pair<DicChangeKind, int>, std::size_t> open;
        Recording() = default;
        Recording(const Recording&) {}
        Recording& operator=(const Recording&) { return *this; }
    };
    void TouchCode(int code);
    void TouchSetting(DicChangeKind kind, int index);
    DicCodeState CodeState(int code) const;
    void RestoreCodeState(int code, const DicCodeState& state);
    void RevertChange(const DicChange& change);
    void ReapplyChange(const DicChange& change);

    // Every write of names, classes, parents, shown lists, codes and settings ends here.
    void NoteChange() { revision_ = NextRevision(); }
    // What the money tests of the cash-book rules say of each code, made once per revision.
    const std::vector<std::uint8_t>& MoneyKinds() const;
    void UpgradeRensoList(int owner);
    // A code outside 0..highest is a broken caller contract: fatal with the tag.
    void RequireCode(int code, const char* tag) const;

    std::vector<std::string> names_;
    std::vector<std::optional<ShowList>> shown_;
    std::vector<std::int16_t> classes_;
    std::vector<std::int16_t> parents_;
    std::vector<std::uint32_t> numeric_;
    std::vector<std::string> texts_;
    bool modified_ = false;
    bool sequenceDirty_ = true;
    std::uint64_t changes_ = 0;
    int genkinCode_ = 0;
    int uriageCode_ = 0;
    int siireCode_ = 0;
    int sozeiKoukaCode_ = 0;
    int siwakeDicCode_ = 0;
    std::uint64_t revision_ = NextRevision();
    mutable std::vector<std::uint8_t> moneyKinds_;
    mutable std::uint64_t moneyKindsRevision_ = 0;
    Recording recording_;
};

}  // namespace ledgora

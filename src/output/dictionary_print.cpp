// Dictionary prints: the root's members in order, a group followed by its members; the
// template group is left out.
#include "output/dictionary_print.h"

#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Fills a report array with one dictionary. PrintDictionary sets the title, layout and headings,
// then walks the members shown under the root and hands each to DictionaryRows, which adds one row
// for a plain entry, or a row for a group and one for each of its members. Accounts and
// descriptions take the same path; the kind picks the root, the headings and whether rows have
// four cells or two.
const std::string kItemIndent = "  ";
const std::string kMemberIndent = "        ";

// Shown members count from 1, and code 0 means there is none, which gives an empty name.
std::string FirstMemberName(const Dic& dic, int code) {
    int first = dic.GetShowAt(code, 1);
    return first == 0 ? std::string() : dic.GetAtStringByCode(first);
}

// Keeps references to the array and the dictionary, so it must not outlive them; PrintDictionary
// uses it as a local.
class DictionaryRows {
public:
    DictionaryRows(CMyPrintArray& array, const Dic& dic, DictionaryKind kind)
        : array_(array), dic_(dic), accounts_(kind == DictionaryKind::Kamoku) {}

    void AddMember(int code) {
        const std::string& className = ClassName(dic_.GetAtClassByCode(code));
        if (!dic_.IsGroupParentByCode(code)) {
            AddRow(kItemIndent + dic_.GetAtStringByCode(code), code, className,
                   kItemIndent + FirstMemberName(dic_, code));
            return;
        }
        // The fourth cell is empty because the members follow in rows of their own.
        AddRow(kItemIndent + dic_.GetAtStringByCode(code), code, className, "");
        for (int index = 1; index <= dic_.GetShowUpperBound(code); ++index) {
            int member = dic_.GetShowAt(code, index);
            // Members carry the class name of their group, not one looked up for each. A member
            // that is itself a group still gets a single row.
            AddRow(kMemberIndent + dic_.GetAtStringByCode(member), member, className,
                   kItemIndent + FirstMemberName(dic_, member));
        }
    }

private:
    void AddRow(const std::string& name, int code, const std::string& className,
                const std::string& first) {
        if (accounts_) {
            array_.Add("1", {name, dic_.GetAtRensoStrByCode(code), className, first});
        } else {
            array_.Add("1", {name, dic_.GetAtRensoStrByCode(code)});
        }
    }

    CMyPrintArray& array_;
    const Dic& dic_;
    bool accounts_;
};

}  // namespace

void PrintDictionary(CMyPrintArray& array, const Dic& dic, DictionaryKind kind) {
    array.Reset();
    bool accounts = kind == DictionaryKind::Kamoku;
    array.PrintTitle = accounts ? "科 目 辞 書"_j : "摘 要 辞 書"_j;
    array.SetWidths(0, {10, 5, 3, 7, 0, 0, 0});
    array.SetNormalTypes({3, 0, 0, 3, 0, 0, 0});
    if (accounts) {
        array.SetTitles({"科 目"_j, "連想コード"_j, "属 性"_j, "摘 要"_j});
    } else {
        // The two empty headings match the two cells AddRow writes for descriptions.
        array.SetTitles({"摘 要"_j, "連想コード"_j, "", ""});
    }
    int root = accounts ? kCodeKamokuRoot : kCodeTekiyoRoot;
    DictionaryRows rows(array, dic, kind);
    for (int index = 1; index <= dic.GetShowUpperBound(root); ++index) {
        int member = dic.GetShowAt(root, index);
        if (member != dic.SiwakeDicCode()) {
            rows.AddMember(member);
        }
    }
}

}  // namespace ledgora

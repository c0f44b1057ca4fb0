// Name look-ups of the dictionary, made once per import.
#include "import/import_names.h"

#include "dic/dic.h"
#include "import/statement_encoding.h"
#include "text/cp932.h"
#include "text/trim_name.h"

namespace ledgora {
namespace {

// Answers which dictionary item a name from an outside file means. The constructor sorts the names
// into four maps, accounts and descriptions each apart from their groups, and the look-ups trim
// the name and return 0 when it is absent. The maps are a snapshot, so items registered later are
// not found by name, while the search by associative code reads the dictionary itself.
int Find(const std::unordered_map<std::string, int>& names, std::string_view name) {
    auto found = names.find(TrimName(name));
    return found == names.end() ? 0 : found->second;
}

// The lowest item of the class range whose associative code is the text.
int ByRenso(const Dic& dic, std::string_view text, int lowClass, int highClass) {
    std::string code = TrimName(text);
    // Without this, a blank text would match an item whose associative code is empty.
    if (code.empty()) {
        return 0;
    }
    for (int item = kFirstUserCode; item <= dic.GetUpperBound(); ++item) {
        int itemClass = dic.GetAtSignedClassByCode(item);
        if (itemClass >= lowClass && itemClass <= highClass &&
            dic.GetAtRensoStrByCode(item) == code) {
            return item;
        }
    }
    return 0;
}

}  // namespace

ImportNames::ImportNames(const Dic& dic) {
    for (int code = kFirstUserCode; code <= dic.GetUpperBound(); ++code) {
        int dicClass = dic.GetAtSignedClassByCode(code);
        const std::string& name = dic.GetAtStringByCode(code);
        if (name.empty()) {
            continue;
        }
        // Groups carry the negative of their class. try_emplace keeps the first entry, so of two
        // equal names the lower code wins.
        if (dicClass >= kClassAsset && dicClass <= kClassExpense) {
            kamoku_.try_emplace(name, code);
        } else if (dicClass == kClassTekiyo) {
            tekiyo_.try_emplace(name, code);
        } else if (dicClass == -kClassTekiyo) {
            tekiyoGroups_.try_emplace(name, code);
        } else if (dicClass <= -kClassAsset && dicClass >= -kClassExpense) {
            kamokuGroups_.try_emplace(name, code);
        }
    }
}

int ImportNames::Kamoku(std::string_view name) const {
    return Find(kamoku_, name);
}

int ImportNames::Tekiyo(std::string_view name) const {
    return Find(tekiyo_, name);
}

bool ImportNames::IsKamokuGroupName(std::string_view name) const {
    return Find(kamokuGroups_, name) != 0;
}

int ImportNames::KamokuByNameOrRenso(const Dic& dic, std::string_view text) const {
    int code = Kamoku(text);
    // The name goes first, so an associative code equal to another account's name does not hide
    // that account.
    return code != 0 ? code : ByRenso(dic, text, kClassAsset, kClassExpense);
}

int ImportNames::TekiyoByNameOrRenso(const Dic& dic, std::string_view text) const {
    int code = Tekiyo(text);
    return code != 0 ? code : ByRenso(dic, text, kClassTekiyo, kClassTekiyo);
}

bool ImportNames::IsTekiyoGroupName(std::string_view name) const {
    return Find(tekiyoGroups_, name) != 0;
}

std::string TekiyoNameOfText(std::string_view text) {
    std::string name = TrimName(text);
    if (name.find(kUnsavableMark) != std::string::npos ||
        name.find_first_of("\t\r\n") != std::string::npos) {
        return {};
    }
    std::size_t end = 0;
    while (end < name.size()) {
        std::size_t next = end + (IsLeadByte(static_cast<unsigned char>(name[end])) ? 2 : 1);
        // A two-byte character is taken whole or not at all: starting at byte 31 it would end at
        // 33, past the 32 allowed, so the name stops at 31. A lead byte with nothing after it is
        // dropped too.
        if (next > kImportTekiyoBytes || next > name.size()) {
            break;
        }
        end = next;
    }
    // Trimmed again, because the cut can leave a blank at the end.
    return TrimName(name.substr(0, end));
}

}  // namespace ledgora

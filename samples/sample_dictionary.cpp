// Dictionary building for the samples through the raw per-code operations of Dic.
#include "samples/sample_dictionary.h"

#include <stdexcept>

#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora {

// Each addition appends a code, then links it both ways: the item records its group parent, 0
// directly under a root, and the parent's shown list gains the code. A group is told from an item
// by its negated class, and Code later finds items by name and class.
int SampleDictionary::AddCode(int parent, const std::string& name, int signedClass) {
    int code = dic_.AppendCode();
    dic_.SetAtStringByCode(code, name);
    dic_.SetAtSignedClassByCode(code, signedClass);
    bool inGroup = parent != kCodeKamokuRoot && parent != kCodeTekiyoRoot;
    dic_.SetAtGroupParentByCode(code, inGroup ? parent : 0);
    // Lists start with a 0 entry, so the first item makes the size 2 and gets associative code 1.
    ShowList list = dic_.GetAtCObByCode(parent) ? *dic_.GetAtCObByCode(parent) : ShowList{0};
    list.push_back(static_cast<std::uint16_t>(code));
    dic_.SetAtCObByCode(parent, list);
    dic_.SetStringSetting(kRensoSettingBase + code, std::to_string(list.size() - 1));
    return code;
}

int SampleDictionary::Add(int parent, const char* utf8Name, int dicClass) {
    return AddCode(parent, FromUtf8(utf8Name), dicClass);
}

int SampleDictionary::AddGroup(int parent, const char* utf8Name, int dicClass) {
    int code = AddCode(parent, FromUtf8(utf8Name), -dicClass);
    dic_.SetAtCObByCode(code, ShowList{0});
    return code;
}

int SampleDictionary::Code(const char* utf8Name, int dicClass) const {
    int code = dic_.FindCodeByNameAndClass(FromUtf8(utf8Name), dicClass);
    if (code == 0) {
        throw std::logic_error(std::string("sample item missing: ") + utf8Name);
    }
    return code;
}

}  // namespace ledgora

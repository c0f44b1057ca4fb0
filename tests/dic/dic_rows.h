// Dictionaries for tests, built from readable rows: UTF-8 names, classes, group members.
#pragma once

#include <string>
#include <vector>

#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora::testing {

struct DicRow {
    const char* name;               // UTF-8
    int signedClass;                // negative: a group parent
    std::vector<int> members = {};  // the group's shown list, for group parents
    int parent = 0;                 // the group the item was put into
};

inline ShowList ShowListOf(const std::vector<int>& members) {
    ShowList list{0};
    list.insert(list.end(), members.begin(), members.end());
    return list;
}

// A new dictionary with the rows appended as codes 10, 11, … and the two roots' members.
inline Dic DicOf(const std::vector<DicRow>& rows, const std::vector<int>& kamoku,
                 const std::vector<int>& tekiyo = {kCodeKome}) {
    Dic dic;
    for (const DicRow& row : rows) {
        int code = dic.AppendCode();
        dic.SetAtStringByCode(code, FromUtf8(row.name));
        dic.SetAtSignedClassByCode(code, row.signedClass);
        dic.SetAtGroupParentByCode(code, row.parent);
        if (row.signedClass < 0) {
            dic.SetAtCObByCode(code, ShowListOf(row.members));
        }
    }
    dic.SetAtCObByCode(kCodeKamokuRoot, ShowListOf(kamoku));
    dic.SetAtCObByCode(kCodeTekiyoRoot, ShowListOf(tekiyo));
    return dic;
}

}  // namespace ledgora::testing

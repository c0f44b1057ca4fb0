// The starter books a new document can begin from, with the names the program offers them by.
#pragma once

#include <string>
#include <vector>

namespace ledgora {

struct StarterBook {
    std::string file;   // the file name in the starter folder
    std::string label;  // code page 932
};

// 個人事業（青色申告）, 法人, 家計, in the order they are offered.
const std::vector<StarterBook>& StarterBooks();

const std::string& StarterDialogTitle();  // ひな形から新規作成
const std::string& StarterDialogLabel();  // ひな形を選んでください:

}  // namespace ledgora

// The starter books a new document can begin from, with the names the program offers them by.
#include "shell/starter_books.h"

#include "text/cp932.h"

namespace ledgora {

const std::vector<StarterBook>& StarterBooks() {
    static const std::vector<StarterBook> books = {
        {"sole-proprietor.ldg", "個人事業（青色申告）"_j},
        {"corporate.ldg", "法人"_j},
        {"household.ldg", "家計"_j},
    };
    return books;
}

const std::string& StarterDialogTitle() {
    return "ひな形から新規作成"_j;
}

const std::string& StarterDialogLabel() {
    return "ひな形を選んでください:"_j;
}

}  // namespace ledgora

// Dictionary deletions checked against the lines of every year of the book.
#include "store/book_code_use.h"

#include "dic/dic_delete.h"
#include "store/book.h"

namespace ledgora {

bool BookCodeUse::IsDicCodeFree(int code, std::string& dateText) const {
    return book_.IsDicCodeFree(code, dateText);
}

std::string DeleteRefusal(const Book& book, int code) {
    return DeleteRefusal(book.GetDic(), code, BookCodeUse(book));
}

bool DeleteCode(Book& book, int code, bool show, Prompter& prompter) {
    return DeleteCode(book.GetDic(), code, BookCodeUse(book), show, prompter);
}

void DeleteGroupMembers(Book& book, const DicPath& path, Prompter& prompter) {
    DeleteGroupMembers(book.GetDic(), path, BookCodeUse(book), prompter);
}

}  // namespace ledgora

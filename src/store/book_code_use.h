// The journal's answer to "is this code still used", and the deletions that depend on it.
#pragma once

#include <string>

#include "dic/dic_code_use.h"

namespace ledgora {

class Book;
class DicPath;
class Prompter;

class BookCodeUse : public DicCodeUse {
public:
    explicit BookCodeUse(const Book& book) : book_(book) {}
    bool IsDicCodeFree(int code, std::string& dateText) const override;

private:
    const Book& book_;
};

// Why an item of the book's dictionary cannot be deleted, or "" when it can.
std::string DeleteRefusal(const Book& book, int code);

// Deletes an item of the book's dictionary unless a line or a template uses it.
bool DeleteCode(Book& book, int code, bool show, Prompter& prompter);

// Deletes the unused members of the path's group of the book's dictionary, after two questions.
void DeleteGroupMembers(Book& book, const DicPath& path, Prompter& prompter);

}  // namespace ledgora

// Builds small books for tests from readable rows: names in UTF-8, dates like "3/15".
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "store/book.h"

namespace ledgora::testing {

// One journal line; "" is a blank column and a blank date.
struct LineRow {
    std::string date = {};
    std::string debitKamoku = {};
    std::string debitTekiyo = {};
    double amount = 0;
    std::string creditKamoku = {};
    std::string creditTekiyo = {};
};

// "3/15" → 3 × 256 + 15; "" → 0.
int ParseDate(std::string_view text);

class BookBuilder {
public:
    explicit BookBuilder(Book& book);

    // Registers an account of class 1..5 in the account dictionary, or in a group made before.
    int Kamoku(std::string_view name, int dicClass, std::string_view group = {});
    // Registers an account group parent of class 1..5 in the account dictionary.
    int KamokuGroup(std::string_view name, int dicClass);
    // Registers a description in the description dictionary.
    int Tekiyo(std::string_view name);

    // Appends the rows to the month; the book is left unmodified, like one just read.
    BookBuilder& Lines(int year, int month, std::initializer_list<LineRow> rows);

    // The code registered under the name; 0 for ""; throws for a name never registered.
    int KamokuCode(std::string_view name) const;
    int TekiyoCode(std::string_view name) const;

private:
    int Register(std::string_view name, int signedClass, int shownIn);

    Book& book_;
    std::map<std::string, int, std::less<>> kamoku_;
    std::map<std::string, int, std::less<>> tekiyo_;
};

}  // namespace ledgora::testing

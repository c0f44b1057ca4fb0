// Test books from readable rows, registered through the dictionary's raw per-code access.
#include "support/book_builder.h"

#include <stdexcept>

#include "text/cp932.h"

namespace ledgora::testing {
namespace {

// Turns readable rows into the contents of a Book. Registering a name appends a code to the book's
// dictionary and remembers it in one of two maps, so an account and a description may share a
// name. Lines later resolves names through these maps, which means that names must be registered
// before a row uses them. An empty name gives code 0, and an unknown one throws, so a misspelt
// test row fails at once.
int CodeOf(const std::map<std::string, int, std::less<>>& codes, std::string_view name) {
    if (name.empty()) {
        return 0;
    }
    auto found = codes.find(name);
    if (found == codes.end()) {
        throw std::invalid_argument("not registered: " + std::string(name));
    }
    return found->second;
}

}  // namespace

// "3/15" gives 783. Month and day are not checked for range, and std::stoi throws when a part does
// not begin with a number.
int ParseDate(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        throw std::invalid_argument("date without '/': " + std::string(text));
    }
    int month = std::stoi(std::string(text.substr(0, slash)));
    int day = std::stoi(std::string(text.substr(slash + 1)));
    return LineRecord::MakeDate(month, day);
}

BookBuilder::BookBuilder(Book& book) : book_(book) {
    // ※ is a built-in with a fixed code, so it needs a map entry but no new dictionary code.
    tekiyo_.emplace("※", kCodeKome);
}

int BookBuilder::Register(std::string_view name, int signedClass, int shownIn) {
    Dic& dic = book_.GetDic();
    int code = dic.AppendCode();
    dic.SetAtStringByCode(code, FromUtf8(name));
    dic.SetAtSignedClassByCode(code, signedClass);
    // The two roots are lists, not groups; an item shown directly in one of them gets parent 0.
    bool inGroup = shownIn != kCodeKamokuRoot && shownIn != kCodeTekiyoRoot;
    dic.SetAtGroupParentByCode(code, inGroup ? shownIn : 0);
    // A code without a list gives a null pointer, so the list has to exist before the push_back
    // below.
    if (dic.GetAtCObByCode(shownIn) == nullptr) {
        dic.SetAtCObByCode(shownIn, ShowList{0});
    }
    dic.GetAtCObByCode(shownIn)->push_back(static_cast<std::uint16_t>(code));
    return code;
}

int BookBuilder::Kamoku(std::string_view name, int dicClass, std::string_view group) {
    int shownIn = group.empty() ? kCodeKamokuRoot : KamokuCode(group);
    int code = Register(name, dicClass, shownIn);
    // emplace keeps the first entry: registering a name twice returns a new code, but later
    // lookups still find the old one.
    kamoku_.emplace(std::string(name), code);
    return code;
}

int BookBuilder::KamokuGroup(std::string_view name, int dicClass) {
    // The negated class is what marks the item as a group parent.
    int code = Register(name, -dicClass, kCodeKamokuRoot);
    book_.GetDic().SetAtCObByCode(code, ShowList{0});
    kamoku_.emplace(std::string(name), code);
    return code;
}

int BookBuilder::Tekiyo(std::string_view name) {
    int code = Register(name, kClassTekiyo, kCodeTekiyoRoot);
    tekiyo_.emplace(std::string(name), code);
    return code;
}

BookBuilder& BookBuilder::Lines(int year, int month, std::initializer_list<LineRow> rows) {
    for (const LineRow& row : rows) {
        int line = book_.GetLineUpperBound(year, month) + 1;
        // The line must be inserted before its columns are set, because setting a line past the
        // end is fatal.
        book_.InsertLineAt(year, month, line, ParseDate(row.date));
        book_.SetAt(year, month, line, kColDebitKamoku, KamokuCode(row.debitKamoku));
        book_.SetAt(year, month, line, kColDebitTekiyo, TekiyoCode(row.debitTekiyo));
        book_.SetAmountAt(year, month, line, row.amount);
        book_.SetAt(year, month, line, kColCreditKamoku, KamokuCode(row.creditKamoku));
        book_.SetAt(year, month, line, kColCreditTekiyo, TekiyoCode(row.creditTekiyo));
    }
    // The setters above raise the flag, and registered names may have marked the dictionary;
    // clearing both lets a test see just its own changes.
    book_.ClearModified();
    return *this;
}

int BookBuilder::KamokuCode(std::string_view name) const {
    return CodeOf(kamoku_, name);
}

int BookBuilder::TekiyoCode(std::string_view name) const {
    return CodeOf(tekiyo_, name);
}

}  // namespace ledgora::testing

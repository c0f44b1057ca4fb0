// The JSON picture of a whole book: years, lines, codes and settings as stored.
#pragma once

#include <string>

namespace ledgora {

class Book;

// {"years":[...],"codes":[...],"numeric":[...],"text":[...]} in UTF-8.
std::string DumpBookJson(const Book& book);

}  // namespace ledgora

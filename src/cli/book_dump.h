// The JSON picture of a whole book: years, lines, codes and settings as stored.
#pragma once

namespace ledgora {

class Book;
class TextWriter;

// Writes {"years":[...],"codes":[...],"numeric":[...],"text":[...]} in UTF-8 as it is made.
void WriteBookJson(const Book& book, TextWriter& out);

}  // namespace ledgora

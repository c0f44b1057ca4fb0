// The encodings of statement files, their detection, and decoding into code page 932.
#pragma once

#include <string>
#include <string_view>

namespace ledgora {

enum class StatementEncoding {
    Auto,   // detected from the bytes
    Utf8,   // with or without a byte order mark
    Cp932,  // Shift_JIS as Windows extends it
};

// The byte that stands for a character code page 932 has no code for; a field holding it
// cannot become a dictionary name.
constexpr char kUnsavableMark = '\x7F';

struct DecodedText {
    std::string text;   // code page 932, without a byte order mark
    std::string error;  // code page 932 message; empty when the bytes decoded
    StatementEncoding encoding = StatementEncoding::Auto;  // the one used
};

// UTF-8 when the bytes carry its byte order mark or are valid UTF-8, else code page 932.
StatementEncoding DetectStatementEncoding(std::string_view bytes);

// Decodes the whole file; a binary file, a file mixing both encodings or a line that does not
// decode in the chosen one gives an error naming the line.
DecodedText DecodeStatement(std::string_view bytes, StatementEncoding encoding);
// The same, but the text of code page 932 bytes is left empty: it is the bytes as they are,
// which the caller can keep instead of a copy.
DecodedText DecodeStatementWithoutCopy(std::string_view bytes, StatementEncoding encoding);

// "utf-8", "cp932" and back.
std::string_view StatementEncodingName(StatementEncoding encoding);
StatementEncoding StatementEncodingOfName(std::string_view name);

}  // namespace ledgora

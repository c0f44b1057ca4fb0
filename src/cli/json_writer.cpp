// Compact JSON output with string escaping.
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "text/text_writer.h"

namespace ledgora {

void JsonWriter::Separate() {
    if (needComma_) {
        out_.Append(',');
    }
    needComma_ = true;
}

void JsonWriter::Open(char bracket) {
    Separate();
    out_.Append(bracket);
    needComma_ = false;
}

void JsonWriter::Close(char bracket) {
    out_.Append(bracket);
    needComma_ = true;
    out_.Next();
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    out_.Append(':');
    needComma_ = false;
}

void JsonWriter::String(std::string_view utf8) {
    Separate();
    // Six bytes at most for each byte, and the two quotes.
    char* out = out_.Room(utf8.size() * 6 + 2);
    *out++ = '"';
    for (char c : utf8) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            *out++ = '\\';
            *out++ = c;
        } else if (byte < 0x20) {
            out += std::snprintf(out, 7, "\\u%04x", byte);
        } else {
            *out++ = c;
        }
    }
    *out++ = '"';
    out_.Used(out);
}

void JsonWriter::Integer(long long value) {
    Separate();
    char* out = out_.Room(24);
    out_.Used(std::to_chars(out, out + 24, value).ptr);
}

void JsonWriter::Number(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    Separate();
    char* out = out_.Room(32);
    out_.Used(std::to_chars(out, out + 32, value).ptr);
}

void JsonWriter::Null() {
    Separate();
    out_.Append("null");
}

}  // namespace ledgora

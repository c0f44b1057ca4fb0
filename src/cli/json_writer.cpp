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
    std::string& text = out_.Text();
    text += '"';
    for (char c : utf8) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    text += '"';
}

void JsonWriter::Integer(long long value) {
    Separate();
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    out_.Text().append(digits, result.ptr);
}

void JsonWriter::Number(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    Separate();
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.Text().append(buffer, result.ptr);
}

void JsonWriter::Null() {
    Separate();
    out_.Append("null");
}

}  // namespace ledgora

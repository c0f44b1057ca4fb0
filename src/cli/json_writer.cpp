// Compact JSON output with string escaping.
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ledgora {

void JsonWriter::Separate() {
    if (needComma_) {
        text_ += ',';
    }
    needComma_ = true;
}

void JsonWriter::Open(char bracket) {
    Separate();
    text_ += bracket;
    needComma_ = false;
}

void JsonWriter::Close(char bracket) {
    text_ += bracket;
    needComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    text_ += ':';
    needComma_ = false;
}

void JsonWriter::String(std::string_view utf8) {
    Separate();
    text_ += '"';
    for (char c : utf8) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            text_ += escaped;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
}

void JsonWriter::Integer(long long value) {
    Separate();
    text_ += std::to_string(value);
}

void JsonWriter::Number(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    Separate();
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
}

void JsonWriter::Null() {
    Separate();
    text_ += "null";
}

}  // namespace ledgora

// A small writer of compact JSON text for the command-line tool's output.
#pragma once

#include <cstddef>
#include <string_view>

namespace ledgora {

class TextWriter;

// Writes into a TextWriter, which passes the text on in blocks as it grows.
class JsonWriter {
public:
    explicit JsonWriter(TextWriter& out) : out_(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);
    // A UTF-8 string value.
    void String(std::string_view utf8);
    void Integer(long long value);
    // Shortest text that reads back as the same double; null when not finite.
    void Number(double value);
    void Null();

private:
    void Open(char bracket);
    void Close(char bracket);
    char* Separate(std::size_t size);

    TextWriter& out_;
    bool needComma_ = false;
};

}  // namespace ledgora

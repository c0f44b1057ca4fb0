// A small writer of compact JSON text for the command-line tool's output.
#pragma once

#include <string>
#include <string_view>

namespace ledgora {

class JsonWriter {
public:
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

    const std::string& Text() const { return text_; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Separate();

    std::string text_;
    bool needComma_ = false;
};

}  // namespace ledgora

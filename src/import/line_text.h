// A text of an import line that costs no copy when it comes from texts the plan keeps.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace ledgora {

// Either a view into text that outlives the line and every copy of it (the table the rows
// were read from, the names the plan chose, fixed messages), or a text of the line's own.
// Sixteen bytes, since a plan holds one line per row of the file and three texts a line.
class LineText {
public:
    LineText() = default;
    // A text of its own; lines take strings as they always did.
    LineText(const std::string& text) {
        Assign(text, true);
    }  // NOLINT(google-explicit-constructor)
    // A view into text the caller keeps alive for the line's whole life.
    static LineText Kept(std::string_view text) {
        LineText kept;
        kept.Assign(text, false);
        return kept;
    }

    LineText(const LineText& other) { Assign(other.View(), other.owned_); }
    LineText(LineText&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          owned_(std::exchange(other.owned_, false)) {}
    LineText& operator=(LineText other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(owned_, other.owned_);
        return *this;
    }
    ~LineText() {
        if (owned_) {
            delete[] data_;
        }
    }

    operator std::string_view() const { return View(); }  // NOLINT(google-explicit-constructor)
    std::string_view View() const { return {data_, size_}; }
    std::string Str() const { return std::string(View()); }
    bool empty() const { return size_ == 0; }
    void clear() { *this = LineText(); }

    friend bool operator==(const LineText& text, std::string_view other) {
        return text.View() == other;
    }

private:
    void Assign(std::string_view text, bool own) {
        size_ = static_cast<std::uint32_t>(text.size());
        owned_ = own && !text.empty();
        if (!owned_) {
            data_ = text.data();
            return;
        }
        char* copy = new char[text.size()];
        std::memcpy(copy, text.data(), text.size());
        data_ = copy;
    }

    const char* data_ = nullptr;
    std::uint32_t size_ = 0;
    bool owned_ = false;
};

}  // namespace ledgora

// The rows and fields of delimited text (comma, tab or semicolon), quotes resolved.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ledgora {

// The text the rows were cut from and two offsets per field into it: a field that needs no
// unquoting costs no copy; one that does is kept in bytes of its own, counted after the text.
class DelimitedRows {
public:
    DelimitedRows() = default;
    // The text is shared (with the file's bytes it may be), so that rows and lines read from
    // the table can keep it, and views into it stay valid when the table is moved.
    explicit DelimitedRows(std::shared_ptr<const std::string> text)
        : texts_(std::make_shared<Texts>(Texts{std::move(text), {}})),
          text_(texts_->text->data()),
          textSize_(texts_->text->size()) {}

    std::size_t RowCount() const { return rowStarts_.size() - 1; }
    std::size_t FieldCount(std::size_t row) const { return rowStarts_[row + 1] - rowStarts_[row]; }
    // The field's text, empty for a column the row lacks.
    std::string_view Field(std::size_t row, std::size_t column) const {
        if (column >= FieldCount(row)) {
            return {};
        }
        std::size_t index = (rowStarts_[row] + column) * 2;
        std::size_t begin = fieldBounds_[index];
        const char* start = begin < textSize_ ? text_ + begin : resolved_ + (begin - textSize_);
        return {start, fieldBounds_[index + 1] - begin};
    }
    // The largest field count of any row.
    std::size_t ColumnCount() const { return columns_; }

    // Room for about this many fields and rows, so that a long file's lists grow once.
    void Reserve(std::size_t fields, std::size_t rows) {
        fieldBounds_.reserve(fields * 2);
        rowStarts_.reserve(rows + 1);
    }
    // The field [begin, end) of the text, or of the bytes appended after it.
    void AddField(std::size_t begin, std::size_t end);
    void EndRow();
    // Bytes after the text, for fields whose quotes had to be resolved.
    void AppendBytes(std::string_view bytes) {
        texts_->resolved.append(bytes);
        resolved_ = texts_->resolved.data();
    }
    std::string_view Text() const { return {text_, textSize_}; }
    // What every field is a view into, for whoever keeps views beyond the table's life.
    std::shared_ptr<const void> SharedText() const { return texts_; }

private:
    struct Texts {
        std::shared_ptr<const std::string> text;
        std::string resolved;  // the fields whose quotes were resolved
    };

    std::shared_ptr<Texts> texts_;
    const char* text_ = nullptr;  // the bytes of texts_, looked up once
    std::size_t textSize_ = 0;
    const char* resolved_ = nullptr;
    std::vector<std::uint32_t> fieldBounds_;   // begin and end of each field
    std::vector<std::uint32_t> rowStarts_{0};  // first field of each row, then the end
    std::size_t columns_ = 0;
};

// Comma, tab or semicolon: the one that splits the first lines into the most equal fields.
char DetectDelimiter(std::string_view text);

// Called now and then with the bytes read so far; false cancels the reading.
using ReadProgress = std::function<bool(std::size_t done, std::size_t total)>;

struct SplitOutcome {
    DelimitedRows rows;
    bool cancelled = false;
};

// Splits code page 932 text (kept by the rows) into rows at line ends outside quotes ("\r\n", "\n"
// or "\r"); a quoted field keeps delimiters and line ends, and "" inside it is one quote. Blank
// lines give no row.
SplitOutcome SplitDelimited(std::shared_ptr<const std::string> text, char delimiter,
                            const ReadProgress& progress = {});
SplitOutcome SplitDelimited(std::string text, char delimiter, const ReadProgress& progress = {});

}  // namespace ledgora

// Splitting delimited text into rows of fields, in one pass over the bytes.
#include "import/delimited_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace ledgora {
namespace {

constexpr std::size_t kProgressStep = 1 << 20;
constexpr std::size_t kSampleBytes = 64 << 10;
constexpr std::size_t kDetectLines = 20;
constexpr std::array<char, 3> kDelimiters = {',', '\t', ';'};

// Fields of one line for the delimiter, quotes respected (a quote byte never trails a lead
// byte in code page 932, so bytes can be scanned one by one).
std::size_t FieldsOfLine(std::string_view line, char delimiter) {
    std::size_t fields = 1;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == delimiter && !quoted) {
            ++fields;
        }
    }
    return fields;
}

// One pass over the text: most fields are stretches of it; a field with doubled quotes or
// text around its quotes is resolved into bytes kept after the text.
class Splitter {
public:
    Splitter(std::string_view text, char delimiter, DelimitedRows& rows)
        : text_(text), delimiter_(delimiter), rows_(rows) {
        special_[static_cast<unsigned char>(delimiter)] = true;
        for (char c : {'\n', '\r', '"'}) {
            special_[static_cast<unsigned char>(c)] = true;
        }
    }

    // The position after the field that starts at pos, the field added: its delimiter, its
    // line end or the end of the text.
    std::size_t Field(std::size_t pos) {
        std::size_t end = pos;
        if (text_[pos] == '"') {
            std::size_t close = QuoteAt(pos + 1);
            if (close < text_.size() && IsFieldEnd(close + 1)) {
                rows_.AddField(pos + 1, close);
                return close + 1;
            }
        } else {
            end = PlainEnd(pos);
            if (end == text_.size() || text_[end] != '"') {
                rows_.AddField(pos, end);
                return end;
            }
        }
        return ResolvedField(pos);
    }

    void Finish() { rows_.AppendBytes(resolved_); }

private:
    // The first quote at or after pos, or the text's size: eight bytes a step, since fields
    // are too short for a library search to pay its call.
    std::size_t QuoteAt(std::size_t pos) const {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kQuotes = kOnes * '"';
        for (std::uint64_t word; pos + 8 <= text_.size(); pos += 8) {
            std::memcpy(&word, text_.data() + pos, 8);
            std::uint64_t x = word ^ kQuotes;  // zero bytes where the quotes are
            std::uint64_t zeros = (x - kOnes) & ~x & (kOnes << 7);
            if (zeros != 0) {
                return pos + static_cast<std::size_t>(std::countr_zero(zeros) / 8);
            }
        }
        while (pos < text_.size() && text_[pos] != '"') {
            ++pos;
        }
        return pos;
    }

    bool IsFieldEnd(std::size_t pos) const {
        return pos == text_.size() || text_[pos] == delimiter_ || text_[pos] == '\n' ||
               text_[pos] == '\r';
    }

    // The end of the run of bytes from pos that holds no delimiter, line end or quote (none
    // of them trails a lead byte in code page 932, so bytes can be scanned one by one).
    std::size_t PlainEnd(std::size_t pos) const {
        while (pos < text_.size() && !special_[static_cast<unsigned char>(text_[pos])]) {
            ++pos;
        }
        return pos;
    }

    // A field as spreadsheets read it: blanks before an opening quote dropped, "" inside
    // quotes one quote, text after the closing quote joined, a quote inside plain text kept.
    std::size_t ResolvedField(std::size_t pos) {
        std::string field;
        while (!IsFieldEnd(pos)) {
            if (text_[pos] == '"' && field.find_first_not_of(" \t") == std::string::npos) {
                field.clear();
                pos = QuotedStretch(pos + 1, field);
                continue;
            }
            std::size_t end = PlainEnd(pos + 1);
            field.append(text_.substr(pos, end - pos));
            pos = end;
        }
        std::size_t begin = text_.size() + resolved_.size();
        resolved_ += field;
        rows_.AddField(begin, begin + field.size());
        return pos;
    }

    // Up to and past the quote that is not doubled (or the end of the text).
    std::size_t QuotedStretch(std::size_t pos, std::string& field) const {
        for (; pos < text_.size(); ++pos) {
            if (text_[pos] != '"') {
                field += text_[pos];
            } else if (pos + 1 < text_.size() && text_[pos + 1] == '"') {
                field += '"';
                ++pos;
            } else {
                return pos + 1;
            }
        }
        return pos;
    }

    std::string_view text_;
    char delimiter_;
    DelimitedRows& rows_;
    std::array<bool, 256> special_{};
    std::string resolved_;
};

// Reserves the table's lists by the delimiters and line ends of the text's first bytes.
void ReserveByTheStart(std::string_view text, char delimiter, DelimitedRows& rows) {
    std::string_view sample = text.substr(0, kSampleBytes);
    std::size_t lines = static_cast<std::size_t>(std::count(sample.begin(), sample.end(), '\n'));
    std::size_t fields =
        lines + static_cast<std::size_t>(std::count(sample.begin(), sample.end(), delimiter));
    double scale = sample.empty() ? 0 : static_cast<double>(text.size()) / sample.size() * 1.05;
    rows.Reserve(static_cast<std::size_t>(fields * scale) + 16,
                 static_cast<std::size_t>(lines * scale) + 16);
}

}  // namespace

void DelimitedRows::AddField(std::size_t begin, std::size_t end) {
    fieldBounds_.push_back(static_cast<std::uint32_t>(begin));
    fieldBounds_.push_back(static_cast<std::uint32_t>(end));
}

void DelimitedRows::EndRow() {
    rowStarts_.push_back(static_cast<std::uint32_t>(fieldBounds_.size() / 2));
    columns_ = std::max(columns_, FieldCount(RowCount() - 1));
}

char DetectDelimiter(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size() && lines.size() < kDetectLines;) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    char best = ',';
    std::size_t bestScore = 0;
    for (char delimiter : kDelimiters) {
        // The lines that split into the most common count above one, times that count.
        std::vector<std::size_t> counts;
        for (std::string_view line : lines) {
            counts.push_back(FieldsOfLine(line, delimiter));
        }
        std::size_t score = 0;
        for (std::size_t count : counts) {
            if (count > 1) {
                score = std::max(score, count * static_cast<std::size_t>(std::count(
                                                    counts.begin(), counts.end(), count)));
            }
        }
        if (score > bestScore) {
            best = delimiter;
            bestScore = score;
        }
    }
    return best;
}

SplitOutcome SplitDelimited(std::string text, char delimiter, const ReadProgress& progress) {
    return SplitDelimited(std::make_shared<const std::string>(std::move(text)), delimiter,
                          progress);
}

SplitOutcome SplitDelimited(std::shared_ptr<const std::string> text, char delimiter,
                            const ReadProgress& progress) {
    SplitOutcome outcome;
    outcome.rows = DelimitedRows(std::move(text));
    std::string_view bytes = outcome.rows.Text();
    ReserveByTheStart(bytes, delimiter, outcome.rows);
    Splitter splitter(bytes, delimiter, outcome.rows);
    std::size_t nextReport = kProgressStep;
    bool rowOpen = false;  // a field of the row was read; a line end closes the row
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (progress && pos >= nextReport) {
            nextReport = pos + kProgressStep;
            if (!progress(pos, bytes.size())) {
                outcome.cancelled = true;
                splitter.Finish();  // the fields read so far stay readable
                return outcome;
            }
        }
        if (!rowOpen && (bytes[pos] == '\n' || bytes[pos] == '\r')) {
            ++pos;  // a blank line gives no row
            continue;
        }
        pos = splitter.Field(pos);
        rowOpen = true;
        if (pos == bytes.size()) {
            break;
        }
        if (bytes[pos] == delimiter) {
            ++pos;
            if (pos == bytes.size()) {
                outcome.rows.AddField(pos, pos);  // the empty last field of the last row
            }
            continue;
        }
        outcome.rows.EndRow();
        rowOpen = false;
        pos += bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n' ? 2 : 1;
    }
    if (rowOpen) {
        outcome.rows.EndRow();
    }
    splitter.Finish();
    return outcome;
}

}  // namespace ledgora

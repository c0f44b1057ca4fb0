// Splitting delimited text into rows of fields, in one pass over the bytes.
#include "import/delimited_rows.h"

#include <algorithm>
#include <array>

namespace ledgora {
namespace {

constexpr std::size_t kProgressStep = 1 << 20;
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

bool IsSpecial(char c, char delimiter) {
    return c == delimiter || c == '\n' || c == '\r' || c == '"';
}

}  // namespace

std::string_view DelimitedRows::Field(std::size_t row, std::size_t column) const {
    if (column >= FieldCount(row)) {
        return {};
    }
    std::size_t index = rowStarts_[row] + column;
    std::size_t begin = index == 0 ? 0 : fieldEnds_[index - 1];
    return std::string_view(bytes_).substr(begin, fieldEnds_[index] - begin);
}

void DelimitedRows::BeginRow() {
    if (rowStarts_.empty()) {
        rowStarts_.push_back(0);
    }
}

void DelimitedRows::AddField(std::string_view text) {
    bytes_.append(text);
    fieldEnds_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

void DelimitedRows::EndRow() {
    rowStarts_.push_back(static_cast<std::uint32_t>(fieldEnds_.size()));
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

SplitOutcome SplitDelimited(std::string_view text, char delimiter, const ReadProgress& progress) {
    SplitOutcome outcome;
    DelimitedRows& rows = outcome.rows;
    std::string field;
    bool rowOpen = false;
    bool fieldStarted = false;
    std::size_t nextReport = kProgressStep;
    auto endField = [&] {
        if (!rowOpen) {
            rows.BeginRow();
            rowOpen = true;
        }
        rows.AddField(field);
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        if (rowOpen || fieldStarted || !field.empty()) {
            endField();
            rows.EndRow();
        }
        rowOpen = false;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (progress && pos >= nextReport) {
            nextReport = pos + kProgressStep;
            if (!progress(pos, text.size())) {
                outcome.cancelled = true;
                return outcome;
            }
        }
        char c = text[pos];
        if (c == '"' && field.find_first_not_of(" \t") == std::string::npos) {
            // A quoted stretch: up to the quote that is not doubled.
            field.clear();
            fieldStarted = true;
            for (++pos; pos < text.size(); ++pos) {
                if (text[pos] == '"') {
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        field += '"';
                        ++pos;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += text[pos];
            }
            continue;
        }
        if (c == delimiter) {
            endField();
        } else if (c == '\n' || c == '\r') {
            endRow();
            if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
                ++pos;
            }
        } else {
            // A run of plain bytes (a quote, delimiter or line end never trails a lead byte
            // in code page 932); text after a closing quote joins the field, as spreadsheets
            // read it.
            std::size_t end = pos + 1;
            while (end < text.size() && !IsSpecial(text[end], delimiter)) {
                ++end;
            }
            field.append(text.substr(pos, end - pos));
            fieldStarted = true;
            pos = end;
            continue;
        }
        ++pos;
    }
    endRow();
    return outcome;
}

}  // namespace ledgora

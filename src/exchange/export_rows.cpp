// Export rows in the journal or cash-book layout; text fields quoted, numbers bare.
#include "exchange/export_rows.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/book.h"
#include "text/amount_text.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

// Room for the date, the separators, the quotes and the blank of a row.
constexpr std::size_t kRowFrame = 64;
// The amount texts copied whole from one side of a row to the other: up to eight bytes.
constexpr std::size_t kAmountWord = 8;

char* Put(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// A quote inside a name is doubled, so spreadsheets and CSV readers keep the row's columns.
std::string QuotesDoubled(const std::string& name) {
    std::string doubled;
    for (char c : name) {
        doubled += c;
        if (c == '"') {
            doubled += '"';
        }
    }
    return doubled;
}

// The field texts of the dictionary's names, made once per export rather than per field and
// kept in slots of a fixed size, which copy faster than texts of any length; the placeholder
// description "※" stands for no description, so its field is written empty.
class ExportNames {
public:
    static constexpr std::size_t kSlot = 32;

    explicit ExportNames(const Dic& dic) : dic_(dic) {
        for (int code = 0; code <= dic.GetUpperBound(); ++code) {
            std::string name = QuotesDoubled(dic.GetAtStringByCode(code));
            Slot& slot = slots_.emplace_back();
            slot.size = name.size();
            std::copy_n(name.begin(), std::min(name.size(), kSlot), slot.bytes.begin());
            longest_ = std::max(longest_, name.size());
            longNames_.push_back(name.size() > kSlot ? std::move(name) : std::string());
        }
    }

    // The most bytes any row takes: four names, two amounts, the date and the separators.
    std::size_t RowBound() const {
        return kRowFrame + 2 * kAmountTextCapacity + 4 * std::max(longest_, kSlot);
    }

    char* PutKamoku(char* out, int code) const { return PutSlot(out, code, KamokuSlot(code)); }
    char* PutTekiyo(char* out, int code) const { return PutSlot(out, code, TekiyoSlot(code)); }
    bool IsTekiyoEmpty(int code) const { return TekiyoSlot(code).size == 0; }

private:
    struct Slot {
        std::array<char, kSlot> bytes{};
        std::size_t size = 0;
    };

    const Slot& KamokuSlot(int code) const {
        if (static_cast<unsigned>(code) >= slots_.size()) {
            // A code outside the dictionary goes to the guarded read, which ends the program.
            dic_.GetAtStringByCode(code);
        }
        return slots_[code];
    }
    const Slot& TekiyoSlot(int code) const {
        return code == kCodeKome ? tekiyoKome_ : KamokuSlot(code);
    }
    char* PutSlot(char* out, int code, const Slot& slot) const {
        if (slot.size > kSlot) {
            return Put(out, longNames_[code]);
        }
        std::memcpy(out, slot.bytes.data(), kSlot);
        return out + slot.size;
    }

    const Dic& dic_;
    std::vector<Slot> slots_;
    std::vector<std::string> longNames_;  // by code, the texts too long for their slot
    Slot tekiyoKome_;                     // the empty field of "※"
    std::size_t longest_ = 0;
};

char* PutQuotedKamoku(char* out, const ExportNames& names, int code) {
    *out++ = '"';
    out = names.PutKamoku(out, code);
    *out++ = '"';
    return out;
}

// A short text in a slot of a fixed size, copied whole and then cut to its size.
template <std::size_t Size>
struct ShortText {
    std::array<char, Size> bytes{};
    std::size_t size = 0;

    static ShortText Of(std::string_view text) {
        ShortText slot;
        slot.size = std::min(text.size(), Size);
        std::copy_n(text.begin(), slot.size, slot.bytes.begin());
        return slot;
    }
    char* PutAt(char* out) const {
        std::memcpy(out, bytes.data(), Size);
        return out + size;
    }
};

// "d," for every day byte 0..255, made once.
const std::array<ShortText<4>, 256>& DayTexts() {
    static const std::array<ShortText<4>, 256> days = [] {
        std::array<ShortText<4>, 256> texts;
        for (int day = 0; day < 256; ++day) {
            texts[day] = ShortText<4>::Of(std::to_string(day) + ",");
        }
        return texts;
    }();
    return days;
}

// The dates of a month book with their commas. Its lines' months are written with its own
// year, and the December lines of the January book with the previous one, the calendar year
// they belong to. The "year/month/" of months 1..12 and the "day," texts are made once; a
// damaged month byte outside them is written as it is.
class DateYears {
public:
    DateYears(int year, int bookMonth) : own_(year), previous_(bookMonth == 1 ? year - 1 : year) {
        for (int month = 1; month <= 12; ++month) {
            prefixes_[month] = Prefix::Of(PrefixText(month));
        }
    }

    char* PutDate(char* out, const LineRecord& line) const {
        int month = line.Month();
        if (month >= 1 && month <= 12) {
            out = prefixes_[month].PutAt(out);
        } else {
            out = Put(out, PrefixText(month));
        }
        return DayTexts()[line.Day()].PutAt(out);
    }

private:
    // "9999/12/" is the longest prefix of months 1..12.
    using Prefix = ShortText<16>;

    std::string PrefixText(int month) const {
        return std::to_string(month == 12 ? previous_ : own_) + "/" + std::to_string(month) + "/";
    }

    int own_;
    int previous_;
    std::array<Prefix, 13> prefixes_{};
};

// The amount on a side, "0" when that side has no account.
char* PutSideAmount(char* out, const LineRecord& line, int kamoku) {
    if (kamoku == 0) {
        *out = '0';
        return out + 1;
    }
    return WriteAmountText(out, line.amount);
}

char* PutJoinedTekiyo(char* out, const ExportNames& names, const LineRecord& line) {
    *out++ = '"';
    out = names.PutTekiyo(out, line.debitTekiyo);
    if (!names.IsTekiyoEmpty(line.debitTekiyo) && !names.IsTekiyoEmpty(line.creditTekiyo)) {
        *out++ = ' ';
    }
    out = names.PutTekiyo(out, line.creditTekiyo);
    *out++ = '"';
    return out;
}

char* PutSiwaketyoFields(char* out, const ExportNames& names, const LineRecord& line) {
    const char* debitAmount = out;
    out = PutSideAmount(out, line, line.debitKamoku);
    auto amountSize = static_cast<std::size_t>(out - debitAmount);
    *out++ = ',';
    out = PutQuotedKamoku(out, names, line.debitKamoku);
    *out++ = ',';
    out = PutJoinedTekiyo(out, names, line);
    *out++ = ',';
    out = PutQuotedKamoku(out, names, line.creditKamoku);
    *out++ = ',';
    // Both sides of a complete entry show the same amount text. A short one was stored as one
    // word, which one word's read takes back at once; a copy of a fixed size is faster than
    // making the text again.
    if (line.debitKamoku != 0 && line.creditKamoku != 0 && amountSize <= kAmountWord) {
        char word[kAmountWord];
        std::memcpy(word, debitAmount, kAmountWord);
        std::memcpy(out, word, kAmountWord);
        return out + amountSize;
    }
    return PutSideAmount(out, line, line.creditKamoku);
}

// Whether a line of a pair of accounts is an income line, asked of the book once per pair and
// kept in a small table of recent pairs: the dictionary does not change while an export runs.
class IncomeSides {
public:
    explicit IncomeSides(const Book& book) : book_(book), entries_(kEntries) {}

    bool IsIncome(int debitKamoku, int creditKamoku) {
        std::uint32_t key =
            (static_cast<std::uint32_t>(static_cast<std::uint16_t>(debitKamoku)) << 16) |
            static_cast<std::uint16_t>(creditKamoku);
        Entry& entry = entries_[(key * 2654435761U) >> (32 - kBits)];
        if (!entry.known || entry.key != key) {
            entry = {key, book_.GetKamokuSide(debitKamoku, creditKamoku) == 1, true};
        }
        return entry.income;
    }

private:
    static constexpr int kBits = 12;
    static constexpr std::size_t kEntries = std::size_t{1} << kBits;
    struct Entry {
        std::uint32_t key = 0;
        bool income = false;
        bool known = false;
    };

    const Book& book_;
    std::vector<Entry> entries_;
};

// 科目, 摘要, 収入, 支出, 収支科目: an income line's account is its credit side.
char* PutSuitotyoFields(char* out, IncomeSides& sides, const ExportNames& names,
                        const LineRecord& line) {
    bool income = sides.IsIncome(line.debitKamoku, line.creditKamoku);
    int kamoku = income ? line.creditKamoku : line.debitKamoku;
    int tekiyo = income ? line.creditTekiyo : line.debitTekiyo;
    int syusi = income ? line.debitKamoku : line.creditKamoku;
    out = PutQuotedKamoku(out, names, kamoku);
    *out++ = ',';
    *out++ = '"';
    out = names.PutTekiyo(out, tekiyo);
    *out++ = '"';
    *out++ = ',';
    if (income) {
        out = Put(WriteAmountText(out, line.amount), ",0,");
    } else {
        out = Put(WriteAmountText(Put(out, "0,"), line.amount), ",");
    }
    return PutQuotedKamoku(out, names, syusi);
}

class ExportRowWriter {
public:
    ExportRowWriter(const Book& book, ExportForm form, TextWriter& writer)
        : book_(book), form_(form), writer_(writer), names_(book.GetDic()), sides_(book) {}

    void WriteMonth(int year, int month) {
        DateYears years(year, month);
        for (const LineRecord& line : book_.MonthLines(year, month)) {
            if (!line.IsEmpty()) {
                WriteRow(years, line);
            }
        }
    }

    void WriteLine(const FoundLine& found) {
        const MonthArray& lines = book_.MonthLines(found.year, found.month);
        if (found.line >= 0 && static_cast<std::size_t>(found.line) < lines.size()) {
            WriteRow(FoundDates(found), lines[found.line]);
        }
    }

private:
    // The dates of a found line's month book; kept while the lines found come from books of the
    // same year and the same January or other month, as they do in book order.
    const DateYears& FoundDates(const FoundLine& found) {
        std::pair<int, bool> key(found.year, found.month == 1);
        if (!foundDates_ || foundKey_ != key) {
            foundDates_.emplace(found.year, found.month);
            foundKey_ = key;
        }
        return *foundDates_;
    }

    void WriteRow(const DateYears& years, const LineRecord& line) {
        char* out = writer_.Room(names_.RowBound());
        out = years.PutDate(out, line);
        out = form_ == ExportForm::Siwaketyo ? PutSiwaketyoFields(out, names_, line)
                                             : PutSuitotyoFields(out, sides_, names_, line);
        *out++ = '\n';
        writer_.Used(out);
        writer_.Next();
    }

    const Book& book_;
    ExportForm form_;
    TextWriter& writer_;
    ExportNames names_;
    IncomeSides sides_;
    std::optional<DateYears> foundDates_;
    std::pair<int, bool> foundKey_;
};

}  // namespace

void WriteExportRows(const Book& book, ExportForm form, const SyukeiPeriod& period,
                     TextWriter& writer) {
    ExportRowWriter rows(book, form, writer);
    // Years without a book hold no lines, so only the book's own years are walked.
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        if (year < period.start.year || year > period.end.year) {
            continue;
        }
        int first = year == period.start.year ? period.start.month : 1;
        int last = year == period.end.year ? period.end.month : 12;
        for (int month = std::max(first, 1); month <= std::min(last, 12); ++month) {
            rows.WriteMonth(year, month);
        }
    }
}

void WriteFoundLineRows(const Book& book, ExportForm form, const std::vector<FoundLine>& lines,
                        TextWriter& writer) {
    ExportRowWriter rows(book, form, writer);
    for (const FoundLine& found : lines) {
        rows.WriteLine(found);
    }
}

std::string ExportRows(const Book& book, ExportForm form, const SyukeiPeriod& period) {
    std::string rows;
    TextWriter writer(StringSink(rows));
    WriteExportRows(book, form, period, writer);
    writer.Finish();
    return rows;
}

}  // namespace ledgora

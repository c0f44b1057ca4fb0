// Export rows in the journal or cash-book layout; text fields quoted, numbers bare.
#include "exchange/export_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/export_row_texts.h"
#include "store/book.h"
#include "text/amount_text.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

char* Put(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// How a month's rows are put together: with a check of every code, date and name size, or,
// when the month and the dictionary were checked beforehand, without, copying each name in
// slot-sized pieces or, when every name fits half a slot, in one half, which halves the stores.
enum class RowPath { Checked, Wide, Narrow };

// What a row needs of the names, copied out for each month so that it stays in registers while
// the row's bytes are stored (a store through char* could otherwise change any member).
template <RowPath kPath>
struct RowNames {
    static constexpr bool kChecked = kPath == RowPath::Checked;
    static constexpr std::size_t kCopy = kPath == RowPath::Narrow ? kNameSlot / 2 : kNameSlot;

    const ExportNames* names;
    const NameSlot* kamoku;
    const NameSlot* tekiyo;
    unsigned count;

    explicit RowNames(const ExportNames& all)
        : names(&all), kamoku(all.KamokuSlots()), tekiyo(all.TekiyoSlots()), count(all.Count()) {}

    const NameSlot& Kamoku(int code) const {
        if (kChecked && static_cast<unsigned>(code) >= count) {
            names->RefuseCode(code);
        }
        return kamoku[code];
    }
    const NameSlot& Tekiyo(int code) const {
        if (kChecked && code != kCodeKome && static_cast<unsigned>(code) >= count) {
            names->RefuseCode(code);
        }
        return tekiyo[code];
    }
    char* Put(char* out, int code, const NameSlot& slot) const {
        std::uint32_t size = slot.size;
        if (kChecked && size > kNameSlot) {
            return names->PutLong(out, code);
        }
        std::memcpy(out, slot.bytes.data(), kCopy);
        return out + size;
    }
    char* PutQuotedKamoku(char* out, int code) const {
        *out++ = '"';
        out = Put(out, code, Kamoku(code));
        *out++ = '"';
        return out;
    }
    char* PutDate(char* out, const DateYears& years, const LineRecord& line) const {
        return kChecked ? years.PutDate(out, line) : years.PutPlainDate(out, line);
    }
};

// The amount text of one side: the line's, or "0" when that side has no account.
inline TextWord SideWord(const TextWord& amount, int kamoku) {
    return {kamoku != 0 ? amount.bytes : std::uint64_t{'0'}, kamoku != 0 ? amount.size : 1};
}

// The same for an amount too long for a word, written in place.
char* PutSideAmount(char* out, const LineRecord& line, int kamoku) {
    if (kamoku == 0) {
        *out = '0';
        return out + 1;
    }
    return WriteAmountText(out, line.amount);
}

template <RowPath kPath>
inline char* PutJoinedTekiyo(char* out, const RowNames<kPath>& names, const LineRecord& line) {
    const NameSlot& debit = names.Tekiyo(line.debitTekiyo);
    const NameSlot& credit = names.Tekiyo(line.creditTekiyo);
    bool both = debit.size != 0 && credit.size != 0;
    *out++ = '"';
    out = names.Put(out, line.debitTekiyo, debit);
    *out = ' ';
    out += both ? 1 : 0;
    out = names.Put(out, line.creditTekiyo, credit);
    *out++ = '"';
    return out;
}

template <RowPath kPath>
inline char* PutSiwaketyoNames(char* out, const RowNames<kPath>& names, const LineRecord& line) {
    *out++ = ',';
    out = names.PutQuotedKamoku(out, line.debitKamoku);
    *out++ = ',';
    out = PutJoinedTekiyo(out, names, line);
    *out++ = ',';
    out = names.PutQuotedKamoku(out, line.creditKamoku);
    *out++ = ',';
    return out;
}

// 日付, 借方金額, 借方科目, 摘要, 貸方科目, 貸方金額: both sides show the same amount text, kept
// in a register and stored twice.
template <RowPath kPath>
inline char* PutSiwaketyoFields(char* out, const RowNames<kPath>& names, const LineRecord& line) {
    TextWord amount;
    if (ShortAmountWord(line.amount, amount)) {
        out = PutWord(out, SideWord(amount, line.debitKamoku));
        out = PutSiwaketyoNames(out, names, line);
        return PutWord(out, SideWord(amount, line.creditKamoku));
    }
    out = PutSideAmount(out, line, line.debitKamoku);
    out = PutSiwaketyoNames(out, names, line);
    return PutSideAmount(out, line, line.creditKamoku);
}

// Whether a line of a pair of accounts is an income line, asked of the book once per pair and
// kept in a table by the pair's codes: the dictionary does not change while an export runs,
// and it holds at most some thousand codes, so the table stays within a megabyte.
class IncomeSides {
public:
    IncomeSides(const Book& book, unsigned codeCount)
        : book_(book), count_(codeCount), sides_(std::size_t{codeCount} * codeCount) {}

    // With kChecked a code outside the dictionary goes to the book, which refuses it.
    template <bool kChecked>
    bool IsIncome(int debitKamoku, int creditKamoku) {
        if (kChecked && (static_cast<unsigned>(debitKamoku) >= count_ ||
                         static_cast<unsigned>(creditKamoku) >= count_)) {
            return book_.GetKamokuSide(debitKamoku, creditKamoku) == 1;
        }
        std::uint8_t& side = sides_[std::size_t{static_cast<unsigned>(debitKamoku)} * count_ +
                                    static_cast<unsigned>(creditKamoku)];
        if (side == kUnknown) {
            side = book_.GetKamokuSide(debitKamoku, creditKamoku) == 1 ? kIncome : kExpense;
        }
        return side == kIncome;
    }

private:
    static constexpr std::uint8_t kUnknown = 0;
    static constexpr std::uint8_t kExpense = 1;
    static constexpr std::uint8_t kIncome = 2;

    const Book& book_;
    unsigned count_;
    std::vector<std::uint8_t> sides_;
};

// 日付, 科目, 摘要, 収入, 支出, 収支科目: an income line's account is its credit side.
template <RowPath kPath>
inline char* PutSuitotyoFields(char* out, IncomeSides& sides, const RowNames<kPath>& names,
                               const LineRecord& line) {
    bool income = sides.IsIncome<RowNames<kPath>::kChecked>(line.debitKamoku, line.creditKamoku);
    int kamoku = income ? line.creditKamoku : line.debitKamoku;
    int tekiyo = income ? line.creditTekiyo : line.debitTekiyo;
    int syusi = income ? line.debitKamoku : line.creditKamoku;
    out = names.PutQuotedKamoku(out, kamoku);
    *out++ = ',';
    *out++ = '"';
    out = names.Put(out, tekiyo, names.Tekiyo(tekiyo));
    *out++ = '"';
    *out++ = ',';
    TextWord amount;
    if (ShortAmountWord(line.amount, amount)) {
        out = PutWord(out, SideWord(amount, income ? 1 : 0));
        *out++ = ',';
        out = PutWord(out, SideWord(amount, income ? 0 : 1));
    } else if (income) {
        out = Put(WriteAmountText(out, line.amount), ",0");
    } else {
        out = WriteAmountText(Put(out, "0,"), line.amount);
    }
    *out++ = ',';
    return names.PutQuotedKamoku(out, syusi);
}

class ExportRowWriter {
public:
    ExportRowWriter(const Book& book, ExportForm form, TextWriter& writer)
        : book_(book),
          form_(form),
          writer_(writer),
          names_(book.GetDic()),
          sides_(book, names_.Count()) {}

    // A month whose codes and dates were found sound, in a dictionary whose names all fit their
    // slots, takes the rows without checks.
    void WriteMonth(int year, int month) {
        const MonthArray& lines = book_.MonthLines(year, month);
        if (lines.empty()) {
            return;
        }
        DateYears years(year, month);
        RowPath path = RowPath::Checked;
        if (names_.NamesFit(kNameSlot) && IsPlainMonth(lines, names_.Count())) {
            path = names_.NamesFit(kNameSlot / 2) ? RowPath::Narrow : RowPath::Wide;
        }
        if (form_ == ExportForm::Siwaketyo) {
            WriteRowsOf<ExportForm::Siwaketyo>(path, years, lines);
        } else {
            WriteRowsOf<ExportForm::Suitotyo>(path, years, lines);
        }
    }

    void WriteLine(const FoundLine& found) {
        const MonthArray& lines = book_.MonthLines(found.year, found.month);
        if (found.line >= 0 && static_cast<std::size_t>(found.line) < lines.size()) {
            RowNames<RowPath::Checked> names(names_);
            char* out = writer_.Room(names_.RowBound());
            const LineRecord& line = lines[found.line];
            const DateYears& years = FoundDates(found);
            writer_.Used(form_ == ExportForm::Siwaketyo
                             ? PutRow<ExportForm::Siwaketyo>(out, years, names, line)
                             : PutRow<ExportForm::Suitotyo>(out, years, names, line));
            writer_.Next();
        }
    }

private:
    template <ExportForm kForm>
    void WriteRowsOf(RowPath path, const DateYears& years, const MonthArray& lines) {
        switch (path) {
            case RowPath::Checked:
                return WriteRows<kForm, RowPath::Checked>(years, lines);
            case RowPath::Wide:
                return WriteRows<kForm, RowPath::Wide>(years, lines);
            case RowPath::Narrow:
                return WriteRows<kForm, RowPath::Narrow>(years, lines);
        }
    }

    // The month's rows go straight into the writer's room, which is asked for again only when
    // the block is full, so a row costs no more than its own bytes.
    template <ExportForm kForm, RowPath kPath>
    void WriteRows(const DateYears& years, const MonthArray& lines) {
        RowNames<kPath> names(names_);
        std::size_t bound = names_.RowBound();
        TextWriter& writer = writer_;
        char* out = writer.Room(bound);
        const char* stop = writer.RowsStop(bound);
        for (const LineRecord& line : lines) {
            if (line.IsEmpty()) {
                continue;
            }
            if (out >= stop) {
                writer.Used(out);
                writer.Next();
                out = writer.Room(bound);
                stop = writer.RowsStop(bound);
            }
            out = PutRow<kForm>(out, years, names, line);
        }
        writer.Used(out);
        writer.Next();
    }

    template <ExportForm kForm, RowPath kPath>
    char* PutRow(char* out, const DateYears& years, const RowNames<kPath>& names,
                 const LineRecord& line) {
        out = names.PutDate(out, years, line);
        out = kForm == ExportForm::Siwaketyo ? PutSiwaketyoFields(out, names, line)
                                             : PutSuitotyoFields(out, sides_, names, line);
        *out++ = '\n';
        return out;
    }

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

// The fields of a pasted line in order: date, debit side, amount, credit side, nothing more.
#include "exchange/pasted_line_filler.h"

#include <cmath>
#include <cstdint>

#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "text/number_text.h"

namespace ledgora {
namespace {

// Beyond fifteen digits an amount is no longer held exactly as whole yen, and no aggregation
// could total it; such a field (an overflow included) is refused like a missing one.
constexpr double kMaxPastedAmount = 999999999999999.0;

// Tries the class numbers in turn until ClassName gives exactly this name. An unknown name gives
// -1 rather than 0, because ReadClass accepts each number from 0 up.
int ClassOfName(const std::string& name) {
    for (int dicClass = kClassBlank; dicClass <= kClassTekiyo; ++dicClass) {
        if (ClassName(dicClass) == name) {
            return dicClass;
        }
    }
    return -1;
}

bool IsTekiyoColumn(int column) {
    return column == kColDebitTekiyo || column == kColCreditTekiyo;
}

// Month and day are taken as typed; the date keeps the low 16 bits of month × 256 + day.
int PastedDate(long long month, long long day) {
    // Unsigned arithmetic wraps instead of overflowing, so whatever was typed gives some 16-bit
    // date: 4 and 15 give 1039, while 200 and 1 give 51201, which is stored as -14335.
    auto bits = static_cast<std::uint32_t>(month) * 256u + static_cast<std::uint32_t>(day);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
}

}  // namespace

bool FillPastedLine(Book& book, const PasteTarget& line, std::string_view text, char separator,
                    Prompter& prompter) {
    return PastedLineFiller(book, line, text, separator, prompter).Fill();
}

PastedLineFiller::PastedLineFiller(Book& book, const PasteTarget& line, std::string_view text,
                                   char separator, Prompter& prompter)
    : book_(book), line_(line), scanner_(text, separator), prompter_(prompter) {}

// Runs the steps in field order, joined by &&, so the first one to fail ends the work after its
// own notice and the values already stored stay in the book. The scanner only moves forward, so
// the order of the calls must match the order of the fields, and each ReadClass must come before
// the FillItem that looks a name up in its class. The numbers passed are the positions, counted
// from 1, that the notice quotes.
bool PastedLineFiller::Fill() {
    int debitClass = 0;
    int creditClass = 0;
    return FillDate() && ReadClass(3, debitClass) && FillItem(4, debitClass, kColDebitKamoku) &&
           FillItem(5, kClassTekiyo, kColDebitTekiyo) && FillAmount() &&
           ReadClass(7, creditClass) && FillItem(8, creditClass, kColCreditKamoku) &&
           FillItem(9, kClassTekiyo, kColCreditTekiyo) && CheckNoExtraField();
}

bool PastedLineFiller::NextField(int number, std::string& field) {
    // BadField returns false after its notice, so a missing field both reports itself and fails
    // the caller.
    return scanner_.Next(field) || BadField(number);
}

bool PastedLineFiller::FillDate() {
    std::string month;
    std::string day;
    if (!NextField(1, month) || !NextField(2, day)) {
        return false;
    }
    int date = PastedDate(ReadLeadingInteger(month), ReadLeadingInteger(day));
    book_.SetAt(line_.year, line_.month, line_.row, kColDate, date);
    return true;
}

bool PastedLineFiller::ReadClass(int number, int& dicClass) {
    std::string name;
    if (!NextField(number, name)) {
        return false;
    }
    dicClass = ClassOfName(name);
    return dicClass >= 0 || BadField(number);
}

bool PastedLineFiller::FillItem(int number, int dicClass, int column) {
    std::string name;
    if (!NextField(number, name)) {
        return false;
    }
    // An empty name stores code 0 without a lookup. For any other name 0 means not found, which is
    // why the next test checks the name as well as the code.
    int code = name.empty() ? 0 : book_.GetDic().FindCodeByNameAndClass(name, dicClass);
    if (!name.empty() && code == 0) {
        const std::string& what = IsTekiyoColumn(column) ? "摘要"_j : "科目"_j;
        prompter_.Notice(what + "(" + name + ")" + "が辞書にありません。貼り付けを中断します。"_j);
        return false;
    }
    book_.SetAt(line_.year, line_.month, line_.row, column, code);
    return true;
}

bool PastedLineFiller::FillAmount() {
    std::string amount;
    if (!NextField(6, amount)) {
        return false;
    }
    double value = ReadLeadingDouble(amount);
    // Written as a negated <= so that NaN, for which each such comparison is false, is refused
    // along with amounts too large in either direction.
    if (!(std::fabs(value) <= kMaxPastedAmount)) {
        return BadField(6);
    }
    book_.SetAmountAt(line_.year, line_.month, line_.row, value);
    return true;
}

bool PastedLineFiller::CheckNoExtraField() {
    std::string extra;
    // One separator at the very end of the line after the ninth field passes, since the scanner
    // opens no field there; a second one opens an empty tenth field and is refused.
    if (!scanner_.Next(extra)) {
        return true;
    }
    prompter_.Notice(
        "クリップボードのデータが不正です。余分な指定があります。貼り付けを中断します。"_j);
    return false;
}

bool PastedLineFiller::BadField(int number) {
    prompter_.Notice("クリップボードのデータが不正です。"_j + std::to_string(number) +
                     "番目の指定が不正または存在しません。"_j + "貼り付けを中断します。"_j);
    return false;
}

}  // namespace ledgora

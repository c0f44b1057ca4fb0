// Copying book lines as text that paste reads back.
#include "exchange/clipboard_lines.h"

#include <algorithm>
#include <charconv>

#include "dic/book_settings.h"
#include "platform/fatal.h"
#include "store/book.h"
#include "text/amount_text.h"

namespace ledgora {
namespace {

// Turns book lines into text rows of nine fields, each ending in CR LF. ClipboardLinesText takes a
// range of rows from one month, while FoundLinesClipboardText takes lines scattered over many
// months; both build each row with AppendClipboardLine. The caller passes the separator, which
// also decides whether names are quoted.
void AppendNumber(std::string& out, int value) {
    char digits[12];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    // to_chars writes no terminating zero, so the end it returns gives the length.
    out.append(digits, result.ptr);
}

// A name field: quoted in comma form only, without doubling quotes inside it.
void AppendNameField(std::string& out, const std::string& name, char separator) {
    if (separator != ',') {
        out += name;
        return;
    }
    out += '"';
    out += name;
    out += '"';
}

void AppendSideFields(std::string& out, const Dic& dic, int kamoku, int tekiyo, char separator) {
    AppendNameField(out, ClassName(dic.GetAtClassByCode(kamoku)), separator);
    out += separator;
    AppendNameField(out, dic.GetAtStringByCode(kamoku), separator);
    out += separator;
    AppendNameField(out, dic.GetAtStringByCode(tekiyo), separator);
}

}  // namespace

char ClipboardSeparator(const Dic& dic) {
    return BookSettings(dic).CommaSeparatedClipboard() ? ',' : '\t';
}

// The order is month, day, three debit fields, amount, three credit fields. Each side gives class,
// account and description; numbers and the amount stay unquoted even in comma form.
void AppendClipboardLine(std::string& out, const Dic& dic, const LineRecord& line, char separator) {
    AppendNumber(out, line.Month());
    out += separator;
    AppendNumber(out, line.Day());
    out += separator;
    AppendSideFields(out, dic, line.debitKamoku, line.debitTekiyo, separator);
    out += separator;
    AppendAmountText(out, line.amount);
    out += separator;
    AppendSideFields(out, dic, line.creditKamoku, line.creditTekiyo, separator);
    out += "\r\n";
}

std::string ClipboardLinesText(const Book& book, int year, int month, int first, int last,
                               char separator) {
    const MonthArray& lines = book.MonthLines(year, month);
    // The ends may come in either order: 5 and 2 copy rows 2 to 5, both included.
    int from = std::min(first, last);
    int to = std::max(first, last);
    // An empty month has no valid row, so even 0 to 0 ends in Fatal.
    if (from < 0 || to >= static_cast<int>(lines.size())) {
        Fatal("ClipboardLinesText:RowOutOfMonth");
    }
    std::string text;
    for (int row = from; row <= to; ++row) {
        AppendClipboardLine(text, book.GetDic(), lines[row], separator);
    }
    return text;
}

std::string FoundLinesClipboardText(const Book& book, const std::vector<FoundLine>& lines,
                                    char separator) {
    std::string text;
    for (const FoundLine& found : lines) {
        const MonthArray& month = book.MonthLines(found.year, found.month);
        // A found line that its month no longer holds is skipped rather than fatal. The cast turns
        // a negative line into a huge number, so this one test covers both ends.
        if (static_cast<std::size_t>(found.line) < month.size()) {
            AppendClipboardLine(text, book.GetDic(), month[found.line], separator);
        }
    }
    return text;
}

}  // namespace ledgora

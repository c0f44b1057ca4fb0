// Copying book lines as text that paste reads back.
#include "exchange/clipboard_lines.h"

#include <algorithm>

#include "dic/book_settings.h"
#include "platform/fatal.h"
#include "store/book.h"
#include "text/amount_text.h"

namespace ledgora {
namespace {

// A name field: quoted in comma form only, without doubling quotes inside it.
std::string NameField(const std::string& name, char separator) {
    return separator == ',' ? "\"" + name + "\"" : name;
}

std::string SideFields(const Dic& dic, int kamoku, int tekiyo, char separator) {
    return NameField(ClassName(dic.GetAtClassByCode(kamoku)), separator) + separator +
           NameField(dic.GetAtStringByCode(kamoku), separator) + separator +
           NameField(dic.GetAtStringByCode(tekiyo), separator);
}

}  // namespace

char ClipboardSeparator(const Dic& dic) {
    return BookSettings(dic).CommaSeparatedClipboard() ? ',' : '\t';
}

std::string ClipboardLineText(const Dic& dic, const LineRecord& line, char separator) {
    return std::to_string(line.Month()) + separator + std::to_string(line.Day()) + separator +
           SideFields(dic, line.debitKamoku, line.debitTekiyo, separator) + separator +
           AmountText(line.amount) + separator +
           SideFields(dic, line.creditKamoku, line.creditTekiyo, separator) + "\r\n";
}

std::string ClipboardLinesText(const Book& book, int year, int month, int first, int last,
                               char separator) {
    const MonthArray& lines = book.MonthLines(year, month);
    int from = std::min(first, last);
    int to = std::max(first, last);
    if (from < 0 || to >= static_cast<int>(lines.size())) {
        Fatal("ClipboardLinesText:RowOutOfMonth");
    }
    std::string text;
    for (int row = from; row <= to; ++row) {
        text += ClipboardLineText(book.GetDic(), lines[row], separator);
    }
    return text;
}

}  // namespace ledgora

// The paste loop: insert a line before the cursor row, fill it, move down, until a failure.
#include "exchange/paste_lines.h"

#include "exchange/pasted_line_filler.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// The text a clipboard holds ends at its first zero byte.
std::string_view UpToZeroByte(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// An inserted line that the month cannot hold shows the month's limit, then the abort.
bool InsertPastedLine(Book& book, const PasteTarget& at, Prompter& prompter) {
    if (book.InsertLineAt(at.year, at.month, at.row, 0)) {
        return true;
    }
    prompter.Notice("月の行数の上限("_j + std::to_string(kMaxLinesPerMonth) +
                    ")に達しました。これ以上行を挿入することはできません。"_j);
    prompter.Notice("貼り付けを中断します。"_j);
    return false;
}

}  // namespace

PasteResult PasteLines(Book& book, const PasteTarget& target, std::string_view text, char separator,
                       Prompter& prompter) {
    text = UpToZeroByte(text);
    PasteResult result;
    PasteTarget at = target;
    for (std::size_t pos = 0; pos < text.size(); ++at.row) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (!InsertPastedLine(book, at, prompter)) {
            return result;
        }
        ++result.insertedLines;
        if (!FillPastedLine(book, at, text.substr(pos, end - pos), separator, prompter)) {
            return result;
        }
        pos = end + 1;
    }
    result.completed = true;
    return result;
}

}  // namespace ledgora

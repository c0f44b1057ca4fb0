// Fuzz target: any pasted text fills lines or stops with a notice, and the book stays sound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exchange/clipboard_lines.h"
#include "exchange/paste_lines.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"

namespace {

class SilentPrompter : public ledgora::Prompter {
public:
    void Notice(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    ledgora::SaveAnswer AskSave(const std::string&) override { return ledgora::SaveAnswer::Cancel; }
};

// A dictionary with one account of each class and one description, as a pasted text expects.
void AddItems(ledgora::Book& book) {
    using namespace ledgora::literals;
    ledgora::Dic& dic = book.GetDic();
    const std::string* names[] = {&"現金"_j, &"借入金"_j, &"元入金"_j,
                                  &"売上"_j, &"交通費"_j, &"電車"_j};
    for (int index = 0; index < 6; ++index) {
        int code = dic.AppendCode();
        dic.SetAtStringByCode(code, *names[index]);
        dic.SetAtSignedClassByCode(code, index + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the text form and the cursor row; the rest is the pasted text.
    char separator = (data[0] & 1) != 0 ? ',' : '\t';
    int row = (data[0] >> 1) & 3;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    ledgora::Book book;
    AddItems(book);
    for (int line = 0; line < 4; ++line) {
        book.InsertLineAt(2004, 3, line, 3 * 256 + 1);
    }
    SilentPrompter prompter;
    ledgora::PasteResult result =
        ledgora::PasteLines(book, {2004, 3, row}, text, separator, prompter);
    int lines = book.GetLineUpperBound(2004, 3) + 1;
    if (lines != 4 + result.insertedLines || lines > ledgora::kMaxLinesPerMonth) {
        std::abort();
    }
    // Whatever was pasted has a text again.
    ledgora::ClipboardLinesText(book, 2004, 3, 0, lines - 1, separator);
    return 0;
}

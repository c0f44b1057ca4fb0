// One line an import would add: the journal line, its state in the preview and its source.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "import/line_text.h"

namespace ledgora {

enum class ImportState {
    New,        // 新規: added by the import
    Duplicate,  // 重複: the book already holds it
    Check,      // 要確認: no counter account could be chosen
    Error,      // エラー: the row could not be read; reason says why
};

// "新規", "重複", "要確認", "エラー" (code page 932).
const std::string& ImportStateCaption(ImportState state);

// A journal name the import registers, for one column of the line (1, 2, 4 or 5).
struct NewName {
    int column = 0;
    int dicClass = 0;  // 1..5 for an account, 6 for a description
    std::string name;  // code page 932
};

struct ImportLine {
    // The members by their initializers, without clearing the whole record first as a
    // value-initialised line would: a plan makes one per row of the file.
    ImportLine() noexcept {}  // NOLINT(modernize-use-equals-default)

    std::size_t rowNumber = 0;  // the file's row
    int year = 0;               // the book year and month the line goes into
    int bookMonth = 0;
    int date = 0;  // month × 256 + day
    int debitKamoku = 0;
    int debitTekiyo = 0;
    int creditKamoku = 0;
    int creditTekiyo = 0;
    ImportState state = ImportState::New;
    bool counterOnDebit = false;  // which side the user chooses (statement lines)
    bool excluded = false;
    // For the balance check: the statement's balance after the row.
    bool hasBalance = false;
    double balance = 0;
    double amount = 0;
    LineText reason;                // code page 932, for Error and Check
    LineText text;                  // the statement's text
    LineText newTekiyo;             // a description to register for the counter side, or empty
    std::vector<NewName> newNames;  // journal lines: names registered at the import

    int& CounterKamoku() { return counterOnDebit ? debitKamoku : creditKamoku; }
    int& CounterTekiyo() { return counterOnDebit ? debitTekiyo : creditTekiyo; }
};

}  // namespace ledgora

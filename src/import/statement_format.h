// How a statement file is read: encoding, delimiter, skipped rows, column roles, order and the
// account it belongs to; saved by name in the user's settings.
#pragma once

#include <string>

#include "import/column_roles.h"
#include "import/statement_encoding.h"

namespace ledgora {

enum class RowOrder {
    Auto,  // newest-first when the first date is later than the last
    OldestFirst,
    NewestFirst,
};

struct StatementFormat {
    StatementEncoding encoding = StatementEncoding::Auto;
    char delimiter = 0;  // 0: detected
    int skipRows = -1;   // rows before the first transaction; -1: guessed
    ColumnRoles roles;   // empty: guessed
    RowOrder order = RowOrder::Auto;
    int defaultYear = 0;   // the year of dates given as month/day
    std::string account;   // code page 932 name of the statement's account
    bool journal = false;  // rows of whole journal lines instead of one account's movements

    bool operator==(const StatementFormat&) const = default;
};

// "encoding=cp932;delimiter=44;skip=1;roles=date,text,out,in,balance;order=auto;journal=0;
// account=…" (the account in UTF-8, last so that it may hold any character).
std::string FormatText(const StatementFormat& format);
// The format of such a text; fields it lacks keep their defaults.
StatementFormat FormatOfText(const std::string& text);

}  // namespace ledgora

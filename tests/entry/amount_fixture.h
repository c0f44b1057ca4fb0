// Small books for the amount tests: one line to calculate on, and the lines as comparable rows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "input_fixture.h"

namespace ledgora::testing {

// A line's amount, four codes and date, comparable as a whole.
using LineFields = std::array<double, 6>;

inline std::vector<LineFields> MonthFields(InputFixture& f) {
    std::vector<LineFields> fields;
    for (const LineRecord& line : f.GetBook().MonthLines(f.State().year, f.State().month)) {
        fields.push_back({line.amount, static_cast<double>(line.debitKamoku),
                          static_cast<double>(line.debitTekiyo),
                          static_cast<double>(line.creditKamoku),
                          static_cast<double>(line.creditTekiyo), static_cast<double>(line.date)});
    }
    return fields;
}

inline void AddAmountAccounts(InputFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
    f.builder.Kamoku("給与", kClassRevenue);
    f.builder.Tekiyo("昼食");
}

// Opens March 2004 on one line (an expense of the amount unless given) with the cursor in
// the screen column.
inline void OpenOnLine(InputFixture& f, bool suitotyoForm, int column, LineRow line) {
    AddAmountAccounts(f);
    f.builder.Lines(2004, 3, {line});
    f.Open(suitotyoForm);
    f.Cursor(0, column);
}

inline LineRow Expense(double amount) {
    return {"3/2", "食費", "昼食", amount, "現金", ""};
}

inline LineRow Income(double amount) {
    return {"3/2", "現金", "", amount, "給与", "昼食"};
}

inline void Answer(InputFixture& f, const std::vector<bool>& answers) {
    for (bool answer : answers) {
        answer ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
    }
}

}  // namespace ledgora::testing

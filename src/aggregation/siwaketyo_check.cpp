// Refuses books that cannot be aggregated, with a message naming the month and line.
#include "aggregation/siwaketyo_check.h"

#include <string>

#include "dic/account_class.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

std::string MonthPrefix(int year, int month) {
    return std::to_string(year) + "年"_j + std::to_string(month) + "月の"_j;
}

std::string WrongClassMessage(int year, int month, int line, int debitClass, int creditClass) {
    return MonthPrefix(year, month) + std::to_string(line) + "行目に"_j + "エラーがあります。"_j +
           "\n左属性＝"_j + std::to_string(debitClass) + "\n右属性＝"_j +
           std::to_string(creditClass);
}

std::string NoAccountMessage(int year, int month, int line) {
    return MonthPrefix(year, month) + std::to_string(line) + "行目の"_j +
           "科目が不明です。集計を中止します。"_j;
}

std::string UnbalancedMessage(int year, int month) {
    std::string prefix = MonthPrefix(year, month);
    return prefix + "仕訳帳の借方と貸方の合計が不一致です。集計を中止します。\n"_j +
           "\n解説：\n"_j +
           "仕訳帳の借方と貸方の合計は一致しなければなりません。出納帳から記入する場合もこの規則は守らねばなりません。"_j +
           prefix + "帳簿を表示して合計行の左端にあるボタンを押すと詳しい説明が表示されます。"_j;
}

// Checks the accounts of one line (numbered from 1); false after the message.
bool CheckLine(const Dic& dic, int year, int month, int number, const LineRecord& line,
               Prompter& prompter) {
    int debitClass = line.debitKamoku != 0 ? dic.GetAtClassByCode(line.debitKamoku) : 0;
    int creditClass = line.creditKamoku != 0 ? dic.GetAtClassByCode(line.creditKamoku) : 0;
    if ((line.debitKamoku != 0 && !IsAccountClass(debitClass)) ||
        (line.creditKamoku != 0 && !IsAccountClass(creditClass))) {
        prompter.Notice(WrongClassMessage(year, month, number, debitClass, creditClass));
        return false;
    }
    if (line.debitKamoku == 0 && line.creditKamoku == 0 && line.amount != 0) {
        prompter.Notice(NoAccountMessage(year, month, number));
        return false;
    }
    return true;
}

// Checks one month's lines and that its debit and credit sums agree; false after the message.
bool CheckMonth(const Book& book, int year, int month, Prompter& prompter) {
    double debitSum = 0;
    double creditSum = 0;
    int number = 0;
    for (const LineRecord& line : book.MonthLines(year, month)) {
        if (!CheckLine(book.GetDic(), year, month, ++number, line, prompter)) {
            return false;
        }
        if (line.debitKamoku != 0) {
            debitSum += line.amount;
        }
        if (line.creditKamoku != 0) {
            creditSum += line.amount;
        }
    }
    if (debitSum != creditSum) {
        prompter.Notice(UnbalancedMessage(year, month));
        return false;
    }
    return true;
}

}  // namespace

bool CheckSiwaketyo(const Book& book, Prompter& prompter) {
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        for (int month = 1; month <= 12; ++month) {
            if (!CheckMonth(book, year, month, prompter)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace ledgora

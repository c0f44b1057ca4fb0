// Refuses books that cannot be aggregated, with a message naming the month and line.
#include "aggregation/siwaketyo_check.h"

#include <string>

#include "aggregation/syukei_codes.h"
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

bool HasAccountClass(const SyukeiCodes& codes, int kamoku) {
    return kamoku == 0 || IsAccountClass(codes.ClassOf(kamoku));
}

// Accounts of classes 1..5, and an account on some side of a line with an amount.
bool IsFitLine(const SyukeiCodes& codes, const LineRecord& line) {
    return HasAccountClass(codes, line.debitKamoku) && HasAccountClass(codes, line.creditKamoku) &&
           (line.debitKamoku != 0 || line.creditKamoku != 0 || line.amount == 0);
}

// Shows why a line (numbered from 1) is not fit.
void ReportLine(const SyukeiCodes& codes, int year, int month, int number, const LineRecord& line,
                Prompter& prompter) {
    int debitClass = line.debitKamoku != 0 ? codes.ClassOf(line.debitKamoku) : 0;
    int creditClass = line.creditKamoku != 0 ? codes.ClassOf(line.creditKamoku) : 0;
    if (!HasAccountClass(codes, line.debitKamoku) || !HasAccountClass(codes, line.creditKamoku)) {
        prompter.Notice(WrongClassMessage(year, month, number, debitClass, creditClass));
    } else {
        prompter.Notice(NoAccountMessage(year, month, number));
    }
}

// Checks one month's lines and that its debit and credit sums agree; false after the message.
// The lines are tested first and summed after, each in a loop of its own.
bool CheckMonth(const Book& book, const SyukeiCodes& codes, int year, int month,
                Prompter& prompter) {
    const MonthArray& lines = book.MonthLines(year, month);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!IsFitLine(codes, lines[index])) {
            ReportLine(codes, year, month, static_cast<int>(index) + 1, lines[index], prompter);
            return false;
        }
    }
    double debitSum = 0;
    double creditSum = 0;
    for (const LineRecord& line : lines) {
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

// A book that passed keeps passing until its lines or its dictionary change, so the answer is
// kept with the book and every later aggregation of the same contents skips the walk.
bool CheckSiwaketyo(const Book& book, Prompter& prompter) {
    if (book.PassedSiwaketyoCheck()) {
        return true;
    }
    SyukeiCodes codes(book.GetDic());
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        for (int month = 1; month <= 12; ++month) {
            if (!CheckMonth(book, codes, year, month, prompter)) {
                return false;
            }
        }
    }
    book.NotePassedSiwaketyoCheck();
    return true;
}

}  // namespace ledgora

// The shared aggregation test book and the readable forms of result rows.
#include "sample_book.h"
#include "dic/book_settings.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/recording_prompter.h"
#include "text/amount_text.h"
#include "text/cp932.h"

namespace ledgora::testing {

// Builds the book that the aggregation tests share and turns result tables into short texts they
// can compare. The constructor stores the settlement month and registers accounts and
// descriptions; tests then add lines through rows and look up codes by name. AggregationQuery and
// RunQuietly set up and run an aggregation, and the row-text functions flatten its tables into
// strings joined by bars.
SampleBook::SampleBook(int settlementMonth) {
    SetSetting(book.GetDic(), Setting::SettlementMonth,
               static_cast<std::uint32_t>(settlementMonth));
    rows.Kamoku("現金", kClassAsset);
    rows.KamokuGroup("預金", kClassAsset);
    rows.Kamoku("普通預金", kClassAsset, "預金");
    rows.Kamoku("定期預金", kClassAsset, "預金");
    rows.Kamoku("借入金", kClassLiability);
    rows.Kamoku("元入金", kClassCapital);
    rows.Kamoku("売上", kClassRevenue);
    rows.Kamoku("食費", kClassExpense);
    rows.Kamoku("光熱費", kClassExpense);
    TekiyoGroup("食料", {"米", "野菜"});
    rows.Tekiyo("電気");
    rows.Tekiyo("店頭");
}

// The account lookup reports an unknown name by throwing, and only then is the name tried as a
// description. A name used for both would give the account.
int SampleBook::Code(std::string_view name) const {
    try {
        return rows.KamokuCode(name);
    } catch (const std::invalid_argument&) {
        return rows.TekiyoCode(name);
    }
}

// The builder registers descriptions in the root list only, so the children move into the
// group afterwards.
void SampleBook::TekiyoGroup(std::string_view name,
                             std::initializer_list<std::string_view> children) {
    Dic& dic = book.GetDic();
    int group = rows.Tekiyo(name);
    // The negative class marks the entry as a group; it was registered as a plain description just
    // before.
    dic.SetAtSignedClassByCode(group, -kClassTekiyo);
    dic.SetAtCObByCode(group, ShowList{0});
    for (std::string_view child : children) {
        int code = rows.Tekiyo(child);
        // Fetched for each child after its registration, so no reference to the root list is held
        // across a call that adds to it.
        ShowList& root = *dic.GetAtCObByCode(kCodeTekiyoRoot);
        // The search skips the first entry of the list. The code must be found, because erasing
        // end() is undefined; the registration above has just put it there.
        root.erase(std::find(root.begin() + 1, root.end(), code));
        dic.GetAtCObByCode(group)->push_back(static_cast<std::uint16_t>(code));
        // Membership is stored twice, in the group's list and as the child's parent, and the two
        // must agree.
        dic.SetAtGroupParentByCode(code, group);
    }
}

namespace {

std::string NameOf(const Dic& dic, int code) {
    return ToUtf8(dic.GetAtStringByCode(code));
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    // The separator goes before every part but the first, so an empty part keeps its place: "a",
    // "", "b" gives "a||b".
    for (std::size_t index = 0; index < parts.size(); ++index) {
        text += (index == 0 ? "" : "|") + parts[index];
    }
    return text;
}

}  // namespace

std::vector<std::string> MesaiRowTexts(const Dic& dic, const MesaiTable& table) {
    std::vector<std::string> texts;
    for (const MesaiRow& row : table.rows) {
        texts.push_back(Joined({row.classTotal ? std::string("計") : NameOf(dic, row.code),
                                std::to_string(row.level), AmountText(row.debit),
                                AmountText(row.credit), std::to_string(row.permille)}));
    }
    return texts;
}

std::vector<std::string> MototyoRowTexts(const Dic& dic, const MototyoTable& table) {
    std::vector<std::string> texts;
    for (const MototyoRow& row : table.Rows()) {
        // A line record is borrowed only to split the stored date into month and day. The year is
        // left out, so rows of different years can look alike.
        LineRecord line;
        line.date = row.date;
        std::string date = std::to_string(line.Month()) + "/" + std::to_string(line.Day());
        texts.push_back(
            Joined({date, NameOf(dic, row.ownAccount), NameOf(dic, row.ownDescription),
                    NameOf(dic, row.counterAccount), NameOf(dic, row.counterDescription),
                    AmountText(row.debit), AmountText(row.credit), AmountText(row.balance)}));
    }
    return texts;
}

std::vector<std::string> SuiiRowTexts(const SuiiTable& table) {
    std::vector<std::string> texts;
    for (const SuiiRow& row : table.Rows()) {
        std::string text = std::to_string(row.year) + "/" + std::to_string(row.month);
        // Balances 1 to 5 are assets, liabilities, capital, revenue and expenses, in the order of
        // the class numbers.
        for (int k = 1; k <= 5; ++k) {
            text += "|" + AmountText(row.Balance(k));
        }
        texts.push_back(text);
    }
    return texts;
}

SyukeiQuery AggregationQuery(SyukeiType type, SyukeiKind kind, SyukeiGranularity granularity,
                             int year, int month) {
    // Items, their classes and the period keep their defaults; a caller that filters sets them
    // afterwards.
    SyukeiQuery query;
    query.type = type;
    query.kind = kind;
    query.granularity = granularity;
    query.currentYear = static_cast<std::int16_t>(year);
    query.currentMonth = static_cast<std::int16_t>(month);
    return query;
}

// The query is a copy, so what the run changes in it is lost to the caller. A test that needs
// those changes has to call Syukei itself. The checks are EXPECT because ASSERT cannot be used in
// a function that returns a value.
SyukeiResults RunQuietly(SampleBook& sample, SyukeiQuery query) {
    SyukeiResults results;
    RecordingPrompter prompter;
    EXPECT_TRUE(Syukei(sample.book, query, results, prompter));
    EXPECT_TRUE(prompter.Texts().empty());
    return results;
}

}  // namespace ledgora::testing

// Statement rows into journal lines: sides, the counter side's rules, learning and book
// partners, duplicates, and what a commit writes.
#include <gtest/gtest.h>

#include "dic/book_settings.h"
#include "import/counter_rules.h"
#include "import/import_commit.h"
#include "import/import_names.h"
#include "import/statement_source.h"
#include "support/book_builder.h"
#include "support/recording_prompter.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::RecordingPrompter;

// Each test starts from a fresh book with a small dictionary and three December lines. The usual
// path is Plan, an optional change to the planned lines, then CommitImport. The builder holds on
// to the book it is given, so book_ has to stay declared ahead of builder_: members are
// constructed in the order of their declaration.
class StatementImport : public ::testing::Test {
protected:
    StatementImport() : builder_(book_) {
        builder_.Kamoku("普通預金", kClassAsset);
        builder_.Kamoku("未払金", kClassLiability);
        builder_.Kamoku("売上", kClassRevenue);
        builder_.Kamoku("消耗品費", kClassExpense);
        builder_.Kamoku("水道光熱費", kClassExpense);
        builder_.Kamoku("通信費", kClassExpense);
        builder_.Kamoku("雑費", kClassExpense);
        builder_.Tekiyo("電気代");
        // These lines are what imports are compared with. The first pairs 電気代 with 水道光熱費, which
        // several tests rely on for finding the counter account. The last entry is a blank line
        // that still takes a place in the month and shows up in Month as "0/0 / 0 /".
        builder_.Lines(2026, 12,
                       {{"12/5", "水道光熱費", "電気代", 8900, "普通預金", ""},
                        {"12/9", "雑費", "", 100, "普通預金", ""},
                        {""}});
    }

    int K(const char* name) { return builder_.KamokuCode(name); }

    // The csv goes in as plain UTF-8 bytes, whereas the account name is converted first. The
    // loaded source is kept in a member, so a test can look at it after the plan is returned,
    // until the next call replaces it.
    ImportPlan Plan(const char* csv, const char* account = "普通預金") {
        StatementFormat format;
        format.account = FromUtf8(account);
        format.defaultYear = 2026;
        source_ = LoadStatement(csv, format);
        // An account missing from the dictionary does not show here: it is reported in the plan's
        // own error, so a test can plan with an unknown account and then read that error.
        // ASSERT_EQ cannot be used, because the method returns a value.
        EXPECT_EQ(ToUtf8(source_.error), "");
        return PlanStatementImport(book_, source_.rows, source_.format);
    }

    // Plans and commits, with 雑費 for the lines to be checked.
    ImportSummary Import(const char* csv, const char* account = "普通預金") {
        ImportPlan plan = Plan(csv, account);
        // The refusal check gets the same lines and the same fallback account as the commit, so
        // its answer is about the commit that follows it.
        EXPECT_EQ(ToUtf8(CommitRefusal(book_, plan.lines, K("雑費"))), "");
        return CommitImport(book_, plan.lines, K("雑費"), prompter_);
    }

    // The month's lines as "date debit/desc amount credit/desc", names in UTF-8.
    std::vector<std::string> Month(int year, int month) {
        std::vector<std::string> texts;
        const Dic& dic = book_.GetDic();
        // Code 0 stands for no account or no description and becomes an empty text, so a missing
        // name shows in the expected strings as nothing beside the slash.
        auto name = [&](int code) { return code == 0 ? "" : ToUtf8(dic.GetAtStringByCode(code)); };
        for (const LineRecord& line : book_.MonthLines(year, month)) {
            texts.push_back(std::to_string(line.Month()) + "/" + std::to_string(line.Day()) + " " +
                            name(line.debitKamoku) + "/" + name(line.debitTekiyo) + " " +
                            std::to_string(static_cast<long long>(line.amount)) + " " +
                            name(line.creditKamoku) + "/" + name(line.creditTekiyo));
        }
        return texts;
    }

    Book book_;
    BookBuilder builder_;
    StatementSource source_;
    RecordingPrompter prompter_;
};

// The first row has the date, amount and bank account of the fixture's 12/5 line. The balances run
// on from it: 1000 less 480 is 520, and 520 plus 30000 is 30520.
const char* const kBank =
    "年月日,お取引内容,お引出し,お預入れ,差引残高\n"
    "2026/12/05,デンキ,8900,,1000\n"
    "2026/12/06,ｶﾌﾟﾁｰﾉ,480,,520\n"
    "2026/12/07,振込　ヤマダ,,30000,30520\n";

TEST_F(StatementImport, SidesStatesAndDescriptions) {
    std::vector<CounterRule> rules{{CounterRule::Match::StartsWith, FromUtf8("デンキ"),
                                    FromUtf8("水道光熱費"), FromUtf8("電気代")}};
    // The rules have to be in the dictionary before planning. This one gives デンキ the account and
    // description of the 12/5 line, so the first row becomes the same entry as the one in the
    // book.
    WriteCounterRules(book_.GetDic(), rules);
    ImportPlan plan = Plan(kBank);
    ASSERT_EQ(plan.lines.size(), 3u);
    const ImportLine& electricity = plan.lines[0];
    EXPECT_EQ(electricity.state, ImportState::Duplicate);  // the book holds it already
    const ImportLine& coffee = plan.lines[1];
    EXPECT_EQ(coffee.state, ImportState::Check);
    EXPECT_EQ(ToUtf8(coffee.reason), "相手科目が決まりません");
    // Money leaving the account credits 普通預金, which puts the counter side on the debit. With no
    // rule, learnt pair or book partner the counter account stays 0 and the state is Check. The
    // statement's text is kept as a description still to be registered.
    EXPECT_TRUE(coffee.counterOnDebit);
    EXPECT_EQ(coffee.creditKamoku, K("普通預金"));
    EXPECT_EQ(coffee.debitKamoku, 0);
    EXPECT_EQ(ToUtf8(coffee.newTekiyo), "ｶﾌﾟﾁｰﾉ");
    // Money coming in turns the sides round: 普通預金 is debited and the counter side is the credit.
    const ImportLine& transfer = plan.lines[2];
    EXPECT_FALSE(transfer.counterOnDebit);
    EXPECT_EQ(transfer.debitKamoku, K("普通預金"));
    EXPECT_EQ(transfer.amount, 30000);
    std::vector<std::string> captions;
    for (ImportState state :
         {ImportState::New, ImportState::Duplicate, ImportState::Check, ImportState::Error}) {
        captions.push_back(ToUtf8(ImportStateCaption(state)));
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"新規", "重複", "要確認", "エラー"}));
}

// The lines view the file's texts and the plan's names: whoever holds the lines and the
// plan's texts can drop the source, as the window does when it reads the file again.
TEST_F(StatementImport, LinesOutliveTheSourceTheyWereReadFrom) {
    ImportPlan plan = Plan("年月日,お取引内容,お引出し\n2026/12/06,ｶﾌﾟﾁｰﾉ,480\n2026/13/01,謎,1\n");
    std::vector<ImportLine> lines = std::move(plan.lines);
    // This pointer keeps the texts alive for the lines. Moving the lines alone would leave their
    // views without an owner once the plan is emptied and the source replaced in the next two
    // steps.
    std::shared_ptr<const void> texts = std::move(plan.texts);
    plan = {};
    source_ = LoadStatement("年月日,お取引内容,お引出し\n2026/12/07,別の店,1\n", {});
    std::vector<ImportLine> copies = lines;
    // Clearing the first vector shows that copied lines do not depend on the lines they were
    // copied from, only on the shared texts.
    lines.clear();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(ToUtf8(copies[0].text), "ｶﾌﾟﾁｰﾉ");
    EXPECT_EQ(ToUtf8(copies[0].newTekiyo), "ｶﾌﾟﾁｰﾉ");
    EXPECT_EQ(ToUtf8(copies[0].reason), "相手科目が決まりません");
    EXPECT_EQ(ToUtf8(copies[1].reason), "日付が暦にありません");
}

TEST_F(StatementImport, ACardChargeRaisesTheLiability) {
    ImportPlan plan =
        Plan("利用日,利用店名,利用金額\n2026/12/20,書店,1500\n2026/12/21,返品,-300\n", "未払金");
    // On this card statement a positive amount credits the statement's account, the reverse of a
    // signed 普通預金 statement, where a negative amount does so. The refund of -300 changes sides and
    // is stored as a positive 300, so the direction is carried by the sides and not by the sign.
    EXPECT_EQ(plan.lines[0].creditKamoku, K("未払金"));
    EXPECT_TRUE(plan.lines[0].counterOnDebit);
    EXPECT_EQ(plan.lines[0].amount, 1500);
    EXPECT_EQ(plan.lines[1].debitKamoku, K("未払金"));
    EXPECT_EQ(plan.lines[1].amount, 300);
}

TEST_F(StatementImport, CounterSideInOrderRulesLearningBook) {
    const char* csv =
        "日付,内容,金額\n2026/11/1,デンキ,-100\n2026/11/2,ネット,-200\n"
        "2026/11/3,電気代,-300\n2026/11/4,不明,-400\n";
    // A learnt pair for ネット and for デンキ; a rule for デンキ wins over what was learnt.
    LearnPairs(book_.GetDic(), {{FromUtf8("ネット"), FromUtf8("通信費"), "", 2},
                                {FromUtf8("ネット"), FromUtf8("雑費"), "", 1},
                                {FromUtf8("デンキ"), FromUtf8("雑費"), "", 5}});
    // Both rules match デンキ and are tried in order. The first names an account the dictionary
    // lacks, so it is passed over and the second one decides, instead of the row being left
    // unassigned.
    WriteCounterRules(book_.GetDic(),
                      {{CounterRule::Match::Contains, FromUtf8("ンキ"), FromUtf8("消えた科目"), ""},
                       {CounterRule::Match::Equals, FromUtf8("デンキ"), FromUtf8("水道光熱費"),
                        FromUtf8("電気代")}});
    ImportPlan plan = Plan(csv);
    ASSERT_EQ(plan.lines.size(), 4u);
    EXPECT_EQ(plan.lines[0].debitKamoku, K("水道光熱費"));  // the rule; its unknown account skipped
    EXPECT_EQ(plan.lines[0].debitTekiyo, builder_.TekiyoCode("電気代"));
    EXPECT_EQ(plan.lines[1].debitKamoku, K("通信費"));      // learnt most often
    // No rule or learnt pair covers this text. It equals the name of a description in the
    // dictionary, and the December line that uses it supplies the account.
    EXPECT_EQ(plan.lines[2].debitKamoku, K("水道光熱費"));  // the book pairs 電気代 with it
    EXPECT_EQ(plan.lines[2].debitTekiyo, builder_.TekiyoCode("電気代"));
    EXPECT_EQ(plan.lines[3].state, ImportState::Check);  // never a silent guess
}

TEST_F(StatementImport, AnImportLearnsWhatTheUserChose) {
    ImportPlan plan = Plan("日付,内容,金額\n2026/11/1,コンビニ,-500\n");
    plan.lines[0].CounterKamoku() = K("消耗品費");
    // The state was worked out while the account was still missing. Setting the account through
    // the reference does not update it, so the line has to be restated before the commit.
    RestateLine(plan.lines[0]);
    EXPECT_EQ(plan.lines[0].state, ImportState::New);
    // A fallback of 0 is enough here because no line is left in the Check state.
    CommitImport(book_, plan.lines, 0, prompter_);
    std::vector<LearnedPair> learned = ReadLearnedPairs(book_.GetDic());
    ASSERT_EQ(learned.size(), 1u);
    EXPECT_EQ(ToUtf8(learned[0].text), "コンビニ");
    EXPECT_EQ(ToUtf8(learned[0].kamoku), "消耗品費");
    EXPECT_EQ(ToUtf8(learned[0].tekiyo), "コンビニ");
    // The next statement with that text is assigned.
    EXPECT_EQ(Plan("日付,内容,金額\n2026/11/8,コンビニ,-700\n").lines[0].debitKamoku,
              K("消耗品費"));
}

TEST_F(StatementImport, DuplicatesAsAMultiset) {
    const char* first =
        "日付,内容,金額\n2026/11/1,コーヒー,-300\n2026/11/1,コーヒー,-300\n"
        "2026/11/2,パン,-200\n";
    // Rows are matched one for one against the book. It holds two コーヒー lines of 11/1, so two of
    // the three rows are duplicates and the third is new. パン of 11/2 is a duplicate, and the one
    // of 11/3 differs in its date: 2 imported, 3 duplicates.
    const char* overlap =
        "日付,内容,金額\n2026/11/1,コーヒー,-300\n2026/11/1,コーヒー,-300\n"
        "2026/11/1,コーヒー,-300\n2026/11/2,パン,-200\n2026/11/3,パン,-200\n";
    ImportSummary once = Import(first);
    // None of the three texts had a counter account, so each row took the fallback 雑費 and was
    // counted as both imported and unassigned.
    EXPECT_EQ(SummaryLine(once), "imported 3, duplicates 0, unassigned 3");
    EXPECT_EQ(SummaryLine(Import(first)), "imported 0, duplicates 3, unassigned 0");
    // The book now pairs コーヒー and パン with 雑費, so the new rows are assigned.
    EXPECT_EQ(SummaryLine(Import(overlap)), "imported 2, duplicates 3, unassigned 0");
    EXPECT_EQ(Month(2026, 11).size(), 5u);
}

TEST_F(StatementImport, CommitPlacesLinesAfterTheirDayAndRegistersDescriptions) {
    // Forty characters are more than a description holds: the registered name is cut to the first
    // 32.
    std::string longText(40, 'x');
    std::string csv = "日付,内容,金額\n2026/12/5,電気代,-1\n2026/12/1," + longText +
                      ",-2\n2026/12/9,𠮷野家,-3\n2027/1/4,新年,4\n";
    ImportPlan plan = Plan(csv.c_str());
    ASSERT_EQ(ToUtf8(CommitRefusal(book_, plan.lines, K("雑費"))), "");
    ImportSummary summary = CommitImport(book_, plan.lines, K("雑費"), prompter_);
    // The two new names are the shortened x text and 新年. 電気代 is in the dictionary already, and 𠮷野家
    // has a character CP932 cannot express, so that line goes in without a description.
    EXPECT_EQ(summary.registered, 2);
    std::string x32(32, 'x');
    // A new line goes behind the lines of its own day, so the imported 12/5 line follows the one
    // already there. The blank line stays at the end of the month.
    EXPECT_EQ(Month(2026, 12), (std::vector<std::string>{
                                   "12/1 雑費/" + x32 + " 2 普通預金/",
                                   "12/5 水道光熱費/電気代 8900 普通預金/",
                                   "12/5 水道光熱費/電気代 1 普通預金/",
                                   "12/9 雑費/ 100 普通預金/",
                                   "12/9 雑費/ 3 普通預金/",
                                   "0/0 / 0 /",
                               }));
    // The commit creates the year book that the January row needs.
    EXPECT_TRUE(book_.HasYear(2027));
    EXPECT_EQ(Month(2027, 1), (std::vector<std::string>{"1/4 普通預金/ 4 雑費/新年"}));
}

TEST_F(StatementImport, AGroupsNameNeverBecomesALinesDescription) {
    Dic& dic = book_.GetDic();
    int group = dic.AppendCode();
    dic.SetAtStringByCode(group, FromUtf8("取引先"));
    // The negated class makes the entry a group instead of a description.
    dic.SetAtSignedClassByCode(group, -kClassTekiyo);
    ImportPlan plan = Plan("日付,内容,金額\n2026/11/1,取引先,-500\n");
    // The group has the row's text as its name, yet it is neither used as the description nor is a
    // second entry of that name proposed. The line is imported without a description and still
    // recognised as a duplicate the second time.
    EXPECT_EQ(plan.lines[0].debitTekiyo, 0);
    EXPECT_EQ(plan.lines[0].newTekiyo, "");
    EXPECT_EQ(SummaryLine(Import("日付,内容,金額\n2026/11/1,取引先,-500\n")),
              "imported 1, duplicates 0, unassigned 1");
    EXPECT_EQ(SummaryLine(Import("日付,内容,金額\n2026/11/1,取引先,-500\n")),
              "imported 0, duplicates 1, unassigned 0");
}

TEST_F(StatementImport, ASettlementDayMovesLateDatesIntoTheNextBook) {
    // The closing day has to be set before planning, since the plan settles each line's book
    // month. With 20, the row of 12/20 stays in December 2026 and that of 12/21 goes to month 1 of
    // 2027.
    book_.GetDic().SetSetting(0, 20);
    ImportPlan plan = Plan("日付,内容,金額\n2026/12/20,b,-1\n2026/12/21,a,-1\n");
    EXPECT_EQ(plan.lines[1].year, 2027);
    EXPECT_EQ(plan.lines[1].bookMonth, 1);
    // The line keeps its calendar date although its book month is 1. The month is in the high byte
    // and the day in the low one: 12 * 256 + 21 = 3093.
    EXPECT_EQ(plan.lines[1].date, 12 * 256 + 21);
    EXPECT_EQ(plan.lines[0].year, 2026);
    EXPECT_EQ(plan.lines[0].bookMonth, 12);
}

TEST_F(StatementImport, RefusalsLeaveTheBookAsItWas) {
    ImportPlan errors = Plan("日付,内容,金額\n2026/11/1,a,-1\n2026/11/31,b,-1\n");
    // Row numbers in the messages count the header, so the second data row is 3行目.
    EXPECT_EQ(ToUtf8(CommitRefusal(book_, errors.lines, K("雑費"))), "3行目: 日付が暦にありません");
    errors.lines[1].excluded = true;
    // Excluding the bad row takes it out of the check. With 0 as the fallback the remaining
    // unassigned row is then refused, and a real fallback account lets it pass.
    EXPECT_EQ(ToUtf8(CommitRefusal(book_, errors.lines, 0)), "2行目: 相手科目が決まりません");
    EXPECT_EQ(ToUtf8(CommitRefusal(book_, errors.lines, K("雑費"))), "");

    std::string full = "日付,内容,金額\n";
    // December already holds three lines, the blank one included, so 998 more make 1001, one over
    // the limit. The rows are all alike but do not count as duplicates of one another, or the
    // month would not overflow.
    for (int row = 0; row < 998; ++row) {
        full += "2026/12/28,a,-1\n";
    }
    ImportPlan tooMany = Plan(full.c_str());
    EXPECT_EQ(ToUtf8(CommitRefusal(book_, tooMany.lines, K("雑費"))),
              "2026年12月の行数が1000行を超えるため、取り込めません。");
    EXPECT_EQ(ToUtf8(Plan(kBank, "当座預金").error), "科目(当座預金)が辞書にありません。");
}

TEST(CounterRules, TextFormRoundTripsInItsOwnSetting) {
    std::vector<CounterRule> rules{
        {CounterRule::Match::Contains, FromUtf8("ＡＴＭ"), FromUtf8("現金"), ""},
        {CounterRule::Match::StartsWith, FromUtf8("振込"), FromUtf8("売掛金"), FromUtf8("入金")},
        {CounterRule::Match::Equals, "a\tb", "c", "d"},
    };
    Dic dic;
    WriteCounterRules(dic, rules);
    // Each rule is one line of four fields parted by tabs, and an empty description still keeps
    // its tab. A tab inside a pattern would read as a field boundary, so it is written as a space.
    // That is why the expected pattern is changed to "a b" before reading back.
    EXPECT_EQ(
        dic.GetStringSetting(1210),
        FromUtf8("contains\tＡＴＭ\t現金\t\nstarts\t振込\t売掛金\t入金\nequals\ta b\tc\td\n"));
    rules[2].pattern = "a b";
    EXPECT_EQ(ReadCounterRules(dic), rules);
    EXPECT_TRUE(RuleMatches(rules[0], FromUtf8("ＡＴＭ引出")));
    // 口座振込 contains the pattern but does not begin with it, which tells StartsWith from Contains.
    EXPECT_FALSE(RuleMatches(rules[1], FromUtf8("口座振込")));
}

}  // namespace
}  // namespace ledgora

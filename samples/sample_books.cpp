// The two sample books: dictionaries in display order and a year of balanced lines.
#include "samples/sample_books.h"

#include <vector>

#include "dic/dic.h"
#include "samples/sample_dictionary.h"
#include "store/book.h"
#include "tax/syohizei_settings.h"
#include "tax/zei_kubun_table.h"

namespace ledgora {
namespace {

// Builds each sample book in a fixed order: dictionary, tax categories, journal lines, then the
// finishing step. The account and description tables feed AddTree, and the month functions return
// postings that LineWriter turns into lines. Names tie these parts together, since tax items and
// postings find their dictionary codes by name and class, so a renamed account must change
// everywhere it is used. The amounts are formulas of the month number, so each run produces the
// same figures.
constexpr int kSampleYear = 2026;

struct Group {
    const char* name;
    int dicClass;
    std::vector<const char*> members;  // empty: a plain item, not a group
    // This flag decides, not an empty member list: 【仕訳辞書】 has no members and is still added as a
    // group, while Item() clears the flag.
    bool isGroup = true;
};

// Builds at most two levels below the root. Entries are added in table order, and members take the
// class of their group, so an account of another class needs a group of its own.
void AddTree(SampleDictionary& dictionary, int root, const std::vector<Group>& groups) {
    for (const Group& group : groups) {
        if (!group.isGroup) {
            dictionary.Add(root, group.name, group.dicClass);
            continue;
        }
        int parent = dictionary.AddGroup(root, group.name, group.dicClass);
        for (const char* member : group.members) {
            dictionary.Add(parent, member, group.dicClass);
        }
    }
}

Group Item(const char* name, int dicClass) {
    return {name, dicClass, {}, false};
}

// One journal line by names: debit account and description, amount, credit account and
// description; an empty name leaves the column blank.
struct Posting {
    int day;
    const char* debit;
    // Looked up together with the name, so it must equal the class the account was added with.
    // Where the name is empty the class is not read, and 0 stands in.
    int debitClass;
    const char* debitTekiyo;
    double amount;
    const char* credit;
    int creditClass;
    const char* creditTekiyo;
};

// Keeps references only, so the book and the dictionary must outlive it. The dictionary must be
// filled before the first Post, because codes are looked up while posting.
class LineWriter {
public:
    LineWriter(Book& book, const SampleDictionary& dictionary)
        : book_(book), dictionary_(dictionary) {}

    void Post(int month, const Posting& posting) {
        // The upper bound plus one is the line count, hence the index just past the last line.
        // Postings therefore go in by call order, and nothing here sorts them by day.
        int line = book_.GetLineUpperBound(kSampleYear, month) + 1;
        // The line has to exist before the setters below, which address it by this index.
        book_.InsertLineAt(kSampleYear, month, line, LineRecord::MakeDate(month, posting.day));
        Set(month, line, kColDebitKamoku, posting.debit, posting.debitClass);
        Set(month, line, kColDebitTekiyo, posting.debitTekiyo, kClassTekiyo);
        Set(month, line, kColCreditKamoku, posting.credit, posting.creditClass);
        Set(month, line, kColCreditTekiyo, posting.creditTekiyo, kClassTekiyo);
        // A line has one amount, shared by its debit and credit sides.
        book_.SetAmountAt(kSampleYear, month, line, posting.amount);
    }

private:
    void Set(int month, int line, int column, const char* name, int dicClass) {
        // Skipping an empty name avoids a lookup that has no entry to find and leaves the column
        // as InsertLineAt made it.
        if (name[0] != '\0') {
            book_.SetAt(kSampleYear, month, line, column, dictionary_.Code(name, dicClass));
        }
    }

    Book& book_;
    const SampleDictionary& dictionary_;
};

// An item's own tax category; the others keep their class default.
struct KubunOf {
    const char* name;
    int dicClass;
    ZeiKubun kubun;
};

// Needs the account tree in place first. The class must be the one used there, even where it looks
// odd: 貸倒引当金戻入 is a reversal but sits in an expense group, so it is listed as an expense.
void SetKubun(Book& book, const SampleDictionary& dictionary, const std::vector<KubunOf>& items) {
    for (const KubunOf& item : items) {
        SetZeiKubun(book.GetDic(), dictionary.Code(item.name, item.dicClass), item.kubun);
    }
}

// A small food shop: its goods at the reduced rate, stock counts, taxes and reserves out of
// scope; registered for invoices with small sales, so it files under the 20 % special rule.
void SetSoleProprietorTax(Book& book, const SampleDictionary& dictionary) {
    // Accounts not listed, such as 雑収入 and 消耗品費, stay on the default of their class.
    SetKubun(book, dictionary,
             {
                 {"売上", kClassRevenue, ZeiKubun::KazeiUriage8},
                 {"仕入", kClassExpense, ZeiKubun::KazeiSiire8},
                 {"期首商品棚卸高", kClassExpense, ZeiKubun::Taisyogai},
                 {"期末商品棚卸高", kClassExpense, ZeiKubun::Taisyogai},
                 {"租税公課", kClassExpense, ZeiKubun::Taisyogai},
                 {"貸倒引当金戻入", kClassExpense, ZeiKubun::Taisyogai},
                 {"貸倒引当金繰入", kClassExpense, ZeiKubun::Taisyogai},
                 {"利益処分", kClassExpense, ZeiKubun::Taisyogai},
             });
    StoreSyohizeiSettings(book.GetDic(), {KazeiHosiki::NiwariTokurei, 1, false});
}

// A company under the general rule (no tax settings stored): wages, interest, depreciation,
// taxes and the appropriation out of scope or non-taxable, fixed assets bought taxable.
void SetCorporateTax(Book& book, const SampleDictionary& dictionary) {
    // 売上, 仕入 and 地代家賃 are left out on purpose of the list's rule: they keep their class default,
    // as do 投資有価証券 and 開業費.
    SetKubun(book, dictionary,
             {
                 {"建物", kClassAsset, ZeiKubun::KazeiSiire10},
                 {"車両運搬具", kClassAsset, ZeiKubun::KazeiSiire10},
                 {"器具備品", kClassAsset, ZeiKubun::KazeiSiire10},
                 {"ソフトウェア", kClassAsset, ZeiKubun::KazeiSiire10},
                 {"給料手当", kClassExpense, ZeiKubun::Taisyogai},
                 {"租税公課", kClassExpense, ZeiKubun::Taisyogai},
                 {"減価償却費", kClassExpense, ZeiKubun::Taisyogai},
                 {"受取利息", kClassRevenue, ZeiKubun::HikazeiUriage},
                 {"支払利息", kClassExpense, ZeiKubun::HikazeiSiire},
                 {"固定資産売却益", kClassRevenue, ZeiKubun::Taisyogai},
                 {"固定資産売却損", kClassExpense, ZeiKubun::Taisyogai},
                 {"法人税等", kClassExpense, ZeiKubun::Taisyogai},
                 {"別途積立金取崩額", kClassRevenue, ZeiKubun::Taisyogai},
                 {"配当金", kClassExpense, ZeiKubun::Taisyogai},
                 {"利益準備金積立額", kClassExpense, ZeiKubun::Taisyogai},
             });
}

void FinishSample(Book& book) {
    book.GetDic().SetSetting(kSettingDataMark, kDataMarkRenso);
    // Comes last so that neither the postings nor the setting above leaves the new book marked as
    // changed.
    book.ClearModified();
}

const std::vector<Group>& SoleProprietorAccounts() {
    // Other code depends on these names. The import check looks up 雑費 as the account for
    // unassigned rows, and the statement fuzz target imports into 普通預金 or 未払金.
    static const std::vector<Group> accounts{
        {"【仕訳辞書】", kClassAsset, {}},
        Item("現金", kClassAsset),
        {"預金", kClassAsset, {"普通預金", "定期預金"}},
        Item("売掛金", kClassAsset),
        Item("商品", kClassAsset),
        Item("備品", kClassAsset),
        Item("事業主貸", kClassAsset),
        Item("買掛金", kClassLiability),
        Item("未払金", kClassLiability),
        Item("事業主借", kClassLiability),
        Item("元入金", kClassCapital),
        {"売上(収入)", kClassRevenue, {"売上", "雑収入"}},
        {"売上原価", kClassExpense, {"期首商品棚卸高", "仕入", "期末商品棚卸高"}},
        {"経費",
         kClassExpense,
         {"租税公課", "水道光熱費", "旅費交通費", "通信費", "消耗品費", "地代家賃", "雑費"}},
        {"引当金等繰戻", kClassExpense, {"貸倒引当金戻入"}},
        {"引当金等繰入", kClassExpense, {"貸倒引当金繰入"}},
        Item("利益処分", kClassExpense),
    };
    return accounts;
}

const std::vector<Group>& SoleProprietorDescriptions() {
    // Each description used in SoleProprietorMonth must appear here, because LineWriter looks it
    // up under kClassTekiyo.
    static const std::vector<Group> descriptions{
        {"取引先", kClassTekiyo, {"山田商店", "鈴木物産"}},
        {"内容", kClassTekiyo, {"文具", "電気代", "電話代", "生活費"}},
        Item("家賃", kClassTekiyo),
    };
    return descriptions;
}

// A month of a small shop: sales on account, collection, purchases, rent and sundries.
std::vector<Posting> SoleProprietorMonth(int month) {
    // January gives sales of 312000 and purchases of 125000; November gives 432000 and 175000.
    double sales = 300000 + month * 12000;
    double purchases = 120000 + month * 5000;
    // Sales are collected and purchases paid in full within the month, so 売掛金 and 買掛金 return to
    // zero. The factors 10.0 and 100.0 keep the amounts double, since a non-constant int would be
    // a narrowing error inside these braces.
    return {
        {5, "売掛金", kClassAsset, "山田商店", sales, "売上", kClassRevenue, ""},
        {8, "仕入", kClassExpense, "鈴木物産", purchases, "買掛金", kClassLiability, ""},
        {10, "消耗品費", kClassExpense, "文具", 1200 + month * 10.0, "現金", kClassAsset, ""},
        {15, "普通預金", kClassAsset, "山田商店", sales, "売掛金", kClassAsset, ""},
        {20, "水道光熱費", kClassExpense, "電気代", 8500 + month * 100.0, "普通預金", kClassAsset,
         ""},
        {20, "通信費", kClassExpense, "電話代", 6200, "普通預金", kClassAsset, ""},
        {25, "地代家賃", kClassExpense, "家賃", 80000, "普通預金", kClassAsset, ""},
        {25, "買掛金", kClassLiability, "鈴木物産", purchases, "普通預金", kClassAsset, ""},
        {27, "事業主貸", kClassAsset, "生活費", 150000, "普通預金", kClassAsset, ""},
        {28, "現金", kClassAsset, "", 30000, "普通預金", kClassAsset, ""},
    };
}

// A compound entry over two lines: travel paid half in cash, half from the bank account.
void PostCompoundEntry(LineWriter& writer, int month) {
    writer.Post(month, {12, "旅費交通費", kClassExpense, "", 24000, "", 0, ""});
    writer.Post(month, {12, "", 0, "", 12000, "現金", kClassAsset, ""});
    writer.Post(month, {12, "", 0, "", 12000, "普通預金", kClassAsset, ""});
}

const std::vector<Group>& CorporateAccounts() {
    // 普通預金 sits under 流動資産 here but under 預金 in the other sample. Postings are unaffected, because
    // they name the account and its class, not its group.
    static const std::vector<Group> accounts{
        {"【仕訳辞書】", kClassAsset, {}},
        {"流動資産", kClassAsset, {"現金", "普通預金", "売掛金", "商品"}},
        {"有形固定資産", kClassAsset, {"建物", "車両運搬具", "器具備品"}},
        {"無形固定資産", kClassAsset, {"ソフトウェア"}},
        {"投資等", kClassAsset, {"投資有価証券"}},
        {"繰延資産", kClassAsset, {"開業費"}},
        {"流動負債", kClassLiability, {"買掛金", "未払金", "預り金"}},
        {"固定負債", kClassLiability, {"長期借入金"}},
        {"引当金", kClassLiability, {"退職給付引当金"}},
        Item("資本金", kClassCapital),
        {"法定準備金", kClassCapital, {"利益準備金"}},
        {"任意積立金", kClassCapital, {"別途積立金"}},
        {"売上高", kClassRevenue, {"売上"}},
        {"売上原価", kClassExpense, {"仕入"}},
        {"販売費一般管理費",
         kClassExpense,
         {"給料手当", "地代家賃", "水道光熱費", "通信費", "旅費交通費", "租税公課", "減価償却費"}},
        {"営業外収益", kClassRevenue, {"受取利息"}},
        {"営業外費用", kClassExpense, {"支払利息"}},
        {"特別利益", kClassRevenue, {"固定資産売却益"}},
        {"特別損失", kClassExpense, {"固定資産売却損"}},
        Item("法人税等", kClassExpense),
        {"取崩額", kClassRevenue, {"別途積立金取崩額"}},
        {"配当及び役員賞与", kClassExpense, {"配当金"}},
        {"積立額", kClassExpense, {"利益準備金積立額"}},
    };
    return accounts;
}

const std::vector<Group>& CorporateDescriptions() {
    static const std::vector<Group> descriptions{
        {"取引先", kClassTekiyo, {"東京商事", "大阪物産"}},
        Item("従業員", kClassTekiyo),
        Item("事務所", kClassTekiyo),
    };
    return descriptions;
}

std::vector<Posting> CorporateMonth(int month) {
    // January gives sales of 2450000 and purchases of 1320000. Both are settled in the same month,
    // and after the fixed costs the bank account gains 453000.
    double sales = 2400000 + month * 50000;
    double purchases = 1300000 + month * 20000;
    return {
        {3, "売掛金", kClassAsset, "東京商事", sales, "売上", kClassRevenue, ""},
        {6, "仕入", kClassExpense, "大阪物産", purchases, "買掛金", kClassLiability, ""},
        {20, "普通預金", kClassAsset, "東京商事", sales, "売掛金", kClassAsset, ""},
        {25, "給料手当", kClassExpense, "従業員", 450000, "普通預金", kClassAsset, ""},
        {25, "地代家賃", kClassExpense, "事務所", 180000, "普通預金", kClassAsset, ""},
        {26, "水道光熱費", kClassExpense, "事務所", 32000, "普通預金", kClassAsset, ""},
        {28, "買掛金", kClassLiability, "大阪物産", purchases, "普通預金", kClassAsset, ""},
        {28, "支払利息", kClassExpense, "", 15000, "普通預金", kClassAsset, ""},
    };
}

}  // namespace

std::unique_ptr<Book> MakeSoleProprietorSample() {
    auto book = std::make_unique<Book>();
    SampleDictionary dictionary(book->GetDic());
    AddTree(dictionary, kCodeKamokuRoot, SoleProprietorAccounts());
    AddTree(dictionary, kCodeTekiyoRoot, SoleProprietorDescriptions());
    SetSoleProprietorTax(*book, dictionary);
    LineWriter writer(*book, dictionary);
    // The opening balance carries the year. The regular postings lower the bank account each
    // month, by 87800 in January, and it ends at 1377700 after the compound entries.
    writer.Post(1, {1, "普通預金", kClassAsset, "", 2000000, "元入金", kClassCapital, ""});
    writer.Post(1, {1, "現金", kClassAsset, "", 100000, "元入金", kClassCapital, ""});
    // December stays empty. With the two opening lines, ten postings a month and three compound
    // entries of three lines, the book gets 2 + 110 + 9 = 121 lines.
    for (int month = 1; month <= 11; ++month) {
        for (const Posting& posting : SoleProprietorMonth(month)) {
            writer.Post(month, posting);
        }
        // True for months 3, 6 and 9. The entry is dated the 12th but posted after the month's
        // list, so in March it takes indexes 10 to 12, behind the lines of the 28th.
        if (month % 3 == 0) {
            PostCompoundEntry(writer, month);
        }
    }
    FinishSample(*book);
    return book;
}

std::unique_ptr<Book> MakeCorporateSample() {
    auto book = std::make_unique<Book>();
    SampleDictionary dictionary(book->GetDic());
    AddTree(dictionary, kCodeKamokuRoot, CorporateAccounts());
    AddTree(dictionary, kCodeTekiyoRoot, CorporateDescriptions());
    SetCorporateTax(*book, dictionary);
    LineWriter writer(*book, dictionary);
    writer.Post(1, {1, "普通預金", kClassAsset, "", 10000000, "資本金", kClassCapital, ""});
    // Eight postings in each of eleven months plus the opening line make 89 lines, with December
    // empty as in the other sample.
    for (int month = 1; month <= 11; ++month) {
        for (const Posting& posting : CorporateMonth(month)) {
            writer.Post(month, posting);
        }
    }
    FinishSample(*book);
    return book;
}

}  // namespace ledgora

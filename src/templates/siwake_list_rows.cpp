// Texts only: the window draws them as they are, so the rows are built once per opening.
#include "templates/siwake_list_rows.h"

#include "dic/siwake_dic.h"
#include "store/book.h"
#include "text/amount_text.h"
#include "text/byte_rules.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Builds the texts of the template list window for one book form. SiwakeListRequestFor gathers
// headings, labels and rows; SiwakeListRows reads the templates by position and has RowOf lay out
// each one. The same form flag has to reach the headings and the rows, or the columns would not
// match their titles. The book is only read.
constexpr std::size_t kNameBytes = 16;
constexpr int kBlock = 5;
constexpr int kIncomeSide = 1;

std::string ItemName(const Dic& dic, int code) {
    return code == 0 ? std::string() : dic.GetAtStringByCode(code);
}

// A description left for typing shows 記入 instead of the stored item's name.
std::string TekiyoText(const Dic& dic, int code, bool kinyu) {
    return kinyu ? "記入"_j : ItemName(dic, code);
}

SiwakeListRow RowOf(const Book& book, const SiwakeFields& fields, bool suitotyoForm) {
    const Dic& dic = book.GetDic();
    int flags = fields.TekiyoKinyuFlags;
    std::string debitKamoku = ItemName(dic, fields.debitKamoku);
    std::string debitTekiyo = TekiyoText(dic, fields.debitTekiyo, IsDebitKinyu(flags));
    std::string creditKamoku = ItemName(dic, fields.creditKamoku);
    std::string creditTekiyo = TekiyoText(dic, fields.creditTekiyo, IsCreditKinyu(flags));
    std::string amount = AmountText(fields.amount);
    // The journal form keeps the debit side first even for income; only the cash-book form swaps
    // the sides.
    bool creditFirst =
        suitotyoForm && book.GetKamokuSide(fields.debitKamoku, fields.creditKamoku) == kIncomeSide;
    if (suitotyoForm) {
        amount = (creditFirst ? "+" : "-") + amount;
    }
    SiwakeListRow row;
    row.texts[kSiwakeListName] = PadSiwakeName(fields.name);
    row.texts[kSiwakeListFirstKamoku] = creditFirst ? creditKamoku : debitKamoku;
    row.texts[kSiwakeListFirstTekiyo] = creditFirst ? creditTekiyo : debitTekiyo;
    row.texts[kSiwakeListAmount] = amount;
    row.texts[kSiwakeListSecondKamoku] = creditFirst ? debitKamoku : creditKamoku;
    row.texts[kSiwakeListSecondTekiyo] = creditFirst ? debitTekiyo : creditTekiyo;
    row.texts[kSiwakeListRenso] = fields.renso;
    // The same prefix test as in SiwakeKinyu, so a row marked as a heading is one that only
    // scrolls the panel when chosen.
    row.heading = StartsWithBytes(fields.name, "【"_j);
    row.texts[kSiwakeListSetumei] = row.heading ? "■"_j + fields.setumei : fields.setumei;
    return row;
}

}  // namespace

std::string PadSiwakeName(const std::string& name) {
    std::string padded = name;
    // The full-width blank takes two bytes in CP932, so an odd length is evened out first. A name
    // of 5 bytes becomes 6 and then gets five wide blanks, ending at exactly 16; one of 17 bytes
    // still gets the single space.
    if (padded.size() % 2 != 0) {
        padded += ' ';
    }
    while (padded.size() < kNameBytes) {
        padded += "　"_j;
    }
    return padded;
}

std::vector<SiwakeListRow> SiwakeListRows(const Book& book, bool suitotyoForm) {
    const Dic& dic = book.GetDic();
    int count = GetSiwakeCount(dic);
    std::vector<SiwakeListRow> rows;
    // Rounds up to whole blocks: 7 templates give (7 + 4) / 5 = 2 blocks, so room for 10 rows.
    int blocks = (count + kBlock - 1) / kBlock;
    rows.reserve(static_cast<std::size_t>(blocks) * kBlock);
    for (int position = 1; position <= count; ++position) {
        rows.push_back(RowOf(book, GetSiwake(dic, position), suitotyoForm));
    }
    // With 7 templates three empty rows follow; with none the list stays empty. SiwakeItiran
    // refuses a choice among these rows.
    while (rows.size() % kBlock != 0) {
        rows.emplace_back();
    }
    return rows;
}

std::array<std::string, 4> SiwakeListItemHeadings(bool suitotyoForm) {
    if (suitotyoForm) {
        return {"科目"_j, "摘要"_j, "収支科目"_j, "収支摘要"_j};
    }
    return {"借方科目"_j, "借方摘要"_j, "貸方科目"_j, "貸方摘要"_j};
}

SiwakeListRequest SiwakeListRequestFor(const Book& book, bool suitotyoForm) {
    SiwakeListRequest request;
    request.title = "仕訳一覧"_j;
    request.nameHeading = "仕訳名"_j;
    request.itemHeadings = SiwakeListItemHeadings(suitotyoForm);
    request.amountHeading = "金額"_j;
    request.setumeiHeading = "説明"_j;
    request.rensoHeading = "連想コード"_j;
    request.kinyuLabel = "記入"_j;
    request.endLabel = "終了"_j;
    request.switchLabel = "表示切替"_j;
    request.rows = SiwakeListRows(book, suitotyoForm);
    request.fontFace = "ＭＳ 明朝"_j;
    request.fontPoints = 12;
    return request;
}

}  // namespace ledgora

// Template lists: headings (names beginning with "【") keep their row in both forms.
#include "output/template_list_print.h"

#include "dic/dic.h"
#include "dic/siwake_dic.h"
#include "text/amount_text.h"
#include "text/byte_rules.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Lists the journal templates in one of two forms. PrintTemplateList empties the table, has
// SetLayout set the title, widths, types and headings, and adds a row per template. SetumeiRow and
// SiwakeRow must give their cells in the order of those headings.
CMyPrintArray::Texts SetumeiRow(const SiwakeFields& fields) {
    return {fields.name, fields.renso, fields.setumei};
}

CMyPrintArray::Texts SiwakeRow(const Dic& dic, const SiwakeFields& fields) {
    // A heading gives its name alone, so its account codes, descriptions and amount are neither
    // looked up nor printed.
    if (StartsWithBytes(fields.name, "【"_j)) {
        return {fields.name};
    }
    // The flag wins over the code: when it is set, the fixed word is printed and the code is not
    // looked up.
    auto tekiyo = [&dic](int code, bool kinyu) {
        return kinyu ? "記入"_j : dic.GetAtStringByCode(code);
    };
    return {fields.name,
            dic.GetAtStringByCode(fields.debitKamoku),
            tekiyo(fields.debitTekiyo, IsDebitKinyu(fields.TekiyoKinyuFlags)),
            AmountText(fields.amount),
            dic.GetAtStringByCode(fields.creditKamoku),
            tekiyo(fields.creditTekiyo, IsCreditKinyu(fields.TekiyoKinyuFlags))};
}

void SetLayout(CMyPrintArray& array, TemplateListForm form) {
    if (form == TemplateListForm::Setumei) {
        array.PrintTitle = "仕訳一覧（説明）"_j;
        // Three columns are in use; the zeros fill the other four of the seven places.
        array.SetWidths(0, {10, 7, 40, 0, 0, 0, 0});
        array.SetNormalTypes({0, 0, 3, 0, 0, 0, 0});
        array.SetTitles({"仕訳名"_j, "連想コード"_j, "説明"_j});
        return;
    }
    array.PrintTitle = "仕訳一覧（仕訳）"_j;
    array.SetWidths(0, {10, 10, 10, 7, 10, 10, 0});
    array.SetNormalTypes({0, 0, 0, 1, 0, 0, 0});
    array.SetTitles({"仕訳名"_j, "借方科目"_j, "借方摘要"_j, "金額"_j, "貸方科目"_j, "貸方摘要"_j});
}

}  // namespace

void PrintTemplateList(CMyPrintArray& array, const Dic& dic, TemplateListForm form) {
    array.Reset();
    SetLayout(array, form);
    int count = GetSiwakeCount(dic);
    // Positions run from 1 up to and including the count; with no templates the table keeps its
    // headings and has no rows.
    for (int position = 1; position <= count; ++position) {
        SiwakeFields fields = GetSiwake(dic, position);
        array.Add("1",
                  form == TemplateListForm::Setumei ? SetumeiRow(fields) : SiwakeRow(dic, fields));
    }
}

}  // namespace ledgora

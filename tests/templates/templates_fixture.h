// An entry window over a small book with a template dictionary whose templates are made from
// readable fields.
#pragma once

#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "dic/siwake_dic.h"
#include "dic/siwake_text.h"
#include "entry/item_fixture.h"

namespace ledgora::testing {

// A template as the tests write it: item names in UTF-8 ("" for none).
struct SiwakeRow {
    std::string name;
    std::string debitKamoku;
    std::string debitTekiyo;
    double amount = 0;
    std::string creditKamoku;
    std::string creditTekiyo;
    int flags = kKinyuNone;
    std::string renso = {};
    std::string setumei = {};
};

class TemplatesFixture : public ItemFixture {
public:
    // Accounts 現金, 普通預金 (assets), 売上 (revenue), 給料 (expense); descriptions 本社, 支店;
    // the template dictionary 【仕訳辞書】, empty; one line dated 3/1 in March 2004.
    explicit TemplatesFixture(bool withSiwakeDic = true) {
        if (withSiwakeDic) {
            siwake = builder.KamokuGroup("【仕訳辞書】", kClassAsset);
        }
        builder.Kamoku("現金", kClassAsset);
        builder.Kamoku("普通預金", kClassAsset);
        builder.Kamoku("売上", kClassRevenue);
        builder.Kamoku("給料", kClassExpense);
        builder.Tekiyo("本社");
        builder.Tekiyo("支店");
        builder.Lines(2004, 3, {{"3/1"}});
    }

    // Shows the window with the template dictionary as the panel's quick dictionary.
    void OpenOnTemplates(bool suitotyoForm = false) {
        SetSetting(GetDic(), Setting::DicSwitch, 1);
        Open(suitotyoForm);
        Cursor(0, 1);
    }

    int Item(const std::string& name) const { return builder.KamokuCode(name); }
    // "※" is the placeholder of a description typed at entry.
    int TekiyoItem(const std::string& name) const {
        return name == "※" ? kCodeKome : builder.TekiyoCode(name);
    }
    SiwakeFields Fields(const SiwakeRow& row) const {
        SiwakeFields fields;
        fields.debitKamoku = static_cast<std::int16_t>(Item(row.debitKamoku));
        fields.debitTekiyo = static_cast<std::int16_t>(TekiyoItem(row.debitTekiyo));
        fields.amount = row.amount;
        fields.creditKamoku = static_cast<std::int16_t>(Item(row.creditKamoku));
        fields.creditTekiyo = static_cast<std::int16_t>(TekiyoItem(row.creditTekiyo));
        fields.name = FromUtf8(row.name);
        fields.renso = FromUtf8(row.renso);
        fields.TekiyoKinyuFlags = static_cast<std::int16_t>(row.flags);
        fields.setumei = FromUtf8(row.setumei);
        return fields;
    }

    // Appends a template with the text of the fields, or with the text as given.
    void AddSiwake(const SiwakeRow& row) { AddSiwakeText(MakeSiwakeText(Fields(row))); }
    void AddSiwakeText(const std::string& text) {
        int code = GetDic().AppendCode();
        GetDic().SetAtStringByCode(code, text);
        GetDic().SetAtSignedClassByCode(code, kClassAsset);
        GetDic().SetAtGroupParentByCode(code, siwake);
        GetDic().GetAtCObByCode(siwake)->push_back(static_cast<std::uint16_t>(code));
    }

    // The template texts in group order, in UTF-8.
    std::vector<std::string> SiwakeTexts() {
        std::vector<std::string> texts;
        for (int position = 1; position <= GetSiwakeCount(GetDic()); ++position) {
            texts.push_back(NameOf(GetSiwakeCode(GetDic(), position)));
        }
        return texts;
    }

    // Debit account, debit description, amount, credit account, credit description of a
    // line, by name.
    std::vector<std::string> LineText(int row) {
        auto name = [&](int column) {
            int code = CodeAt(row, column);
            return code == 0 ? std::string() : NameOf(code);
        };
        double amount = GetBook().GetAmountAt(State().year, State().month, row);
        return {name(kColDebitKamoku), name(kColDebitTekiyo), std::to_string(int64_t(amount)),
                name(kColCreditKamoku), name(kColCreditTekiyo)};
    }

    int siwake = 0;
};

}  // namespace ledgora::testing

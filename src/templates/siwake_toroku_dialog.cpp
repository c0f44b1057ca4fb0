// The checks run in a fixed order, each refusal reopening the dialog with what was typed.
#include "templates/siwake_toroku_dialog.h"

#include "dic/dic.h"
#include "dic/dic_register.h"
#include "dic/siwake_codes.h"
#include "dic/siwake_dic.h"
#include "dicedit/renso_check.h"
#include "platform/dialogs.h"
#include "platform/prompter.h"
#include "platform/view_host.h"
#include "text/amount_text.h"
#include "text/cp932.h"
#include "text/trim_name.h"

namespace ledgora {
namespace {

// Shows the template dialog in a loop until it is cancelled or its values are accepted. Each
// round, Run passes the typed values to CheckTyped, merges them over the given fields with
// TypedFields, and lets Decide compare name and code with the dictionary. Insert hands back the
// text that Decide left in result_; Done returns an empty text because ReplaceExisting has already
// dealt with the existing entry. Decide relies on CheckTyped having run first, so it never sees an
// empty name.
constexpr int kRangeMin = 0;

// Code 0 stands for no item and gives an empty text without a dictionary lookup.
std::string ItemName(const Dic& dic, int code) {
    return code == 0 ? std::string() : dic.GetAtStringByCode(code);
}

// Searching bytes is enough in code page 932: the second byte of a two-byte character is 0x40 or
// higher, so 0x2C is always a real half-width comma.
bool HasComma(const std::string& text) {
    return text.find(',') != std::string::npos;
}

int FlagsOf(const SiwakeDialogValues& values) {
    return (values.debitKinyu ? kKinyuDebit : 0) | (values.creditKinyu ? kKinyuCredit : 0);
}

SiwakeDialogValues ValuesOf(const SiwakeFields& fields) {
    return SiwakeDialogValues{
        .amount = fields.amount,
        .debitKinyu = IsDebitKinyu(fields.TekiyoKinyuFlags),
        .creditKinyu = IsCreditKinyu(fields.TekiyoKinyuFlags),
        .name = fields.name,
        .renso = fields.renso,
        .setumei = fields.setumei,
    };
}

// The given items with what was typed; name and code without blanks at the ends.
SiwakeFields TypedFields(const SiwakeFields& given, const SiwakeDialogValues& values) {
    // Starting from a copy carries the four item codes through, since the dialog values have no
    // fields for them.
    SiwakeFields typed = given;
    typed.amount = values.amount;
    typed.TekiyoKinyuFlags = static_cast<std::int16_t>(FlagsOf(values));
    typed.name = TrimName(values.name);
    // Must stay the same normalisation as in CheckTyped, or the code that is stored would differ
    // from the one that was checked.
    typed.renso = RensoToUpper(TrimName(values.renso));
    typed.setumei = values.setumei;
    return typed;
}

}  // namespace

SiwakeDialogRequest SiwakeDialogRequestFor(const Dic& dic, const SiwakeFields& fields) {
    SiwakeDialogRequest request;
    request.title = "仕訳登録"_j;
    request.itemLabels = {"借方科目"_j, "借方摘要"_j, "貸方科目"_j, "貸方摘要"_j};
    request.itemNames = {ItemName(dic, fields.debitKamoku), ItemName(dic, fields.debitTekiyo),
                         ItemName(dic, fields.creditKamoku), ItemName(dic, fields.creditTekiyo)};
    request.kinyuLabel = "記入"_j;
    request.amountLabel = "金額"_j;
    request.nameLabel = "仕訳名"_j;
    request.rensoLabel = "連想ｺｰﾄﾞ"_j;
    request.setumeiLabel = "説明"_j;
    request.okLabel = "OK";
    request.cancelLabel = "ｷｬﾝｾﾙ"_j;
    request.notNumber = "数字を入力してください。"_j;
    // The message takes its bounds from the same constants as minAmount and maxAmount, so the text
    // and the limits change together.
    request.outOfRange = std::to_string(kRangeMin) + " から "_j + AmountText(kMaxSiwakeAmount) +
                         " までの数字を入力してください。"_j;
    request.minAmount = kRangeMin;
    request.maxAmount = kMaxSiwakeAmount;
    request.fontFace = "ＭＳ 明朝"_j;
    request.fontPoints = 12;
    return request;
}

SiwakeTorokuDialog::SiwakeTorokuDialog(Dic& dic, Dialogs& dialogs, Prompter& prompter,
                                       ViewHost& host)
    : dic_(dic), dialogs_(dialogs), prompter_(prompter), host_(host) {}

std::string SiwakeTorokuDialog::Run(const SiwakeFields& given) {
    SiwakeDialogRequest request = SiwakeDialogRequestFor(dic_, given);
    // Lives outside the loop and is never normalised in place, so a reopened dialog shows the
    // typing as it was, blanks included.
    SiwakeDialogValues values = ValuesOf(given);
    for (;;) {
        host_.SetInputMethodOpen(true);
        bool ok = dialogs_.EditSiwake(request, values);
        // Closed before the result is looked at, so cancelling and the later notices and questions
        // all find the input method closed.
        host_.SetInputMethodOpen(false);
        if (!ok) {
            return {};
        }
        if (!CheckTyped(values)) {
            continue;
        }
        switch (Decide(given, TypedFields(given, values))) {
            case Outcome::Again:
                continue;
            case Outcome::Insert:
                return result_;
            case Outcome::Done:
                return {};
        }
    }
}

bool SiwakeTorokuDialog::CheckTyped(const SiwakeDialogValues& values) {
    std::string name = TrimName(values.name);
    std::string renso = RensoToUpper(TrimName(values.renso));
    // A pointer is enough because _j returns a reference to a static string, which outlives the
    // expression.
    const std::string* problem = nullptr;
    if (name.empty()) {
        problem = &"仕訳名を入力してください。"_j;
    } else if (HasComma(name)) {
        problem = &"仕訳名に半角のコンマを含めないでください。"_j;
    } else if (HasComma(renso)) {
        problem = &"連想コードに半角のコンマを含めないでください。"_j;
    } else if (HasComma(values.setumei)) {
        problem = &"説明に半角のコンマを含めないでください。"_j;
    } else if (!IsValidRenso(renso)) {
        problem =
            &"連想コードが不正です。連想コードは半角の英字・数字・カナからなる文字列でなければなりません。"_j;
    }
    if (problem != nullptr) {
        prompter_.Notice(*problem);
        return false;
    }
    return true;
}

SiwakeTorokuDialog::Outcome SiwakeTorokuDialog::Decide(const SiwakeFields& given,
                                                       const SiwakeFields& typed) {
    int byName = FindSiwakeByName(dic_, typed.name);
    int byRenso = FindSiwakeByRenso(dic_, typed.renso);
    // An unchanged name is accepted even when byName is not 0, since the match may be the template
    // being changed. With given "A"/"X", typing "A"/"Y" passes if "Y" is free, while typing "B"
    // when "B" exists falls through to the checks below.
    if (typed.name == given.name || byName == 0) {
        if (typed.renso == given.renso || byRenso == 0) {
            result_ = MakeSiwakeText(typed);
            return Outcome::Insert;
        }
        prompter_.Notice("同じ連想コードがすでにあります。"_j);
        return Outcome::Again;
    }
    // Only a new registration may take over an entry that has the typed name; changing a template
    // to a name already in use is refused.
    if (given.name.empty() && given.renso.empty()) {
        return ReplaceExisting(typed, byName);
    }
    prompter_.Notice("同じ仕訳名がすでにあります。"_j);
    return Outcome::Again;
}

SiwakeTorokuDialog::Outcome SiwakeTorokuDialog::ReplaceExisting(const SiwakeFields& typed,
                                                                int existing) {
    SiwakeFields old = GetSiwake(dic_, existing);
    // The old code is compared first because looking it up would find this very entry and report a
    // false clash.
    if (typed.renso != old.renso && FindSiwakeByRenso(dic_, typed.renso) != 0) {
        prompter_.Notice("同じ連想コードがすでにあります。"_j);
        return Outcome::Again;
    }
    SiwakeFields replacement = typed;
    // An empty code or explanation keeps the old one, so neither can be cleared this way; amount,
    // flags and items come from the new values even when empty.
    if (replacement.renso.empty()) {
        replacement.renso = old.renso;
    }
    if (replacement.setumei.empty()) {
        replacement.setumei = old.setumei;
    }
    std::string question = "仕訳辞書に仕訳名「"_j + typed.name + "」の項目がすでにあります。"_j +
                           "\n" + Block(old) + "\n" +
                           "\nこの項目を下記のように変更して使用しますか？"_j +
                           "\n注：連想コードと説明は指定がなければ元のものを使用します。"_j + "\n" +
                           Block(replacement);
    // A No to the first question skips the second, and either No leads to the same notice and back
    // to the dialog.
    bool yes = prompter_.AskYesNo(question) &&
               prompter_.AskYesNo("仕訳名「"_j + typed.name + "」の仕訳の内容を変更します。"_j +
                                  "\n\nよろしいですね。"_j);
    if (!yes) {
        prompter_.Notice(
            "他の仕訳名を指定するか仕訳辞書から同じ仕訳名の項目を削除してやりなおしてください。"_j);
        return Outcome::Again;
    }
    // The lookup gave a position, but the dictionary text is read and renamed by code.
    int code = GetSiwakeCode(dic_, existing);
    std::string text = MakeSiwakeText(replacement);
    // Identical text needs no rename, yet the outcome is still Done, so nothing is inserted.
    if (text != dic_.GetAtStringByCode(code)) {
        RenameItem(dic_, code, text, prompter_);
    }
    return Outcome::Done;
}

std::string SiwakeTorokuDialog::Block(const SiwakeFields& fields) const {
    int flags = fields.TekiyoKinyuFlags;
    // A set flag takes precedence over the item code, whose name is then not shown.
    auto tekiyo = [this](int code, bool kinyu) {
        return kinyu ? "記入する"_j : ItemName(dic_, code);
    };
    return "\n借方科目 = "_j + ItemName(dic_, fields.debitKamoku) + "\n借方摘要 = "_j +
           tekiyo(fields.debitTekiyo, IsDebitKinyu(flags)) + "\n金額 = "_j +
           AmountText(fields.amount) + "\n貸方科目 = "_j + ItemName(dic_, fields.creditKamoku) +
           "\n貸方摘要 = "_j + tekiyo(fields.creditTekiyo, IsCreditKinyu(flags)) +
           "\n連想コード = "_j + fields.renso + "\n説明 = "_j + fields.setumei;
}

}  // namespace ledgora

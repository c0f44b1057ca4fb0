// The document's settings by name: the one table of their indexes, and typed reads and writes
// over the dictionary that keeps them.
#pragma once

#include <cstdint>
#include <string>

namespace ledgora {

class Dic;

// Indexes of the numeric settings.
enum class Setting : int {
    SettlementDay = 0,    // 月の決算日, 1..31
    SettlementMonth = 1,  // 年の決算月, 1..12
    ClipboardForm = 5,    // 0 tab-separated, 1 comma-separated
    SkipDate = 6,         // 日付欄を通過する
    SkipTekiyo = 7,       // 摘要欄を通過する
    EraDisplay = 8,       // 和暦で表示する
    MototyoForm = 9,      // 元帳1, 元帳2, 元帳3: 0, 2, 3
    SuitotyoForm = 11,    // 1 cash book (出納帳), 0 journal (仕訳帳)
    GenkinSyusi = 12,     // 現金収支
    SyusiFukusya = 13,    // 収支複写
    PrintGraphs = 14,     // グラフも印刷する
    DicSwitch = 16,  // the panel's quick dictionary: 0 none, 1 仕訳, 2 売上, 3 仕入, 4 経費
    AutoRegister = 18,  // 仕訳登録を自動化する
    MarginLeft = 20,    // page margins in millimetres, 0..30
    MarginTop = 21,
    MarginRight = 22,
    MarginBottom = 23,
    RegisterAtEnd = 25,      // 末尾へ仕訳登録する
    SiwakeListView = 27,     // view mode of the template list window
    SiwakeScroll = 28,       // first template shown, as row × 5
    SiwakeListRow = 32,      // selected row of the template list window
    RensoSiwake = 33,        // 仕訳を連想入力する
    RensoKamokuTekiyo = 34,  // 科目及び摘要を連想入力する
    DataMark = 100,          // 4 once the associative codes were filled in
};

// Indexes of the text settings (100 + code holds the code's associative code).
enum class TextSetting : int {
    CompanyName = 15,       // 社名 in report headings
    ExportFolder = 24,      // folder for exports
    ShortcutsKinyu = 29,    // shortcut keys of the entry screen
    ShortcutsSyukei = 30,   // of the aggregation screen
    ShortcutsDicEdit = 31,  // of the edit screen
    // Beyond the associative codes' range (100 + code stays below 1109): settings of features
    // the original reader carries as plain texts and writes back unchanged.
    ZeiKubun = 1200,          // the 税区分 of accounts and descriptions, "code:category,…"
    SyohizeiSettings = 1201,  // the document's consumption tax settings, "key:value,…"
    ImportRules = 1210,       // counter-side rules of statement imports, one per line
    ImportLearning = 1211,    // statement texts and the items imports paired them with
};

// Typed reads of a document's settings.
class BookSettings {
public:
    explicit BookSettings(const Dic& dic) : dic_(dic) {}

    std::uint32_t Get(Setting setting) const;
    bool IsOn(Setting setting) const { return Get(setting) != 0; }
    std::string Text(TextSetting setting) const;

    int SettlementDay() const { return static_cast<int>(Get(Setting::SettlementDay)); }
    int SettlementMonth() const { return static_cast<int>(Get(Setting::SettlementMonth)); }
    bool SkipsDate() const { return IsOn(Setting::SkipDate); }
    bool SkipsTekiyo() const { return IsOn(Setting::SkipTekiyo); }
    bool ShowsEra() const { return IsOn(Setting::EraDisplay); }
    int MototyoForm() const { return static_cast<int>(Get(Setting::MototyoForm)); }
    bool IsSuitotyoForm() const { return IsOn(Setting::SuitotyoForm); }
    bool GenkinSyusi() const { return IsOn(Setting::GenkinSyusi); }
    bool SyusiFukusya() const { return IsOn(Setting::SyusiFukusya); }
    int DicSwitch() const { return static_cast<int>(Get(Setting::DicSwitch)); }
    int SiwakeScroll() const { return static_cast<int>(Get(Setting::SiwakeScroll)); }
    // Associative entry in the template dictionary, or in the accounts and descriptions.
    bool RensoEntry(bool siwake) const {
        return IsOn(siwake ? Setting::RensoSiwake : Setting::RensoKamokuTekiyo);
    }
    bool CommaSeparatedClipboard() const { return IsOn(Setting::ClipboardForm); }

private:
    const Dic& dic_;
};

// Writes a numeric setting; like every direct setting write it sets no modified flag.
void SetSetting(Dic& dic, Setting setting, std::uint32_t value);
// The entry screen's own choices kept in the file (the book's form, the cash-book modes, the
// panel's quick dictionary): the window holds them too, so undo and redo leave them alone.
void SetViewSetting(Dic& dic, Setting setting, std::uint32_t value);
void SetTextSetting(Dic& dic, TextSetting setting, const std::string& text);

}  // namespace ledgora

// The rows of the template list window for 1,000 templates, against copying their texts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dic/siwake_dic.h"
#include "dic/siwake_text.h"
#include "store/book.h"
#include "templates/siwake_list_rows.h"
#include "text/cp932.h"

namespace {

using namespace ledgora::literals;

// Measures building the template list's rows against merely copying the template texts. Both
// benchmarks share one book, built on first use before their timed loops: accounts and
// descriptions go into the dictionary first, then the templates that refer to their codes.
// Templates are dictionary items themselves, their fields packed into the item's text.
constexpr int kTemplates = 1000;
constexpr int kItems = 20;

// Appends an item and enters its code in the show list of shownIn, creating that list if there is
// none. Returns the new code so that later items can refer to it.
int AddItem(ledgora::Dic& dic, const std::string& name, int dicClass, int shownIn) {
    int code = dic.AppendCode();
    dic.SetAtStringByCode(code, name);
    dic.SetAtSignedClassByCode(code, dicClass);
    if (dic.GetAtCObByCode(shownIn) == nullptr) {
        dic.SetAtCObByCode(shownIn, ledgora::ShowList{0});
    }
    dic.GetAtCObByCode(shownIn)->push_back(static_cast<std::uint16_t>(code));
    return code;
}

// Twenty accounts, twenty descriptions and 1,000 templates over them, every tenth a heading.
ledgora::Book& TemplateBook() {
    static ledgora::Book book = [] {
        ledgora::Book made;
        ledgora::Dic& dic = made.GetDic();
        // The group needs its code before the templates, which are all listed under it. The
        // negative class marks it as a parent.
        int group = AddItem(dic, "【仕訳辞書】"_j, -ledgora::kClassAsset, ledgora::kCodeKamokuRoot);
        dic.SetAtCObByCode(group, ledgora::ShowList{0});
        std::vector<int> kamoku;
        std::vector<int> tekiyo;
        for (int i = 0; i < kItems; ++i) {
            // Classes cycle through 1 to 5, giving four accounts to each.
            kamoku.push_back(
                AddItem(dic, "科目"_j + std::to_string(i), 1 + i % 5, ledgora::kCodeKamokuRoot));
            tekiyo.push_back(AddItem(dic, "摘要"_j + std::to_string(i), ledgora::kClassTekiyo,
                                     ledgora::kCodeTekiyoRoot));
        }
        for (int i = 0; i < kTemplates; ++i) {
            ledgora::SiwakeFields fields;
            fields.debitKamoku = static_cast<std::int16_t>(kamoku[i % kItems]);
            fields.debitTekiyo = static_cast<std::int16_t>(tekiyo[i % kItems]);
            fields.amount = i * 100.0;
            // The shift by 7 keeps debit and credit apart: template 0 pairs accounts 0 and 7,
            // template 15 pairs 15 and 2.
            fields.creditKamoku = static_cast<std::int16_t>(kamoku[(i + 7) % kItems]);
            fields.name = (i % 10 == 0 ? "【見出し"_j : "仕訳"_j) + std::to_string(i);
            fields.renso = "S" + std::to_string(i);
            fields.TekiyoKinyuFlags = static_cast<std::int16_t>(i % 4);
            fields.setumei = "毎月の支払い"_j;
            AddItem(dic, ledgora::MakeSiwakeText(fields), ledgora::kClassAsset, group);
        }
        // Comes after the last AddItem so that it works on the complete dictionary.
        dic.FindSyukeiCodes();
        return made;
    }();
    return book;
}

void BM_SiwakeListRows(benchmark::State& state) {
    const ledgora::Book& book = TemplateBook();
    for (auto _ : state) {
        // The benchmark argument, 0 or 1, becomes the flag of SiwakeListRows, so both settings are
        // timed.
        benchmark::DoNotOptimize(ledgora::SiwakeListRows(book, state.range(0) != 0));
    }
}
BENCHMARK(BM_SiwakeListRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline: the same template texts copied out of the dictionary.
void BM_PlainTemplateTexts(benchmark::State& state) {
    const ledgora::Book& book = TemplateBook();
    const ledgora::Dic& dic = book.GetDic();
    for (auto _ : state) {
        std::vector<std::string> texts;
        // Reserving up front keeps regrowth of the vector out of the baseline.
        texts.reserve(kTemplates);
        // Template positions count from 1, so the last one is 1,000 itself.
        for (int position = 1; position <= kTemplates; ++position) {
            texts.push_back(dic.GetAtStringByCode(ledgora::GetSiwakeCode(dic, position)));
        }
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_PlainTemplateTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

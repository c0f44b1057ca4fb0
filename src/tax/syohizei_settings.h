// The document's consumption tax settings: the method, the business type of the simplified
// rule and whether the business is exempt.
#pragma once

#include <string>
#include <vector>

namespace ledgora {

class Dic;

enum class KazeiHosiki {
    Gensoku,        // 原則課税
    Kani,           // 簡易課税
    NiwariTokurei,  // 2割特例
};

struct SyohizeiSettings {
    KazeiHosiki hosiki = KazeiHosiki::Gensoku;
    int jigyoKubun = 1;   // 第一種 … 第六種 of the simplified rule
    bool menzei = false;  // 免税事業者: the report computes no tax
    bool operator==(const SyohizeiSettings&) const = default;
};

constexpr int kJigyoKubunMin = 1;
constexpr int kJigyoKubunMax = 6;

// The stored settings; a document without them is taxable under 原則課税. Entries that do
// not read are left at their defaults and their texts are returned in `ignored`.
SyohizeiSettings ReadSyohizeiSettings(const Dic& dic, std::vector<std::string>* ignored = nullptr);

// Stores the settings; the defaults of a document that has none are not written, so such a
// file keeps its bytes. Like every direct setting write it sets no modified flag.
void StoreSyohizeiSettings(Dic& dic, const SyohizeiSettings& settings);

// "原則課税", "簡易課税", "2割特例"; and "第一種" … "第六種".
const std::string& KazeiHosikiName(KazeiHosiki hosiki);
const std::string& JigyoKubunName(int jigyoKubun);

}  // namespace ledgora

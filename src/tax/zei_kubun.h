// The consumption tax categories (税区分) of accounts and descriptions, and their defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ledgora {

// The stored number of each category is its value; 0 is "none given" (the default applies).
enum class ZeiKubun : int {
    None = 0,
    Taisyogai = 1,      // 対象外
    KazeiUriage10 = 2,  // 課税売上10%
    KazeiUriage8 = 3,   // 課税売上8%（軽減）
    HikazeiUriage = 4,  // 非課税売上
    MenzeiUriage = 5,   // 輸出免税売上
    KazeiSiire10 = 6,   // 課税仕入10%
    KazeiSiire8 = 7,    // 課税仕入8%（軽減）
    HikazeiSiire = 8,   // 非課税仕入
};

inline constexpr ZeiKubun kZeiKubunList[] = {
    ZeiKubun::Taisyogai,     ZeiKubun::KazeiUriage10, ZeiKubun::KazeiUriage8,
    ZeiKubun::HikazeiUriage, ZeiKubun::MenzeiUriage,  ZeiKubun::KazeiSiire10,
    ZeiKubun::KazeiSiire8,   ZeiKubun::HikazeiSiire,
};

// The category's name as shown and printed; the empty text for None.
const std::string& ZeiKubunName(ZeiKubun kubun);

// The category an item of the class takes when it has none of its own: revenue accounts
// 課税売上10%, expense accounts 課税仕入10%, balance-sheet accounts 対象外; None for
// descriptions and built-in items, which leave the line's account to decide.
ZeiKubun DefaultZeiKubun(int dicClass);

// Sales categories count credit minus debit; purchase categories debit minus credit.
bool IsUriageKubun(ZeiKubun kubun);
bool IsSiireKubun(ZeiKubun kubun);

// The stored text of a category ("1" … "8"), and the category a stored text names.
std::string ZeiKubunToken(ZeiKubun kubun);
std::optional<ZeiKubun> ZeiKubunFromToken(std::string_view token);

}  // namespace ledgora

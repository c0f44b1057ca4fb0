// Whether a template's items and amount can be written into a book line.
#pragma once

namespace ledgora {

class Dic;

// The largest amount a template or a line holds.
constexpr double kMaxSiwakeAmount = 999999999999.0;

// Each side with an account names an account and no description or one that exists; a side
// without an account has description 0; at least one side has an account.
bool IsValidSiwakeCodes(const Dic& dic, int debitKamoku, int debitTekiyo, int creditKamoku,
                        int creditTekiyo);
// 0 to 999999999999.
bool IsValidSiwakeAmount(double amount);

}  // namespace ledgora

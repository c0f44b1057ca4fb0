// Journal templates as stored: the decoded fields and the marker-separated text that holds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ledgora {

// Which descriptions a template leaves to be typed when it is entered.
enum TekiyoKinyu : int {
    kKinyuNone = 0,
    kKinyuDebit = 1,
    kKinyuCredit = 2,
    kKinyuBoth = 3,
};

// One journal template; the default value is what a text that does not decode gives.
struct SiwakeFields {
    std::int16_t debitKamoku = 0;
    std::int16_t debitTekiyo = 0;
    double amount = 0;  // 0: the amount is typed at entry
    std::int16_t creditKamoku = 0;
    std::int16_t creditTekiyo = 0;
    std::string name;
    std::string renso;
    std::int16_t TekiyoKinyuFlags = kKinyuNone;
    std::string setumei;

    bool operator==(const SiwakeFields&) const = default;
};

// True when the flags leave the debit (or credit) description to be typed.
bool IsDebitKinyu(int flags);
bool IsCreditKinyu(int flags);

// The template text of the fields; a side flagged for typing is written with description 9.
std::string MakeSiwakeText(const SiwakeFields& fields);

// Decodes a template text; any text that lacks a field or has one out of order gives the
// default fields. Reads only within the text, whatever its bytes.
SiwakeFields DecodeSiwakeText(std::string_view text);

}  // namespace ledgora

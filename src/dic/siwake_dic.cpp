// Template lookups over the shown list of the template group.
#include "dic/siwake_dic.h"

#include <array>
#include <string_view>

#include "dic/dic.h"
#include "dic/siwake_markers.h"
#include "text/amount_text.h"
#include "text/number_text.h"

namespace ledgora {
namespace {

// The template's text at the position; the caller keeps the position within 1..count.
const std::string& SiwakeTextAt(const Dic& dic, int position) {
    return dic.GetAtStringByCode(GetSiwakeCode(dic, position));
}

// First position whose field k (bounded by markers k − 1 and k) equals the text.
int FindByField(const Dic& dic, int k, const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    for (int position = 1; position <= GetSiwakeCount(dic); ++position) {
        SiwakeMarkers markers(SiwakeTextAt(dic, position));
        if (markers.Has(k - 1) && markers.Has(k) && markers.Field(k) == text) {
            return position;
        }
    }
    return 0;
}

// The four code fields can be read: markers 1 to 5 present, each two or more past the last.
bool HasCodeFields(const SiwakeMarkers& m) {
    if (!m.Has(1)) {
        return false;
    }
    for (int k = 2; k <= 5; ++k) {
        if (!m.Has(k) || m.At(k) < m.At(k - 1) + 2) {
            return false;
        }
    }
    return true;
}

// The line a duplicate search compares with, as template texts write it.
struct LineTexts {
    std::string debitKamoku, debitTekiyo, amount, creditKamoku, creditTekiyo;
};

// Preference classes of a candidate that is not an exact match, best first.
enum MatchClass : int {
    kPlainAnyAmount,    // flags 0, amount 0
    kOneSideAmount,     // flags 1 or 2, the line's amount
    kOneSideAnyAmount,  // flags 1 or 2, amount 0
    kBothSidesAmount,   // flags 3, the line's amount
    kBothSidesAnyAmount,
    kMatchClassCount,
    kExactMatch,  // flags 0 and the line's amount: taken at once
    kNoMatch,
};

bool HasLineFields(const SiwakeMarkers& m, int flags) {
    for (int k : {1, 2, 3, 4, 7, 8}) {
        if (!m.Has(k)) {
            return false;
        }
    }
    return m.Has(5) || (flags != kKinyuNone && flags != kKinyuDebit);
}

bool TekiyoMatch(const SiwakeMarkers& m, int flags, const LineTexts& line) {
    bool debit = IsDebitKinyu(flags) || m.Field(2) == line.debitTekiyo;
    bool credit = IsCreditKinyu(flags) || m.Field(5) == line.creditTekiyo;
    return debit && credit;
}

MatchClass ClassifyCandidate(int flags, bool anyAmount) {
    switch (flags) {
        case kKinyuNone:
            return anyAmount ? kPlainAnyAmount : kExactMatch;
        case kKinyuDebit:
        case kKinyuCredit:
            return anyAmount ? kOneSideAnyAmount : kOneSideAmount;
        case kKinyuBoth:
            return anyAmount ? kBothSidesAnyAmount : kBothSidesAmount;
        default:
            return kNoMatch;
    }
}

MatchClass MatchTemplate(std::string_view text, const LineTexts& line) {
    SiwakeMarkers m(text);
    int flags = static_cast<int>(ReadLeadingInteger(m.Field(8)));
    if (!HasLineFields(m, flags) || m.Field(1) != line.debitKamoku ||
        m.Field(4) != line.creditKamoku || !TekiyoMatch(m, flags, line)) {
        return kNoMatch;
    }
    std::string_view amount = m.Field(3);
    bool anyAmount = amount == "0";
    if (!anyAmount && amount != line.amount) {
        return kNoMatch;
    }
    return ClassifyCandidate(flags, anyAmount);
}

}  // namespace

int GetSiwakeCount(const Dic& dic) {
    return dic.GetShowUpperBound(dic.SiwakeDicCode());
}

int GetSiwakeCode(const Dic& dic, int position) {
    int group = dic.SiwakeDicCode();
    return group == 0 ? 0 : dic.GetShowAt(group, position);
}

SiwakeFields GetSiwake(const Dic& dic, int position) {
    if (position < 1 || position > GetSiwakeCount(dic)) {
        return SiwakeFields{};
    }
    return DecodeSiwakeText(SiwakeTextAt(dic, position));
}

int FindSiwakeByName(const Dic& dic, const std::string& name) {
    return FindByField(dic, 6, name);
}

int FindSiwakeByRenso(const Dic& dic, const std::string& renso) {
    return FindByField(dic, 7, renso);
}

int FindSiwakeUsingCode(const Dic& dic, int code) {
    std::string text = std::to_string(code);
    for (int position = 1; position <= GetSiwakeCount(dic); ++position) {
        SiwakeMarkers m(SiwakeTextAt(dic, position));
        if (!HasCodeFields(m)) {
            continue;
        }
        for (int k : {1, 2, 4, 5}) {
            if (m.Field(k) == text) {
                return position;
            }
        }
    }
    return 0;
}

int FindSiwakeByLine(const Dic& dic, int debitKamoku, int debitTekiyo, double amount,
                     int creditKamoku, int creditTekiyo) {
    LineTexts line{std::to_string(debitKamoku), std::to_string(debitTekiyo), AmountText(amount),
                   std::to_string(creditKamoku), std::to_string(creditTekiyo)};
    std::array<int, kMatchClassCount> first{};
    for (int position = 1; position <= GetSiwakeCount(dic); ++position) {
        MatchClass found = MatchTemplate(SiwakeTextAt(dic, position), line);
        if (found == kExactMatch) {
            return position;
        }
        if (found < kMatchClassCount && first[found] == 0) {
            first[found] = position;
        }
    }
    for (int position : first) {
        if (position != 0) {
            return position;
        }
    }
    return 0;
}

}  // namespace ledgora

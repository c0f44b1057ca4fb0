// Writing and reading the text in which a journal template keeps its nine fields.
#include "dic/siwake_text.h"

#include <cmath>
#include <cstdio>

#include "dic/dic.h"
#include "dic/siwake_markers.h"
#include "text/amount_text.h"
#include "text/number_text.h"

namespace ledgora {
namespace {

// Converts a journal template between its fields and one text in which a comma and a digit close
// each field. Writing joins the fields in a fixed order; reading locates the markers, tests their
// layout, and only then converts field by field into a result that starts from the defaults.
std::int16_t ReadCode(std::string_view field) {
    return static_cast<std::int16_t>(ReadLeadingInteger(field));
}

// Every numeric field holds at least one character; the name and associative code may be empty.
bool HasDecodableLayout(const SiwakeMarkers& m) {
    // A missing marker has position -1, so it fails the comparison with the one before it and
    // needs no test of its own. A gap of + 2 demands one character between two markers, while + 1
    // also lets them touch.
    return m.At(1) > 0 && m.At(1) + 2 < m.At(2) && m.At(2) + 2 < m.At(3) && m.At(3) + 2 < m.At(4) &&
           m.At(4) + 2 < m.At(5) && m.At(5) + 1 < m.At(6) && m.At(6) + 1 < m.At(7) &&
           m.At(7) + 2 < m.At(8);
}

}  // namespace

bool IsDebitKinyu(int flags) {
    return flags == kKinyuDebit || flags == kKinyuBoth;
}

bool IsCreditKinyu(int flags) {
    return flags == kKinyuCredit || flags == kKinyuBoth;
}

std::string MakeSiwakeText(const SiwakeFields& fields) {
    int flags = fields.TekiyoKinyuFlags;
    // With flags 1 and debit account 10 the text begins "10,19,2" whatever debitTekiyo held, so
    // decoding it gives 9 and not the earlier description.
    int debitTekiyo = IsDebitKinyu(flags) ? int{kCodeKome} : fields.debitTekiyo;
    int creditTekiyo = IsCreditKinyu(flags) ? int{kCodeKome} : fields.creditTekiyo;
    return std::to_string(fields.debitKamoku) + ",1" + std::to_string(debitTekiyo) + ",2" +
           AmountText(fields.amount) + ",3" + std::to_string(fields.creditKamoku) + ",4" +
           std::to_string(creditTekiyo) + ",5" + fields.name + ",6" + fields.renso + ",7" +
           std::to_string(flags) + ",8" + fields.setumei + ",9";
}

SiwakeFields DecodeSiwakeText(std::string_view text) {
    SiwakeMarkers markers(text);
    SiwakeFields fields;
    if (!HasDecodableLayout(markers)) {
        return fields;
    }
    fields.debitKamoku = ReadCode(markers.Field(1));
    fields.debitTekiyo = ReadCode(markers.Field(2));
    fields.amount = ReadLeadingDouble(markers.Field(3));
    fields.creditKamoku = ReadCode(markers.Field(4));
    fields.creditTekiyo = ReadCode(markers.Field(5));
    fields.name = markers.Field(6);
    fields.renso = markers.Field(7);
    fields.TekiyoKinyuFlags = ReadCode(markers.Field(8));
    fields.setumei = markers.Field(9);
    return fields;
}

}  // namespace ledgora

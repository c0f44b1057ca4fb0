// Associative codes are single-byte: digits, capitals and half-width katakana only.
#include "dicedit/renso_check.h"

#include "text/cp932.h"

namespace ledgora {
namespace {

// Checks and normalises typed associative codes one byte at a time. IsValidRenso refuses
// lower-case letters, so a typed code has to pass through RensoToUpper first: "ab1" fails as typed
// and passes as "AB1".
bool IsRensoByte(unsigned char byte) {
    bool digit = byte >= '0' && byte <= '9';
    bool capital = byte >= 'A' && byte <= 'Z';
    bool kana = byte >= 0xA6 && byte <= 0xDF;
    return digit || capital || kana;
}

}  // namespace

bool IsValidRenso(std::string_view renso) {
    for (char c : renso) {
        // The cast matters where char is signed: a katakana byte such as 0xB1 would otherwise be
        // negative.
        if (!IsRensoByte(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

std::string RensoToUpper(std::string_view renso) {
    std::string upper(renso);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        auto byte = static_cast<unsigned char>(upper[i]);
        if (IsLeadByte(byte)) {
            // Skips the trail byte, which can have the value of a letter a-z and would turn into
            // another character.
            ++i;
        } else if (byte >= 'a' && byte <= 'z') {
            upper[i] = static_cast<char>(byte - 'a' + 'A');
        }
    }
    return upper;
}

}  // namespace ledgora

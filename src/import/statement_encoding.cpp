// Detecting UTF-8 or code page 932 in a statement file and decoding it into code page 932.
#include "import/statement_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "text/cp932.h"

namespace ledgora {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Length of the well-formed UTF-8 character at the start of text, 0 when it is not one.
std::size_t Utf8CharLength(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(0);
    if (first < 0x80) {
        return 1;
    }
    std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (length == 0 || first > 0xF4 || text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    if ((first == 0xE0 && byte(1) < 0xA0) || (first == 0xED && byte(1) >= 0xA0) ||
        (first == 0xF0 && byte(1) < 0x90) || (first == 0xF4 && byte(1) >= 0x90)) {
        return 0;
    }
    return length;
}

// Length of the code page 932 character at the start of text, 0 when it is not one.
std::size_t Cp932CharLength(std::string_view text) {
    auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x80 || (first >= 0xA1 && first <= 0xDF)) {
        return 1;
    }
    if (!IsLeadByte(first) || text.size() < 2) {
        return 0;
    }
    auto trail = static_cast<unsigned char>(text[1]);
    return (trail >= 0x40 && trail <= 0xFC && trail != 0x7F) ? 2 : 0;
}

using CharLength = std::size_t (*)(std::string_view);

// The 1-based line of the first character that does not decode, 0 when all do.
template <CharLength Length>
std::size_t FirstBadLine(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    for (std::size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            // A run of single bytes, eight at a time where it can.
            ++pos;
            for (std::uint64_t word; pos + 8 <= text.size(); pos += 8) {
                std::memcpy(&word, text.data() + pos, 8);
                if ((word & kHighBits) != 0) {
                    break;
                }
            }
            continue;
        }
        std::size_t size = Length(text.substr(pos));
        if (size == 0) {
            return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + pos, '\n'));
        }
        pos += size;
    }
    return 0;
}

std::size_t FirstBadLine(std::string_view text, bool utf8) {
    return utf8 ? FirstBadLine<Utf8CharLength>(text) : FirstBadLine<Cp932CharLength>(text);
}

// A zero byte, or control characters other than tab, line ends and end-of-file in more than
// one byte of a hundred.
bool LooksBinary(std::string_view bytes) {
    if (std::memchr(bytes.data(), 0, bytes.size()) != nullptr) {
        return true;
    }
    // Counted in blocks that a byte-wide counter holds, which the compiler turns into vectors.
    std::size_t controls = 0;
    for (std::size_t start = 0; start < bytes.size(); start += 255) {
        unsigned char block = 0;
        for (char c : bytes.substr(start, 255)) {
            auto byte = static_cast<unsigned char>(c);
            block += static_cast<unsigned char>(byte < 0x20 && byte != '\t' && byte != '\n' &&
                                                byte != '\r' && byte != 0x1A);
        }
        controls += block;
    }
    return controls * 100 > bytes.size();
}

// Lines that are valid UTF-8 with Japanese in them, when other lines are not: the file mixes
// the two encodings. Returns the first line of the kind the first Japanese line is not.
std::size_t MixedLine(std::string_view text) {
    int firstKind = 0;  // 1 UTF-8, 2 other
    std::size_t line = 0;
    for (std::size_t start = 0; start < text.size(); ++line) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view row = text.substr(start, end - start);
        start = end + 1;
        if (std::all_of(row.begin(), row.end(), [](char c) { return (c & 0x80) == 0; })) {
            continue;
        }
        int kind = FirstBadLine(row, true) == 0 ? 1 : 2;
        if (firstKind == 0) {
            firstKind = kind;
        } else if (kind != firstKind) {
            return line + 1;
        }
    }
    return 0;
}

// Characters that UTF-8 files carry where code page 932 has a look-alike with another code:
// the yen sign, the minus sign, the wave dash and their kin.
std::string_view LookAlike(std::uint32_t codePoint) {
    switch (codePoint) {
        case 0x00A5:
            return "\\";
        case 0x203E:
            return "~";
        case 0x2212:
            return "\x81\x7C";
        case 0x301C:
            return "\x81\x60";
        case 0x2016:
            return "\x81\x61";
        case 0x00A2:
            return "\x81\x91";
        case 0x00A3:
            return "\x81\x92";
        case 0x00AC:
            return "\x81\xCA";
        case 0x2014:
            return "\x81\x5C";
        default:
            return {};
    }
}

std::uint32_t CodePointOf(std::string_view utf8, std::size_t length) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::uint32_t code = byte(0) & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i) {
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return code;
}

// Valid UTF-8 into code page 932, each character without a code as its look-alike or the mark.
std::string Utf8ToCp932(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    iconv_t handle = iconv_open("CP932", "UTF-8");
    char buffer[4096];
    char* src = const_cast<char*>(utf8.data());
    std::size_t left = utf8.size();
    while (left > 0) {
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        std::size_t rc = iconv(handle, &src, &left, &dst, &room);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            std::size_t length = std::max<std::size_t>(1, Utf8CharLength({src, left}));
            std::string_view alike = LookAlike(CodePointOf({src, left}, length));
            out.append(alike.empty() ? std::string_view(&kUnsavableMark, 1) : alike);
            src += length;
            left -= length;
        }
    }
    iconv_close(handle);
    return out;
}

}  // namespace

StatementEncoding DetectStatementEncoding(std::string_view bytes) {
    if (bytes.starts_with(kBom)) {
        return StatementEncoding::Utf8;
    }
    return FirstBadLine(bytes, true) == 0 ? StatementEncoding::Utf8 : StatementEncoding::Cp932;
}

DecodedText DecodeStatement(std::string_view bytes, StatementEncoding encoding) {
    DecodedText decoded = DecodeStatementWithoutCopy(bytes, encoding);
    if (decoded.error.empty() && decoded.encoding == StatementEncoding::Cp932) {
        decoded.text = std::string(bytes);
    }
    return decoded;
}

DecodedText DecodeStatementWithoutCopy(std::string_view bytes, StatementEncoding encoding) {
    using namespace literals;
    DecodedText decoded;
    if (bytes.empty() || bytes == kBom) {
        decoded.error = "ファイルが空です。"_j;
        return decoded;
    }
    if (LooksBinary(bytes)) {
        decoded.error = "明細のテキストファイルではありません（バイナリファイルです）。"_j;
        return decoded;
    }
    decoded.encoding =
        encoding == StatementEncoding::Auto ? DetectStatementEncoding(bytes) : encoding;
    bool utf8 = decoded.encoding == StatementEncoding::Utf8;
    if (utf8 && bytes.starts_with(kBom)) {
        bytes.remove_prefix(kBom.size());
    }
    std::size_t bad = FirstBadLine(bytes, utf8);
    if (bad != 0) {
        std::size_t mixed = MixedLine(bytes);
        decoded.error =
            mixed != 0
                ? "UTF-8とシフトJISが混在しています（"_j + std::to_string(mixed) + "行目）。"_j
                : (utf8 ? "UTF-8"_j : "シフトJIS"_j) + "として読めない文字があります（"_j +
                      std::to_string(bad) + "行目）。"_j;
        return decoded;
    }
    if (utf8) {
        decoded.text = Utf8ToCp932(bytes);
    }
    return decoded;
}

std::string_view StatementEncodingName(StatementEncoding encoding) {
    switch (encoding) {
        case StatementEncoding::Utf8:
            return "utf-8";
        case StatementEncoding::Cp932:
            return "cp932";
        default:
            return "auto";
    }
}

StatementEncoding StatementEncodingOfName(std::string_view name) {
    if (name == "utf-8") {
        return StatementEncoding::Utf8;
    }
    return name == "cp932" ? StatementEncoding::Cp932 : StatementEncoding::Auto;
}

}  // namespace ledgora

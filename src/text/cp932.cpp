// Conversion between code page 932 and UTF-8 through glibc's iconv.
#include "text/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>

namespace ledgora {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (Valid()) {
            iconv_close(handle_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as possible; returns the bytes of input left unconverted.
    std::size_t Convert(std::string_view in, std::string& out) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[256];
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            std::size_t rc = iconv(handle_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                break;
            }
        }
        return srcLeft;
    }

private:
    iconv_t handle_;
};

Converter& Decoder() {
    static Converter converter("UTF-8", "CP932");
    return converter;
}

Converter& Encoder() {
    static Converter converter("CP932", "UTF-8");
    return converter;
}

std::mutex& ConversionMutex() {
    static std::mutex mutex;
    return mutex;
}

// Length in bytes of the UTF-8 character that starts with this byte (1 for a stray byte).
std::size_t Utf8Length(unsigned char byte) {
    if (byte >= 0xF0 && byte < 0xF8) {
        return 4;
    }
    if (byte >= 0xE0) {
        return byte < 0xF0 ? 3 : 1;
    }
    return byte >= 0xC0 ? 2 : 1;
}

// A character the code page lacks makes iconv convert again all the input it had taken in
// ahead, so text is encoded in short pieces that end where a character ends: the cost of
// each such character stays small however long the text.
constexpr std::size_t kEncodePiece = 64;

std::size_t EncodePieceEnd(std::string_view utf8) {
    if (utf8.size() <= kEncodePiece) {
        return utf8.size();
    }
    std::size_t end = kEncodePiece;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
        --end;
    }
    return end == 0 ? kEncodePiece : end;
}

}  // namespace

std::string ToUtf8(std::string_view cp932) {
    std::lock_guard lock(ConversionMutex());
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    while (!cp932.empty()) {
        std::size_t left = Decoder().Convert(cp932, out);
        if (left == 0) {
            break;
        }
        cp932.remove_prefix(cp932.size() - left);
        std::size_t skip =
            IsLeadByte(static_cast<unsigned char>(cp932[0])) && cp932.size() > 1 ? 2 : 1;
        out += kReplacement;
        cp932.remove_prefix(skip);
    }
    return out;
}

std::string FromUtf8(std::string_view utf8) {
    std::lock_guard lock(ConversionMutex());
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        std::string_view piece = utf8.substr(0, EncodePieceEnd(utf8));
        std::size_t left = Encoder().Convert(piece, out);
        utf8.remove_prefix(piece.size() - left);
        if (left == 0) {
            continue;
        }
        std::size_t skip = std::min(Utf8Length(static_cast<unsigned char>(utf8[0])), utf8.size());
        out += '?';
        utf8.remove_prefix(skip);
    }
    return out;
}

const std::string& CachedCp932(const char* utf8, std::size_t length) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<std::string>, std::less<>> cache;
    std::lock_guard lock(mutex);
    std::string_view key(utf8, length);
    auto found = cache.find(key);
    if (found == cache.end()) {
        auto converted = std::make_unique<std::string>(FromUtf8(key));
        found = cache.emplace(std::string(key), std::move(converted)).first;
    }
    return *found->second;
}

}  // namespace ledgora

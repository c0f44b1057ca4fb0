// An incremental update of a PDF file: one new information dictionary and its trailer.
#include "print/pdf_info.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace ledgora {
namespace {

// The trailer and the startxref line fit in the last few hundred bytes of any writer's file.
constexpr std::streamoff kTailBytes = 4096;

// What the update needs from the file's last trailer: size becomes the number of the new object,
// root is repeated as the catalog, and startxref becomes the link to the previous table.
struct Trailer {
    long size = 0;
    long root = 0;
    long startxref = 0;
};

std::vector<std::uint32_t> CodePointsOf(const std::string& utf8) {
    std::vector<std::uint32_t> points;
    for (std::size_t index = 0; index < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[index]);
        // The lead byte gives the sequence length. E3 81 82 starts with 3, then becomes 0xC1 and
        // finally 0x3042.
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        std::uint32_t point = length == 1   ? byte
                              : length == 2 ? byte & 0x1F
                              : length == 3 ? byte & 0x0F
                                            : byte & 0x07;
        // A sequence cut off by the end of the text stops here; the step below then moves past the
        // end and finishes the outer loop.
        for (int more = 1; more < length && index + more < utf8.size(); ++more) {
            point = (point << 6) | (static_cast<unsigned char>(utf8[index + more]) & 0x3F);
        }
        points.push_back(point);
        index += static_cast<std::size_t>(length);
    }
    return points;
}

void AppendUnit(std::string& hex, std::uint32_t unit) {
    // Four digits and the terminator; the mask keeps the value within four digits.
    char text[5];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(unit & 0xFFFF));
    hex += text;
}

// The number after a key of the trailer dictionary, or nothing.
std::optional<long> NumberAfter(const std::string& text, const std::string& key) {
    // The last occurrence counts. From "/Root 5 0 R" only the 5 is read.
    std::size_t at = text.rfind(key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream in(text.substr(at + key.size()));
    long value = 0;
    if (!(in >> value) || value <= 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<Trailer> ReadTrailer(const std::string& path, long& fileSize) {
    // Opening at the end makes tellg give the file size, which UpdateOf needs for its offsets.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    fileSize = static_cast<long>(in.tellg());
    std::streamoff start = fileSize > kTailBytes ? fileSize - kTailBytes : 0;
    in.seekg(start);
    std::string tail((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last trailer is the newest when the file already carries updates. A file without this
    // keyword in its tail is refused.
    std::size_t trailer = tail.rfind("trailer");
    if (trailer == std::string::npos) {
        return std::nullopt;
    }
    std::string dictionary = tail.substr(trailer);
    std::optional<long> size = NumberAfter(dictionary, "/Size");
    std::optional<long> root = NumberAfter(dictionary, "/Root");
    std::optional<long> startxref = NumberAfter(dictionary, "startxref");
    if (!size || !root || !startxref) {
        return std::nullopt;
    }
    return Trailer{*size, *root, *startxref};
}

std::string CreationDate() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "D:%Y%m%d%H%M%SZ", &utc);
    return text;
}

std::string UpdateOf(const PdfInfo& info, const Trailer& trailer, long fileSize) {
    std::ostringstream out;
    long object = trailer.size;
    // The body starts with a line break, so in a file of 1000 bytes the object begins at 1001.
    // Offsets count from the start of the whole file.
    long objectOffset = fileSize + 1;
    std::ostringstream body;
    body << '\n'
         << object << " 0 obj\n<<\n/Title " << PdfTextString(info.title) << "\n/Creator "
         << PdfTextString(info.creator) << "\n/Subject " << PdfTextString(info.subject)
         << "\n/CreationDate (" << CreationDate() << ")\n>>\nendobj\n";
    std::string objectText = body.str();
    long xref = fileSize + static_cast<long>(objectText.size());
    char entry[32];
    // A cross-reference entry must be exactly 20 bytes, which is why a blank stands before the
    // line break.
    std::snprintf(entry, sizeof entry, "%010ld 00000 n \n", objectOffset);
    // The new table lists just this object; /Prev leads readers to the old table for all the
    // others, and /Size grows by one to cover it.
    out << objectText << "xref\n"
        << object << " 1\n"
        << entry << "trailer\n<<\n/Size " << object + 1 << "\n/Info " << object << " 0 R\n/Root "
        << trailer.root << " 0 R\n/Prev " << trailer.startxref << "\n>>\nstartxref\n"
        << xref << "\n%%EOF\n";
    return out.str();
}

}  // namespace

std::string PdfTextString(const std::string& utf8) {
    std::string hex = "<FEFF";
    for (std::uint32_t point : CodePointsOf(utf8)) {
        // Points above 0xFFFF become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving D83D
        // and DE00. Values beyond 0x10FFFF turn into FFFD.
        if (point >= 0x10000 && point <= 0x10FFFF) {
            point -= 0x10000;
            AppendUnit(hex, 0xD800 + (point >> 10));
            AppendUnit(hex, 0xDC00 + (point & 0x3FF));
        } else {
            AppendUnit(hex, point > 0xFFFF ? 0xFFFD : point);
        }
    }
    return hex + ">";
}

bool AppendPdfInfo(const std::string& path, const PdfInfo& info) {
    long fileSize = 0;
    // The trailer is read before the file is opened for writing, so a refused file stays
    // untouched.
    std::optional<Trailer> trailer = ReadTrailer(path, fileSize);
    if (!trailer) {
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << UpdateOf(info, *trailer, fileSize);
    // Flushing first lets a failed write show in the stream state returned below.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace ledgora

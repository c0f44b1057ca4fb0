// Fuzz target: any bytes given to the data file reader either load or raise a format error, and
// a book that loaded numbers its aggregation order without a fatal diagnostic.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "archive/archive_error.h"
#include "archive/archive_reader.h"
#include "archive/archive_writer.h"
#include "store/book.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ledgora::ArchiveReader reader(bytes);
    ledgora::Book book;
    try {
        book.Load(reader);
    } catch (const ledgora::FormatError&) {
        return 0;
    }
    // The first screen update rebuilds the aggregation order; its diagnostics end the process.
    book.SetSyukeiSequence();
    // A book that loaded must write itself out again.
    std::string written;
    ledgora::ArchiveWriter writer(written);
    book.Serialize(writer);
    return 0;
}

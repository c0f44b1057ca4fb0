// Fuzz target: any bytes read as a journal from another program or as the program's own text
// export, mapped onto the sample's dictionary.
#include <cstddef>
#include <cstdint>

#include "import_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the encoding; the rest is the file.
    ledgora::StatementFormat format;
    format.journal = true;
    format.encoding = static_cast<ledgora::StatementEncoding>(data[0] % 3);
    format.defaultYear = 2026;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    ledgora::fuzz::CheckImport(bytes, format);
    return 0;
}

// Fuzz target: any bytes read as a bank or card statement for 普通預金 or 未払金 of the sample.
#include <cstddef>
#include <cstdint>

#include "import_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the encoding, the row order and the account; the rest is the file.
    ledgora::StatementFormat format;
    format.encoding = static_cast<ledgora::StatementEncoding>(data[0] % 3);
    format.order = static_cast<ledgora::RowOrder>((data[0] >> 2) % 3);
    format.account = ledgora::FromUtf8((data[0] & 0x10) != 0 ? "未払金" : "普通預金");
    format.defaultYear = 2026;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    ledgora::fuzz::CheckImport(bytes, format);
    return 0;
}

// Fuzz target: any template text decodes without reading outside it, and the fields it gives
// make a text that decodes to the same fields.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dic/siwake_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the input's length, so a read past the end is caught.
    std::string text(reinterpret_cast<const char*>(data), size);
    ledgora::SiwakeFields fields = ledgora::DecodeSiwakeText(text);
    bool plain = fields.name.find(',') == std::string::npos &&
                 fields.renso.find(',') == std::string::npos &&
                 fields.setumei.find(',') == std::string::npos &&
                 fields.TekiyoKinyuFlags == ledgora::kKinyuNone;
    bool wholeYen = std::fabs(fields.amount) < 1e15 && std::trunc(fields.amount) == fields.amount;
    if (plain && wholeYen) {
        ledgora::SiwakeFields again = ledgora::DecodeSiwakeText(ledgora::MakeSiwakeText(fields));
        if (!(again == fields)) {
            std::abort();
        }
    }
    return 0;
}

// Local times as the lock and recovery messages show them.
#include "store/note_fields.h"

#include <ctime>

namespace ledgora {

std::string LocalTimeText(std::int64_t seconds) {
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (::localtime_r(&time, &local) == nullptr) {
        return std::to_string(seconds);
    }
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local);
    return text;
}

}  // namespace ledgora

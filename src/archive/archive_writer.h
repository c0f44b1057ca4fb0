// Writing the little-endian archive stream of the data file into a byte buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ledgora {

class ArchiveWriter {
public:
    explicit ArchiveWriter(std::string& out) : out_(out) {}

    void WriteBytes(const void* data, std::size_t count);
    void WriteU8(std::uint8_t value) { WriteBytes(&value, sizeof value); }
    void WriteU16(std::uint16_t value) { WriteBytes(&value, sizeof value); }
    void WriteI16(std::int16_t value) { WriteBytes(&value, sizeof value); }
    void WriteU32(std::uint32_t value) { WriteBytes(&value, sizeof value); }

    void WriteCount(std::uint32_t count);
    void WriteText(std::string_view text);
    void WriteWordArray(const std::vector<std::uint16_t>& values);
    void WriteDwordArray(const std::vector<std::uint32_t>& values);

private:
    std::string& out_;
};

}  // namespace ledgora

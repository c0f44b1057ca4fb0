// Writes the bytes of a text export to the file the user chose.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace ledgora {

class Prompter;
class TextWriter;

// Opening and writing are two steps, so the folder question comes between them.
class ExportFileWriter {
public:
    // Blocks handed to the file: large, as each write into a new file has its own cost in the
    // system beside the bytes it copies.
    static constexpr std::size_t kFileBlockSize = 1024 * 1024;

    ExportFileWriter() = default;
    ~ExportFileWriter();
    ExportFileWriter(const ExportFileWriter&) = delete;
    ExportFileWriter& operator=(const ExportFileWriter&) = delete;

    // Creates or truncates the file (path in the file system's encoding); on failure shows
    // "File Open Error" and returns false.
    bool Open(const std::string& path, Prompter& prompter);
    // Writes all bytes and closes the file; on failure shows the file error message.
    bool Write(const std::string& bytes, Prompter& prompter);
    // Writes what make puts into the writer, block by block as it is made, and closes the
    // file; on failure shows the file error message once.
    bool Write(const std::function<void(TextWriter&)>& make, Prompter& prompter);

private:
    bool WriteBlock(std::string_view bytes);
    void Reserve(std::size_t end);
    bool Close(Prompter& prompter);

    int fd_ = -1;
    int error_ = 0;
    std::string path_;
    bool reserving_ = false;    // a regular file whose blocks are set aside ahead of the bytes
    std::size_t reserved_ = 0;  // the bytes set aside so far, from the start of the file
    std::size_t written_ = 0;
    bool trimAtClose_ = false;  // blocks may stand past the end, to be given back
};

}  // namespace ledgora

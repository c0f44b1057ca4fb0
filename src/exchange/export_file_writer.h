// Writes the bytes of a text export to the file the user chose.
#pragma once

#include <string>

namespace ledgora {

class Prompter;

// Opening and writing are two steps, so the folder question comes between them.
class ExportFileWriter {
public:
    ExportFileWriter() = default;
    ~ExportFileWriter();
    ExportFileWriter(const ExportFileWriter&) = delete;
    ExportFileWriter& operator=(const ExportFileWriter&) = delete;

    // Creates or truncates the file (path in the file system's encoding); on failure shows
    // "File Open Error" and returns false.
    bool Open(const std::string& path, Prompter& prompter);
    // Writes all bytes and closes the file; on failure shows the file error message.
    bool Write(const std::string& bytes, Prompter& prompter);

private:
    bool Fail(int error, Prompter& prompter);

    int fd_ = -1;
    std::string path_;
};

}  // namespace ledgora

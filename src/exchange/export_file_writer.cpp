// Plain file writing of an export: create or truncate, write every byte, close.
#include "exchange/export_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/prompter.h"
#include "store/file_failure.h"
#include "text/cp932.h"
#include "text/text_writer.h"

namespace ledgora {

ExportFileWriter::~ExportFileWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool ExportFileWriter::Open(const std::string& path, Prompter& prompter) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        prompter.Notice("File Open Error");
        return false;
    }
    path_ = path;
    error_ = 0;
    return true;
}

bool ExportFileWriter::Write(const std::string& bytes, Prompter& prompter) {
    WriteBlock(bytes);
    return Close(prompter);
}

bool ExportFileWriter::Write(const std::function<void(TextWriter&)>& make, Prompter& prompter) {
    TextWriter writer([this](std::string_view block) { return WriteBlock(block); }, kFileBlockSize);
    make(writer);
    writer.Finish();
    return Close(prompter);
}

bool ExportFileWriter::WriteBlock(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error_ = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Closes the file and reports the first failure of the writing or of the close.
bool ExportFileWriter::Close(Prompter& prompter) {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && error_ == 0) {
        error_ = errno;
    }
    if (error_ == 0) {
        return true;
    }
    prompter.Notice(FileFailureMessage(FileFailureFromErrno(error_), FromUtf8(path_)));
    return false;
}

}  // namespace ledgora

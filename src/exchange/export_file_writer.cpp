// Plain file writing of an export: create or truncate, write every byte, close.
#include "exchange/export_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/prompter.h"
#include "store/file_failure.h"
#include "text/cp932.h"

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
    return true;
}

bool ExportFileWriter::Write(const std::string& bytes, Prompter& prompter) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return Fail(n < 0 ? errno : ENOSPC, prompter);
        }
        done += static_cast<std::size_t>(n);
    }
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        return Fail(errno, prompter);
    }
    return true;
}

bool ExportFileWriter::Fail(int error, Prompter& prompter) {
    prompter.Notice(FileFailureMessage(FileFailureFromErrno(error), FromUtf8(path_)));
    return false;
}

}  // namespace ledgora

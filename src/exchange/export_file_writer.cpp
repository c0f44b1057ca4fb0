// Plain file writing of an export: create or truncate, write every byte, close.
#include "exchange/export_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/prompter.h"
#include "store/file_failure.h"
#include "text/cp932.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

// The most bytes set aside at once past those written: a file of any size needs a handful of
// steps, and the blocks not used are given back when the file is closed.
constexpr std::size_t kReserveStep = 8 * 1024 * 1024;

}  // namespace

// Puts an export into a file through a POSIX descriptor: Open creates or empties the file, then a
// single Write sends the bytes and closes it. Both forms of Write pass through WriteBlock, which
// keeps the cause of a failed write in error_, and Close turns that into one notice. A descriptor
// that was opened but never written is closed by the destructor, without any notice.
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
    struct stat info {};
    reserving_ = ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
    reserved_ = 0;
    written_ = 0;
    trimAtClose_ = false;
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
    Reserve(written_ + bytes.size());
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
        written_ += static_cast<std::size_t>(n);
    }
    return true;
}

// Sets aside the file's blocks up to end and a step beyond (no more than was written so far),
// without changing its size: a file system that otherwise books each page as it is written
// does it once per step, which makes the writing markedly cheaper. Where that is not offered
// (some file systems), the bytes are written as before.
void ExportFileWriter::Reserve(std::size_t end) {
    if (!reserving_ || end <= reserved_) {
        return;
    }
    std::size_t length = std::max(end - reserved_, std::min(kReserveStep, written_));
    // Even a refused step may have set some blocks aside.
    trimAtClose_ = true;
    if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(reserved_),
                    static_cast<off_t>(length)) != 0) {
        reserving_ = false;
        return;
    }
    reserved_ += length;
}

// Closes the file and reports the first failure of the writing or of the close.
bool ExportFileWriter::Close(Prompter& prompter) {
    int fd = fd_;
    fd_ = -1;
    // The blocks set aside past the end go back; the file's bytes and size are whole already,
    // so a failure here changes nothing the user sees.
    if (trimAtClose_) {
        int trimmed = ::ftruncate(fd, static_cast<off_t>(written_));
        static_cast<void>(trimmed);
    }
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

// Starting the PDF writer program: found by this program's own location, never by PATH.
#include "cli/pdf_helper.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace ledgora {
namespace {

namespace fs = std::filesystem;

constexpr char kPdfWriterName[] = "ledgora-pdf";

// Beside this program in the build tree; in the library folder once installed.
std::vector<fs::path> PdfWriterPlaces() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    fs::path folder = self.parent_path();
    return {folder / kPdfWriterName, folder / LEDGORA_PDF_WRITER_FROM_BIN / kPdfWriterName};
}

}  // namespace

bool NeedsPdfWriter(const std::vector<std::string>& args) {
    if (args.empty() || (args[0] != "print" && args[0] != "tax")) {
        return false;
    }
    for (const std::string& arg : args) {
        if (arg == "--pdf" || arg.starts_with("--pdf=")) {
            return true;
        }
    }
    return false;
}

int RunPdfWriterProgram(char** argv, std::ostream& err) {
    int cause = ENOENT;
    for (const fs::path& place : PdfWriterPlaces()) {
        ::execv(place.c_str(), argv);
        cause = errno;
    }
    err << "print: the PDF writer " << kPdfWriterName
        << " cannot be started: " << std::strerror(cause) << '\n';
    return 1;
}

}  // namespace ledgora

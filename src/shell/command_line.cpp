// Reading the file argument of the command line.
#include "shell/command_line.h"

namespace ledgora {

std::optional<std::string> CommandLineFile(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    std::string path = arguments.front();
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        path = path.substr(1, path.size() - 2);
    }
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace ledgora

// The help page that F1 opens: every help topic on one HTML page.
#pragma once

#include <string>

namespace ledgora {

// The whole page in UTF-8: the overview, the topics of each help pop-up and the first-read topic.
std::string HelpPageHtml();

// The file name under which the program ships the page.
inline constexpr const char* kHelpPageFile = "ledgora-help.html";

}  // namespace ledgora

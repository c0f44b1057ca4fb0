// Fatal diagnostics of the program shown in a message box before the process ends.
#pragma once

namespace ledgora {

void InstallFatalBox();

}  // namespace ledgora

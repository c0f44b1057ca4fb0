// Japanese for Qt's own dialogs and buttons.
#pragma once

class QCoreApplication;

namespace ledgora {

// Loads Qt's Japanese translation and makes Japanese the default locale.
void InstallJapanese(QCoreApplication& application);

}  // namespace ledgora

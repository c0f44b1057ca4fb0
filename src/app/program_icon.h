// The program icon: a green ledger with ruled lines, drawn at the sizes the window system asks.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ledgora {

QPixmap ProgramIconPixmap(int size);
QIcon ProgramIcon();

}  // namespace ledgora

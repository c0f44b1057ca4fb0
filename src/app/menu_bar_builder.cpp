// Menus, shared command actions and the recent-file items of the menu bar.
#include "app/menu_bar_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/qt_text.h"

namespace ledgora {
namespace {

// Rebuilds the menu bar from a table of entries, reusing the caller's shared actions for commands
// and making new items only for recent files. BuildMenuBar drops the old menus and calls FillMenu
// for each popup, which hands the recent-file entry on to AddRecentFiles. The source need only
// live for the call, because each recent item keeps its own copy of the callback and its index.
void AddRecentFiles(QMenu& menu, const MenuBarSource& source) {
    for (std::size_t i = 0; i < source.recentPaths.size(); ++i) {
        QString text =
            QString::fromStdString(RecentFileMenuText(static_cast<int>(i), source.recentPaths[i]));
        QAction* item = menu.addAction(text);
        QObject::connect(item, &QAction::triggered, &menu,
                         [open = source.openRecent, i] { open(i); });
    }
}

void FillMenu(QMenu& menu, const MenuEntry& popup, const MenuBarSource& source) {
    for (const MenuEntry& entry : popup.children) {
        switch (entry.kind) {
            case MenuEntry::Kind::Separator:
                menu.addSeparator();
                break;
            case MenuEntry::Kind::RecentFiles:
                AddRecentFiles(menu, source);
                break;
            case MenuEntry::Kind::Popup:
                break;
            case MenuEntry::Kind::Command: {
                // The action must exist for each command in the table, as it is used without a
                // null test. Text and checkability are set again at each build, since the action
                // is shared between tables.
                QAction* action = source.action(entry.command);
                action->setText(ToQString(entry.text));
                action->setCheckable(entry.checkable);
                menu.addAction(action);
                break;
            }
        }
    }
}

}  // namespace

void BuildMenuBar(QMenuBar& bar, const MenuBarSource& source) {
    for (QAction* old : bar.actions()) {
        if (QMenu* menu = old->menu()) {
            // Deletion waits for the event loop because a rebuild can start from an item of this
            // very menu, such as a recent file being opened. The menus must be fetched before
            // clear() empties the bar.
            menu->deleteLater();
        }
    }
    bar.clear();
    for (const MenuEntry& popup : *source.menus) {
        QMenu* menu = bar.addMenu(ToQString(popup.text));
        FillMenu(*menu, popup, source);
    }
}

}  // namespace ledgora

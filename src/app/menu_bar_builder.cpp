// Menus, shared command actions and the recent-file items of the menu bar.
#include "app/menu_bar_builder.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "app/qt_text.h"

namespace ledgora {
namespace {

void AddRecentFiles(QMenu& menu, const MenuBarSource& source) {
    for (std::size_t i = 0; i < source.recentPaths.size(); ++i) {
        QString text =
            QString::fromStdString(RecentFileMenuText(static_cast<int>(i), source.recentPaths[i]));
        QAction* item = menu.addAction(text);
        QObject::connect(item, &QAction::triggered, &menu,
                         [open = source.openRecent, i] { open(i); });
    }
}

// The list follows the menu's separator and is made afresh each time the menu opens.
void AddWindowList(QMenu& menu, const MenuBarSource& source) {
    auto* list = new QActionGroup(&menu);
    list->setExclusive(true);
    // The callback is copied because source need not outlive the build, while the menu opens
    // later.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, list, windows = source.windows] {
        // actions() returns a copy, so deleting an action, which also takes it out of the group,
        // does not disturb the loop.
        for (QAction* old : list->actions()) {
            menu.removeAction(old);
            delete old;
        }
        std::vector<WindowListItem> items = windows ? windows() : std::vector<WindowListItem>{};
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Only the first nine get a mnemonic: i = 8 gives "&9 ", i = 9 gives "10 ".
            QString number = i < 9 ? QString("&%1 ").arg(i + 1) : QString("%1 ").arg(i + 1);
            QAction* item = menu.addAction(number + items[i].title);
            item->setCheckable(true);
            item->setChecked(items[i].current);
            list->addAction(item);
            QObject::connect(item, &QAction::triggered, &menu, items[i].activate);
        }
    });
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
            case MenuEntry::Kind::WindowList:
                AddWindowList(menu, source);
                break;
            case MenuEntry::Kind::Popup:
                break;
            case MenuEntry::Kind::Command: {
                // The action outlives this menu and may have served another table, so its text and
                // checkability are set anew. It must not be null.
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
        // Deleted later, since a rebuild can start from an item of one of these menus, such as a
        // recent file being opened.
        if (QMenu* menu = old->menu()) {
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

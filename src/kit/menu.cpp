#include "kit/menu.h"

#include "kit/drawing.h"
#include "kit/events.h"
#include "kit/variant.h"

namespace photometer::kit {
namespace {

constexpr int kRowHeight = hght + 2;

Menu* lastOpened = nullptr;  // none while every menu is closed
SavedArea under_menu;

void drawItem(const Menu& menu, int item, int colour, int background) {
    const HiddenPointer hidden;
    const Point at{menu.area.x1 + 2, menu.area.y1 + item * kRowHeight + 2};
    drawText(screen, menu.items[item].text, at, colour, background);
}

void highlight_item(const Menu& menu) {
    drawItem(menu, menu.current, kWhite, kBlue);
}

void fade_away_item(const Menu& menu) {
    drawItem(menu, menu.current, kBlack, kWhite);
}

void close_menu_window() {
    if (lastOpened == nullptr) return;
    under_menu.restore();
    lastOpened = nullptr;
    if (variant.afterMenuClosed != nullptr) variant.afterMenuClosed();
}

void menu_window(Menu& menu) {
    if (&menu == lastOpened) return;
    const HiddenPointer hidden;
    close_menu_window();
    under_menu = SavedArea(menu.area);
    fill(screen, menu.area, kWhite);
    outline(screen, menu.area, kBlack);
    for (int item = 0; item < std::ssize(menu.items); ++item) drawItem(menu, item, kBlack, kTransparent);
    highlight_item(menu);
    lastOpened = &menu;
}

// What an event does to an open menu: the item it highlights, and whether it is a click on the one that
// was highlighted already.
struct Choice {
    int item;
    bool DoubleClick = false;
};

int itemAfterKey(const Menu& menu, KeyCode code) {
    const int count = static_cast<int>(menu.items.size());
    switch (code) {
        case host::kUp: return wrapped(menu.current - 1, count);
        case host::kDown: return wrapped(menu.current + 1, count);
        case host::kPageUp:
        case host::kHome: return 0;
        case host::kPageDown:
        case host::kEnd: return count - 1;
        default: return menu.current;
    }
}

Choice which_item(const Menu& menu, KeyCode code) {
    const bool inLetterRows = host::scanOf(code) >= altKey('q') && host::scanOf(code) <= altKey('m');
    if (inLetterRows) {
        const auto found = std::ranges::find(menu.items, code, &MenuItem::hotKey);
        return {found != menu.items.end() ? static_cast<int>(found - menu.items.begin()) : menu.current};
    }
    if (code != 0 && host::characterOf(code) == 0) return {itemAfterKey(menu, code)};

    // Any other key counts as the last mouse event again.
    const Point at = catch_a_mouse.at;
    const int row = (at.y - menu.area.y1) / kRowHeight;
    if (!menu.area.holds(at) || row >= std::ssize(menu.items)) return {menu.current};
    return {row, row == menu.current && at.y > menu.area.y1 && Double_Click()};
}

void redirectMenu(KeyCode code) {
    const auto menus = variant.ptr_to_menu;
    const int position = static_cast<int>(std::ranges::find(menus, lastOpened) - menus.begin());
    const int step = code == host::kLeft ? -1 : code == host::kRight ? +1 : 0;
    menu_window(*menus[wrapped(position + step, static_cast<int>(menus.size()))]);
}

// True when the dispatcher ran.
bool MainMenuComands(KeyCode code) {
    Menu& menu = *lastOpened;
    const Choice choice = which_item(menu, code);
    if (choice.item != menu.current) {
        fade_away_item(menu);
        menu.current = choice.item;
        highlight_item(menu);
    }
    if (choice.DoubleClick || code == host::kEnter) {
        menu.dispatcher(menu.current);
        return true;
    }
    if (catch_a_mouse.kind == MouseEvent::kRightPress || code == host::kEscape) {
        close_menu_window();
    } else {
        redirectMenu(code);
    }
    return false;
}

bool ScanMenus(KeyCode code) {
    for (Menu* menu : variant.ptr_to_menu) {
        if (menu->active && chooses(code, menu->hotKey, menu->titleArea)) {
            menu_window(*menu);
            return true;
        }
    }
    return false;
}

}  // namespace

bool any_opened_menu() {
    return lastOpened != nullptr;
}

void ScreenMenuText() {
    const HiddenPointer hidden;
    for (const Menu* menu : variant.ptr_to_menu) {
        drawText(screen, menu->title, {menu->titleArea.x1, menu->titleArea.centre().y - hght / 2}, kBlack);
    }
}

bool MainScreenComand(KeyCode code) {
    if (any_opened_menu()) return MainMenuComands(code) || ScanMenus(code);
    return ScanMenus(code) || ScanButtons(code, variant.ptr_to_button) >= 0 ||
           ScanWindows(code, variant.ptr_to_window) >= 0;
}

}  // namespace photometer::kit

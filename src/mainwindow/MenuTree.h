#pragma once

// The main window's menu bar: one fixed tree for every client hospital, and the switches that fit it to the site
// and the settings at start-up (three groups, run in table order; where two rows touch one menu the later wins).

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace mainwindow {

struct MenuNode {
    QString name;    // mnuPatientList; an array element is written "mnuSubAbsconded(0)"
    QString caption; // with its "&" accelerator
    bool hidden = false;   // not visible at design
    bool disabled = false; // not enabled at design
    std::vector<MenuNode> children;
};

// The tree in display order, top-level menus first.
const std::vector<MenuNode>& MainMenuTree();

// Every menu of the tree by its name. A menu with children is a QMenu; Item() gives its menuAction() so that
// visibility, enabled state and caption are set the same way for every menu.
class MenuItems {
public:
    QAction* Item(const QString& name) const; // throws std::out_of_range for an unknown name
    QMenu* SubMenu(const QString& name) const; // nullptr for a menu without children
    bool Has(const QString& name) const { return actions_.contains(name); }
    QStringList Names() const; // in tree order
    // The top-level menus a handler pops up instead of the menu bar (mnuInquiry, mnuReports).
    QMenu* Popup(const QString& name) const { return SubMenu(name); }

private:
    friend void BuildMenuBar(QMenuBar& bar, MenuItems& items, QWidget* owner);
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QStringList order_;
};

// Creates the menus and items of the tree on the bar with the design states; objectName of each action is the
// menu's name. mnuInquiry is created (owned by `owner`) but never added to the bar: the patient list pops it up.
void BuildMenuBar(QMenuBar& bar, MenuItems& items, QWidget* owner);

// What the switches change besides the menus.
struct SwitchTargets {
    std::function<void()> enableCommTimers;           // site YAV: tmrComm and tmrButton on
    std::function<void(const QString&)> setResultCaption; // toolbar button 3 (the switch renames mnuResult)
    std::function<void(bool)> setLBAbnormalTimer;     // on: enable tmrLBAbnormal and poll at once; off: disable
    std::function<void()> showCensusLabels;           // lblCS(0) and lblCS(1) shown
};

// Group A (start-up step 12), group B (step 14) and group C (step 18), reading core::SiteCode, the hospital and
// nursing settings and core::AppParams.
void ApplySwitchesGroupA(MenuItems& items, const SwitchTargets& targets);
void ApplySwitchesGroupB(MenuItems& items, const SwitchTargets& targets);
void ApplySwitchesGroupC(MenuItems& items);

} // namespace mainwindow

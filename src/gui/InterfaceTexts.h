// The interface texts of the windows: which controls carry them, the order in which loading a language and
// "Export" visit them, and how a language reaches them.
#pragma once

#include <QList>
#include <QPointer>
#include <vector>

#include "app/LanguageFiles.h"
#include "core/MessageList.h"

class QAction;
class QGroupBox;
class QRadioButton;
class QWidget;

// One control that carries texts: a widget, a menu's QMenu or a menu item's QAction.
class TextControl {
public:
    TextControl(QObject* object, QString window, ko::ControlKind kind)
        : object_(object), window_(std::move(window)), kind_(kind) {}

    QObject* object() const { return object_; }
    // Its texts as they are now; throws ko::Error when the control no longer exists.
    ko::ControlTexts read() const;
    // Caption, hint and character set as the control's kind takes them.
    void apply(const ko::TextAssignment& texts) const;

private:
    QPointer<QObject> object_;
    QString window_;
    ko::ControlKind kind_;
};

// Every control of the windows that carries texts, in the visiting order: window by window, the window
// itself, then depth-first every control on it in the order of its design (children in creation order, the
// pages of a tab widget in tab order, menus in the order of their items). Controls without a name (the
// toolkit's own parts) and the items of a radio group are not visited.
std::vector<TextControl> textControls(const QList<QWidget*>& windows);
// Fixes the visiting order of the windows as they are now; called once they are built, before anything can
// raise or lower a control.
void keepDesignOrder(const QList<QWidget*>& windows);

// A language's menu item shows the language's own name after its caption ("Russisch — Русский"), so a user
// who picked a language they cannot read finds the way back; a caption that is already the own name stands
// alone. The own name is no text of the language files: the caption read back (for "Export" and the checks)
// is the caption alone, and a caption applied later gets the own name again.
void showOwnName(QAction* item, const QString& ownName);

// Loading a language (steps 1 to 9): every file is read first, so a file that cannot be read (FileError)
// changes nothing. Nothing happens when the master file does not exist.
void loadLanguage(const QList<QWidget*>& windows, const ko::LanguageFiles& files, ko::MessageList& messages);

// What "Export" writes for the controls. A control that can no longer be read is left out; the others are
// written all the same.
std::vector<ko::MasterEntry> exportEntries(const std::vector<TextControl>& controls);

// The radio buttons of a radio group: those named after it with "Item" and their index, in index order.
// A group box without them is a panel.
QList<QRadioButton*> radioItems(const QGroupBox* group);
// Replaces the items with `items`: their texts go to the items the group has, and each text beyond them gets
// an item of its own, after the others in the group's layout and button group; items beyond the new count are
// hidden. The selected index stays, limited to the new count.
void setRadioItems(QGroupBox* group, const QStringList& items);

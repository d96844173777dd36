// The program's settings: the values it stores, how start-up reads them into the state and shutdown writes
// them.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "app/SettingsStore.h"

namespace ko {

class MainState;

// What reading the settings asks of the window around the state.
struct WindowCallbacks {
    // Apply the language Sprache as its menu item's handler does. Unset: the message list of its code is
    // loaded.
    std::function<void(int sprache)> applyLanguage;
    // The stored height or width was read (the state's windowHeight, windowWidth; 0: not stored): resize the
    // window, which scales its pages. Unset: the state only keeps them.
    std::function<void(int height, int width)> resizeWindow;
    // The stored left and top were read (the state's windowPosition): move the window there when that point
    // lies on a screen. Unset: the state only keeps them.
    std::function<void(QPoint position)> moveWindow;
};

enum class SettingType { Dword, String, Date };
struct SettingName {
    QString name;
    SettingType type;
};
// Every value the program stores, in the order of its tables (the families, then the single values), then
// Server and ScriptServer.
const std::vector<SettingName>& settingNames();

// The address URLEdit gets when the store has none.
inline constexpr const char* kMakerWebAddress = "https://www.brandlof.de/";

// The code of a language ("de", "en", ...), empty outside 0 to 9.
QString languageCode(int sprache);

// The store file of this state: its settingsFile, else the per-user file.
QString settingsFileOf(const MainState& state);

// Start-up steps 4 to 9: opens the store, reads every value into the state in its groups and order with their
// guards, applies the language and the Replay label, then the start-date rule, LaufMax and the proxy port.
// Never fails: a missing, damaged or unreadable store leaves the designed defaults.
void startupSettings(MainState& state, const WindowCallbacks& window = {});
// The same on values already loaded; no values at all is a first start.
void readSettings(MainState& state, const SettingsValues& values, const WindowCallbacks& window = {});

// What shutdown stores: every value from the state, each with its type; height and width, left and top (the
// window's `position`) only when the window is in its normal state (neither maximised nor minimised).
SettingsValues settingsToWrite(const MainState& state, bool windowNormal, int height, int width,
                               QPoint position = {});
// Shutdown: writes them into the store. Never throws; false when the store could not be written. A start-up
// that ended before the settings were read to their end writes nothing: the store keeps what it holds rather
// than the designed defaults.
bool writeSettings(const MainState& state, bool windowNormal, int height, int width, QPoint position = {});

}  // namespace ko

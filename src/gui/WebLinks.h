// The web addresses and files the program opens, and the one way it opens them.
#pragma once

#include <QString>
#include <functional>

class QUrl;

namespace ko {
class Host;
class MainState;
}  // namespace ko

namespace weblinks {

// The product's own page, behind the banners of the tip page.
inline constexpr const char* kProductWebPage = "https://www.kugelorakel.ch/";
// The lottery operator's site, one of the link labels of the internet options.
inline constexpr const char* kOperatorWebPage = "https://www.swisslos.ch/";

// Who asks the desktop to open an address or a file: QDesktopServices::openUrl unless replaced. False when
// nothing could open it (no browser, no viewer, no xdg-open).
using Opener = std::function<bool(const QUrl& url)>;
// Puts `opener` in the desktop's place (an empty one restores the desktop) and returns the one it replaced.
Opener setOpener(Opener opener);

// Opens the address in the default browser. Only web addresses (http, https) are opened: a label's caption
// comes from the language files, and a file or program named there must not be started (false, nothing
// said). When the desktop cannot open it, status panel 1 names it (message 56) and the result is false; the
// caller shows the status.
bool openWebAddress(ko::MainState& state, const QString& address);
// Opens a file the program wrote (a print-out, a report) in the desktop's viewer. When the desktop cannot
// open it, status panel 1 and a message to the user name it (message 56), and the result is false.
bool openFile(ko::MainState& state, ko::Host& host, const QString& path);

// The user guide of the interface language `sprache` among the program's own files: German for German,
// English for every other language.
QString guideFile(int sprache);
// Opens that guide in the desktop's viewer. When it is not among the program's files or the desktop cannot
// open it, status panel 1 and a message to the user name it (message 56), and the result is false.
bool openGuide(ko::MainState& state, ko::Host& host);

}  // namespace weblinks

// Opening web addresses and files through the desktop, and saying so when it cannot.
#include "WebLinks.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <utility>

#include "app/MainState.h"
#include "core/ProgramFolders.h"

namespace weblinks {

namespace {

// The message list's entry for what could not be opened; a path or address follows it.
constexpr int kNotOpened = 56;

Opener& opener() {
    static Opener current;
    return current;
}

bool open(const QUrl& url) { return opener() ? opener()(url) : QDesktopServices::openUrl(url); }

QString notOpened(const ko::MainState& state, const QString& what) {
    return state.messages().text(kNotOpened) + what;
}

// Status panel 1 and a message to the user name the file that could not be opened.
bool fileNotOpened(ko::MainState& state, ko::Host& host, const QString& path) {
    QString text = notOpened(state, QDir::toNativeSeparators(path));
    state.statusBar().setPanel1(text);
    host.showWarning(text);
    return false;
}

}  // namespace

Opener setOpener(Opener replacement) { return std::exchange(opener(), std::move(replacement)); }

bool openWebAddress(ko::MainState& state, const QString& address) {
    QUrl url = QUrl::fromUserInput(address.trimmed());
    if (!url.isValid() || (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https")))
        return false;
    if (open(url)) return true;
    state.statusBar().setPanel1(notOpened(state, url.toDisplayString(QUrl::RemoveUserInfo)));
    return false;
}

bool openFile(ko::MainState& state, ko::Host& host, const QString& path) {
    if (open(QUrl::fromLocalFile(path))) return true;
    return fileNotOpened(state, host, path);
}

QString guideFile(int sprache) {
    return sprache == 0 ? QStringLiteral("guide/guide-de.html") : QStringLiteral("guide/guide-en.html");
}

bool openGuide(ko::MainState& state, ko::Host& host) {
    const QString name = guideFile(state.mainWindow().Sprache());
    const QString found = ko::findProgramFile(state.Home, name);
    if (found.isEmpty()) return fileNotOpened(state, host, name);
    return openFile(state, host, QDir::cleanPath(QFileInfo(found).absoluteFilePath()));
}

}  // namespace weblinks

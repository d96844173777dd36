// Opening web addresses and files through the desktop, and saying so when it cannot.
#include "WebLinks.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <utility>

#include "app/MainState.h"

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
    return state.messages.text(kNotOpened) + what;
}

}  // namespace

Opener setOpener(Opener replacement) { return std::exchange(opener(), std::move(replacement)); }

bool openWebAddress(ko::MainState& state, const QString& address) {
    QUrl url = QUrl::fromUserInput(address.trimmed());
    if (!url.isValid() || (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https")))
        return false;
    if (open(url)) return true;
    state.statusPanel1 = notOpened(state, url.toDisplayString(QUrl::RemoveUserInfo));
    return false;
}

bool openFile(ko::MainState& state, ko::Host& host, const QString& path) {
    if (open(QUrl::fromLocalFile(path))) return true;
    QString text = notOpened(state, QDir::toNativeSeparators(path));
    state.statusPanel1 = text;
    host.showWarning(text);
    return false;
}

}  // namespace weblinks

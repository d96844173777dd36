// Opening web addresses in the default browser.
#include "WebLinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace weblinks {

bool openWebAddress(const QString& address) {
    QUrl url = QUrl::fromUserInput(address.trimmed());
    if (!url.isValid() || (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace weblinks

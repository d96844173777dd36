// A desktop that opens nothing.
#include "support/gui/UrlCatcher.h"

namespace guitest {

NoOpener::NoOpener() {
    previous_ = weblinks::setOpener([this](const QUrl& url) {
        asked << url;
        return false;
    });
}
NoOpener::~NoOpener() { weblinks::setOpener(previous_); }

}  // namespace guitest

// Receives the addresses and files the window asks the desktop to open, instead of a browser or a viewer.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include "WebLinks.h"

namespace guitest {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A desktop that cannot open anything (no browser, no viewer, no xdg-open): each address or file the window
// asks it to open is recorded and fails. The desktop's own opener comes back at the end.
class NoOpener {
public:
    QList<QUrl> asked;
    NoOpener();
    ~NoOpener();
    NoOpener(const NoOpener&) = delete;
    NoOpener& operator=(const NoOpener&) = delete;

private:
    weblinks::Opener previous_;
};

}  // namespace guitest

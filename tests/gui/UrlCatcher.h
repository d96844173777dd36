// Receives the addresses and files the window asks the desktop to open, instead of a browser or a viewer.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace guitest {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace guitest

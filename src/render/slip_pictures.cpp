// Writes the test pictures "Romande.jpg" and "SwissLos.jpg" into a folder; the build runs it for the program.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "SlipRender.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: slip-pictures FOLDER\n");
        return 2;
    }
    QDir folder(app.arguments().at(1));
    for (ko::SlipLayout layout : {ko::SlipLayout::Romande, ko::SlipLayout::SwissLos}) {
        QString path = folder.filePath(ko::slipPictureFile(layout));
        if (!render::drawSlipPicture(layout).save(path, "JPG", 92)) {
            std::fprintf(stderr, "slip-pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

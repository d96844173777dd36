// The message list.
#include "formats/MessageList.h"

#include <QFileInfo>

#include "core/TextCodec.h"

namespace ko {

void MessageList::setLines(QStringList lines) {
    for (QString& line : lines)
        if (line.size() > 4096) line.truncate(4096);
    lines_ = std::move(lines);
}

bool MessageList::loadFile(const QString& path) {
    if (!QFileInfo::exists(path)) return false;
    setLines(readTextLines(path, kMaxTextFileSize));
    return true;
}

}  // namespace ko

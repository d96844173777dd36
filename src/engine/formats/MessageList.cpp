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

QString MessageList::failureText(const Error& error) const {
    QString sentence = text(error.messageNumber());
    if (sentence.isEmpty()) return error.message();
    QString shown = sentence.contains(QLatin1String("%1")) ? sentence : sentence + QStringLiteral("%1");
    // Both values go into one arg call, so a "%2" inside the subject, a file name for instance, is
    // not itself replaced by the detail.
    if (sentence.contains(QLatin1String("%2"))) return shown.arg(error.subject(), error.detail());
    shown = shown.arg(error.subject());
    if (!error.detail().isEmpty()) shown += QStringLiteral(": ") + error.detail();
    return shown;
}

bool MessageList::loadFile(const QString& path) {
    if (!QFileInfo::exists(path)) return false;
    // Reading comes first: if it throws, setLines is not reached and the former list stays in use.
    setLines(readTextLines(path, kMaxTextFileSize));
    return true;
}

}  // namespace ko

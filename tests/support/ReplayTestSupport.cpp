// An input box that answers and the numbered message list of the search and analysis tests.
#include "support/ReplayTestSupport.h"

#include "app/TextCheck.h"

namespace kotest {

ko::InputBox answer(std::optional<QString> text) {
    return [text](const QString&, const QString&, const QString&) { return text; };
}

ko::MessageList replayMessages() {
    QStringList lines;
    for (int n = 0; n < ko::kMessageCount; ++n) lines << QStringLiteral("m%1").arg(n);
    ko::MessageList messages;
    messages.setLines(lines);
    return messages;
}

}  // namespace kotest

// What the tests of the search and the analyses share: an input box that answers, a host that records its
// questions, a message list whose line N reads "mN".
#pragma once

#include <QStringList>
#include <optional>

#include "app/MainState.h"
#include "app/TextCheck.h"
#include "core/Host.h"

namespace kotest {

// An input box answering with `text`; nullopt is a cancelled box.
inline ko::InputBox answer(std::optional<QString> text) {
    return [text](const QString&, const QString&, const QString&) { return text; };
}

// Records each question as "caption|text" and answers no to the chosen one (counting from 1; 0: none).
class AskingHost : public ko::QuietHost {
public:
    QStringList questions;
    int noAt = 0;
    bool askYesNo(const QString& text, const QString& caption) override {
        questions << caption + u'|' + text;
        return questions.size() != noAt;
    }
};

// Line N reads "mN", for every message the program has.
inline ko::MessageList replayMessages() {
    QStringList lines;
    for (int n = 0; n < ko::kMessageCount; ++n) lines << QStringLiteral("m%1").arg(n);
    ko::MessageList messages;
    messages.setLines(lines);
    return messages;
}

}  // namespace kotest

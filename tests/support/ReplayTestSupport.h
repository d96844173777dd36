// What the tests of the search and the analyses share: an input box that answers, a host that records its
// questions, a message list whose line N reads "mN".
#pragma once

#include <QStringList>
#include <optional>

#include "app/MainState.h"
#include "core/Host.h"

namespace kotest {

// An input box answering with `text`; nullopt is a cancelled box.
ko::InputBox answer(std::optional<QString> text);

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
ko::MessageList replayMessages();

}  // namespace kotest

// Value lists: the weights of the number choice, one line per number.
#include "formats/ValueList.h"

#include <QStringList>

#include "core/TextCodec.h"

namespace ko {

void saveValueList(const ValueList& weights, const QString& path) {
    QStringList lines;
    for (int n = 1; n <= 42; ++n) lines << weights[n];
    writeTextLines(path, lines, QStringLiteral("Die Werteliste"));
}

ValueList readValueList(const QString& path) {
    QStringList lines = readFirstTextLines(path, 42, kMaxTextFileSize);
    ValueList weights;
    for (int n = 1; n <= 42 && n <= lines.size(); ++n) weights[n] = lines[n - 1];
    return weights;
}

}  // namespace ko

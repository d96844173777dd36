// window-texts FILE: writes the texts of every window as designed (German), in the order loading visits them,
// as a C++ source for orakel's export-texts and check-texts. The build runs it on the offscreen platform, so
// orakel carries the windows' texts without linking the windows.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "InterfaceTexts.h"
#include "ProgramWindows.h"
#include "TForm1.h"

namespace {

// A C++ string literal of `text`'s UTF-8 bytes: printable ASCII as it stands, every other byte as an octal
// escape, which never runs into the next character.
QByteArray literal(const QString& text) {
    QByteArray out("\"");
    for (char c : text.toUtf8()) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?')
            out += c;
        else
            out += '\\' + QByteArray::number(byte, 8).rightJustified(3, '0');
    }
    return out + '"';
}

QByteArray source(const std::vector<TextControl>& controls) {
    QByteArray out =
        "// Written by the build (window-texts) from the windows as designed; do not edit.\n"
        "#include \"DesignedTexts.h\"\n\n"
        "namespace cli {\n\nnamespace {\n\n"
        "struct Row {\n"
        "    const char* window;\n    const char* name;\n    int kind;\n    int tag;\n    bool visible;\n"
        "    const char* caption;\n    const char* hint;\n    int charset;\n    const char* scope;\n};\n\n"
        "const Row kRows[] = {\n";
    for (const TextControl& control : controls) {
        ko::ControlTexts t = control.read();
        out += "    {" + literal(t.window) + ", " + literal(t.name) + ", " +
               QByteArray::number(static_cast<int>(t.kind)) + ", " + QByteArray::number(t.tag) + ", " +
               (t.visible ? "true" : "false") + ", " + literal(t.caption) + ", " + literal(t.hint) + ", " +
               QByteArray::number(t.charset) + ", " + literal(t.scope) + "},\n";
    }
    out +=
        "};\n\n}  // namespace\n\n"
        "std::vector<ko::ControlTexts> designedWindowTexts() {\n"
        "    std::vector<ko::ControlTexts> texts;\n"
        "    for (const Row& row : kRows)\n"
        "        texts.push_back({QString::fromUtf8(row.window), QString::fromUtf8(row.name),\n"
        "                         static_cast<ko::ControlKind>(row.kind), row.tag, row.visible,\n"
        "                         QString::fromUtf8(row.caption), QString::fromUtf8(row.hint), "
        "row.charset,\n"
        "                         QString::fromUtf8(row.scope)});\n"
        "    return texts;\n}\n\n}  // namespace cli\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: window-texts FILE\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A program folder of its own, so no file or setting of the user's is read.
    QTemporaryDir home;
    auto form1 = std::make_unique<TForm1>(home.path());
    createDialogs(*form1);
    QByteArray text = source(textControls(programWindows(form1.get())));
    QFile file(QString::fromLocal8Bit(argv[1]));
    // An unchanged text leaves the file alone, so orakel is not rebuilt for nothing.
    if (file.open(QIODevice::ReadOnly) && file.readAll() == text) return 0;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() ||
        !file.flush()) {
        std::fprintf(stderr, "window-texts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

// The application object: a failure that escapes an event handler is told, and the program goes on.
#include <QTest>
#include <new>
#include <stdexcept>

#include "Application.h"
#include "core/Errors.h"

namespace {

// Throws what it is given from its event handler.
class Thrower : public QObject {
public:
    std::function<void()> toThrow;
    bool event(QEvent* event) override {
        // Only a User event throws; other events go on to QObject, so Qt can deliver its own to
        // the object without setting off the failure.
        if (event->type() == QEvent::User) toThrow();
        return QObject::event(event);
    }
};

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void anEscapedFailureIsToldAndTheProgramGoesOn() {
        // The cast holds because main() below creates an Application and not a plain QApplication.
        auto* app = static_cast<Application*>(QCoreApplication::instance());
        QStringList told;
        app->report = [&told](const QString& text) { told << text; };
        Thrower thrower;
        const std::pair<std::function<void()>, QString> cases[] = {
            {[] { throw ko::FileError(QStringLiteral("Die Datei fehlt")); },
             QStringLiteral("Die Datei fehlt")},
            {[] { throw std::bad_alloc(); },
             QStringLiteral("Für diese Aktion reicht der Arbeitsspeicher nicht; sie wurde abgebrochen.")},
            {[] { throw std::runtime_error("kaputt"); },
             QStringLiteral("Unerwarteter Fehler, die Aktion wurde abgebrochen: kaputt")},
        };
        for (const auto& [failure, text] : cases) {
            thrower.toThrow = failure;
            QEvent event(QEvent::User);
            // The exception must not leave sendEvent(), and its result must be false: the event
            // counts as not handled.
            QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));
            QCOMPARE(told.last(), text);
        }
        // One report for each of the three failures; last() alone would not notice one that is
        // told twice.
        QCOMPARE(told.size(), 3);
        // The lambda refers to the local list `told`, so it is taken out before the list goes out
        // of scope.
        app->report = nullptr;
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"

// Leaks one block from a handler that Qt's event loop calls, the way a leak of ours would be
// reached. The sanitizer build runs it and expects LeakSanitizer to report the block: proof
// that leak checking is on for the tests and that nothing set for Qt's sake hides our leaks.
#include <QApplication>
#include <QTimer>

namespace {

// Not inlined, so that the block's only pointer dies with this frame.
[[gnu::noinline]] void leakOneBlock()
{
    auto *block = new int[16];
    block[0] = 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTimer::singleShot(0, &application, [] {
        leakOneBlock();
        QApplication::quit();
    });
    return QApplication::exec();
}

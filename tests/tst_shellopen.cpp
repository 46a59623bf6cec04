/*
 * Checks which texts shellOpen passes on to the desktop, and in what form. Each data row pairs a
 * text with the address that should arrive, or with an empty QUrl for a refusal. For the length of
 * one call the test registers itself as handler for the schemes concerned, then compares the
 * recorded addresses and the returned bool with the row.
 */
#include "platform/widgets/system/ShellOpen.h"

#include <QDesktopServices>
#include <QSet>
#include <QTest>
#include <QUrl>

// Stands in for the desktop: every address handed to it is recorded instead of opened.
class TestShellOpen : public QObject {
    Q_OBJECT

public:
    // QDesktopServices finds this by the name "desktopOpen" at run time, so it must stay
    // invokable, keep its QUrl parameter and be renamed together with that string.
    Q_INVOKABLE void desktopOpen(const QUrl &url) { m_opened.append(url); }

private slots:
    void opensOnlyWebAndMailAddresses_data();
    void opensOnlyWebAndMailAddresses();

private:
    QList<QUrl> m_opened;
};

void TestShellOpen::opensOnlyWebAndMailAddresses_data()
{
    QTest::addColumn<QString>("text");
    // Empty when the text must never reach the desktop.
    QTest::addColumn<QUrl>("opened");

    const auto as = [](const char *url) { return QUrl(QString::fromLatin1(url)); };
    QTest::newRow("https address")
        << "https://www.example.org/a?b=1#c" << as("https://www.example.org/a?b=1#c");
    QTest::newRow("http address") << "http://example.org" << as("http://example.org");
    // QUrl lower-cases a scheme as it parses, so the expected address is in small letters.
    QTest::newRow("scheme in capitals") << "HTTPS://example.org" << as("https://example.org");
    QTest::newRow("mailto address")
        << "mailto:someone@example.org" << as("mailto:someone@example.org");
    QTest::newRow("bare host") << "www.example.org" << as("https://www.example.org");
    QTest::newRow("bare host and path")
        << "example.org/quorvane/" << as("https://example.org/quorvane/");

    QTest::newRow("file address") << "file:///etc/passwd" << QUrl();
    QTest::newRow("file scheme, relative") << "file:readme.txt" << QUrl();
    QTest::newRow("javascript") << "javascript:alert(1)" << QUrl();
    QTest::newRow("ftp") << "ftp://example.org/file" << QUrl();
    QTest::newRow("data") << "data:text/html,<b>x</b>" << QUrl();
    QTest::newRow("drive path") << "C:\\Windows\\notepad.exe" << QUrl();
    QTest::newRow("relative path") << "docs/readme.txt" << QUrl();
    QTest::newRow("dot relative path") << "./readme.txt" << QUrl();
    QTest::newRow("parent relative path") << "../example.org" << QUrl();
    QTest::newRow("absolute path") << "/etc/passwd" << QUrl();
    QTest::newRow("home path") << "~/notes.txt" << QUrl();
    QTest::newRow("network share") << "\\\\server\\share" << QUrl();
    QTest::newRow("single word") << "quorvane" << QUrl();
    QTest::newRow("empty") << "" << QUrl();
    QTest::newRow("blank") << " " << QUrl();
    QTest::newRow("http without host") << "http://" << QUrl();
    QTest::newRow("mailto without address") << "mailto:" << QUrl();
}

void TestShellOpen::opensOnlyWebAndMailAddresses()
{
    QFETCH(QString, text);
    QFETCH(QUrl, opened);

    // Every scheme the text could reach the desktop under, so that nothing slips past.
    QSet<QString> schemes{QString(),
                          QStringLiteral("http"),
                          QStringLiteral("https"),
                          QStringLiteral("mailto"),
                          QStringLiteral("file"),
                          QUrl(text).scheme()};
    for (const QString &scheme : schemes) {
        QDesktopServices::setUrlHandler(scheme, this, "desktopOpen");
    }
    // One object serves all rows, so addresses from the row before would still be here.
    m_opened.clear();

    const bool result = shellOpen(text);

    // Handlers go before the checks, because a failing check returns at once and would leave them
    // registered for later rows.
    for (const QString &scheme : schemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    if (opened.isEmpty()) {
        QVERIFY(!result);
        QCOMPARE(m_opened, QList<QUrl>());
    } else {
        QVERIFY(result);
        // Comparing whole lists also fails when the address is opened twice.
        QCOMPARE(m_opened, QList<QUrl>{opened});
    }
}

QTEST_GUILESS_MAIN(TestShellOpen)
#include "tst_shellopen.moc"

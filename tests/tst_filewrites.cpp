// The chart's files as they meet the disk: the real binary with each of its write-side calls
// failed in turn, on a real full filesystem, from the window's Save Chart As, and into targets
// that are not regular files. What is left on disk is read back, byte for byte.
#include "tests/support/ExternalTools.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestSupport.h"
#include "ui/ChartActions.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// As its first argument, this makes the test binary act as the application's window and save one
// chart, instead of running the tests. fullFilesystem starts it that way from its shell script,
// because its small filesystem can be seen only by processes inside that mount namespace.
constexpr char SaveChartAsMode[] = "--save-chart-as";

using test::ProgramRun;
using test::runProgram;

ProgramRun render(const QStringList &arguments,
                  const QProcessEnvironment &environment = test::withoutDisplay(),
                  const QString &outputFile = {})
{
    return runProgram(QStringLiteral(QUORVANE_PROGRAM), arguments, environment, {}, outputFile);
}

// A file that cannot be opened reads as empty, so an empty result does not tell a missing file
// from an empty one. Callers compare with contents known not to be empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. A short write counts as failure, as the number of bytes taken must
// equal the number given.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The C library's words, as the program gives them in the same locale.
QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Every name in the folder, hidden ones too, as the bytes on disk.
QList<QByteArray> namesIn(const QString &folder)
{
    // Goes through std::filesystem, whose native names are plain bytes on this platform, so a name
    // that is not valid UTF-8 survives. The iterator leaves out "." and "..", and gives names in
    // no set order, hence the sort before callers compare lists.
    QList<QByteArray> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder.toStdString())) {
        names << QByteArray::fromStdString(entry.path().filename().native());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct stat statOf(const QByteArray &path)
{
    // lstat does not follow a symbolic link, so a link is reported as a link. When the call fails
    // the mode is 0, which matches no S_IS... test; a missing file therefore fails the caller's
    // type check.
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        info.st_mode = 0;
    }
    return info;
}

// Saves the main window's chart as argv[2] through Save Chart As in the chart's menu and its
// file dialog, and prints what the window said back.
int saveChartAs(int argc, char **argv)
{
    // Returns 2 when the window, the menu entry or the file dialog does not appear, and 0 once a
    // name has been given, even if the save then fails. The outcome of the save is in the printed
    // text, not in the exit code.
    QApplication application(argc, argv);
    installUiFont();
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 2;
    }
    auto *menu = form.Image1->findChild<QMenu *>();
    QAction *save = nullptr;
    for (QAction *action : menu->actions()) {
        // The mnemonic's ampersand is removed before comparing, and matching the start alone
        // allows for an ellipsis after the words.
        if (action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Save Chart As"))) {
            save = action;
        }
    }
    if (save == nullptr) {
        return 2;
    }
    // Answers each dialog as it shows: the name in the file dialog, Yes to replacing the file
    // there, and the window's message read back.
    QString said = QStringLiteral("nothing");
    // The timer can fire again while the file dialog is still open, so the flag keeps it from
    // being answered twice. It also tells at the end whether the dialog was seen.
    bool named = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The dialogs run their own event loops inside trigger(), so they can be answered only
        // from a timer, which those loops serve too.
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog != nullptr && !named) {
            named = true;
            // This is the object name of the name field in Qt's own file dialog; a native dialog
            // would have no such child. The cast below is needed because accept() is protected in
            // QFileDialog but public in QDialog.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromLocal8Bit(argv[2]));
            // Later: accepting asks whether to replace the file, in a loop of its own, and this
            // timer does not fire again until its slot returns.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog *>(dialog)->accept(); });
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // A box with a Yes button is the question about replacing the file. One without is the
            // window's message, whose text is copied before the box is dismissed.
            if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
                QTimer::singleShot(0, yes, &QAbstractButton::click);
            } else {
                said = box->text();
                QTimer::singleShot(0, box, &QDialog::accept);
            }
        }
    });
    // Must be running before trigger(), which does not return until the dialogs are closed.
    poll.start(50);
    save->trigger();
    std::printf("%s\n", qPrintable(said));
    return named ? 0 : 2;
}

} // namespace

class FileWritesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void faults_data();
    void faults();
    void fullFilesystem_data();
    void fullFilesystem();
    void targets_data();
    void targets();
    void paper_data();
    void paper();

private:
    // Lives as long as the test object, so the reference chart and the PDF of the paper test share
    // it. The other tests make a scratch folder of their own for each row.
    QTemporaryDir m_dir;
    // The bytes of a PNG made by an ordinary run. The targets test compares with them exactly,
    // which relies on the program giving the same bytes for the same chart on every run.
    QByteArray m_png;
};

void FileWritesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("reference.png"));
    const ProgramRun made = render({QStringLiteral("--render"), path});
    QCOMPARE(made.exitCode, 0);
    m_png = readAll(path);
    // Also catches an empty m_png, which would otherwise match a target that could not be read.
    QVERIFY(m_png.startsWith("\x89PNG"));
}

// The error number is handed to the fault library and must come back as words in the program's
// message, so a second one, EIO, shows that the message is not fixed to a full disk.
void FileWritesTest::faults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("another");
    QTest::newRow("PNG, disk full") << QStringLiteral("chart.png") << ENOSPC << false;
    QTest::newRow("SVG, disk full") << QStringLiteral("chart.svg") << ENOSPC << false;
    QTest::newRow("PDF, disk full") << QStringLiteral("chart.pdf") << ENOSPC << false;
    QTest::newRow("PNG, input/output error") << QStringLiteral("chart.png") << EIO << false;
    // Given back to its owner, which root alone can do.
    QTest::newRow("PNG, another's file") << QStringLiteral("chart.png") << ENOSPC << true;
}

// Each call that writes, syncs, renames or closes in the target's folder fails in turn, one
// per run: the run says why and fails, the old file is as it was (or, once renamed, the new one
// whole) and no other file is left.
void FileWritesTest::faults()
{
    QFETCH(QString, name);
    QFETCH(int, error);
    QFETCH(bool, another);
    QTemporaryDir scratch;
    // The target has a folder to itself because the logs are written in the scratch folder; the
    // listing after a failure can then demand exactly one name.
    const QString folder = scratch.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QLatin1Char('/') + name;
    const QByteArray old = "the chart as it was\n";
    // Not a mode that a new file usually gets, so a replacement that lost the old file's mode
    // would show.
    constexpr mode_t OldMode = 0640;

    QProcessEnvironment environment = test::withoutDisplay();
    // The preloaded library is steered through the environment: the folder to watch, the error to
    // give, and, from prepare, the log and the number of the call to fail.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(WRITE_FAULTS));
    environment.insert(QStringLiteral("QUORVANE_FAULT_DIR"), folder);
    environment.insert(QStringLiteral("QUORVANE_FAULT_ERRNO"), QString::number(error));
    // A sanitized program wants its runtime first; the preloaded library goes before it.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":verify_asan_link_order=0"));
    // The old file put back, and the run's log and failing call named.
    const auto prepare = [&](qsizetype call) {
        const QString log = scratch.filePath(QStringLiteral("calls-%1").arg(call));
        environment.insert(QStringLiteral("QUORVANE_FAULT_LOG"), log);
        environment.insert(QStringLiteral("QUORVANE_FAULT_CALL"), QString::number(call));
        const QByteArray file = QFile::encodeName(target);
        return writeAll(target, old) &&
                       (!another || ::geteuid() != 0 || ::chown(file, 65534, 65534) == 0) &&
                       ::chmod(file, OldMode) == 0
                   ? log
                   : QString();
    };

    // The clean run finds out how many calls there are and in what order, one name per line in its
    // log, and leaves the new chart to compare with later.
    const QString cleanLog = prepare(0);
    QVERIFY(!cleanLog.isEmpty());
    const ProgramRun clean = render({QStringLiteral("--render"), target}, environment);
    QCOMPARE(clean.exitCode, 0);
    const QByteArray whole = readAll(target);
    QList<QByteArray> calls = readAll(cleanLog).split('\n');
    calls.removeAll(QByteArray());
    // If these two were absent, the library would not be seeing the program's writes and the loop
    // below would prove little.
    QVERIFY2(calls.contains("fsync") && calls.contains("renameat"), calls.join(' '));
    const qsizetype renamed = calls.indexOf("renameat");

    // Calls are numbered from 1 and the list from 0, hence the call - 1 below. The loop relies on
    // each run making the same calls in the same order as the clean one, up to the one that fails.
    for (qsizetype call = 1; call <= calls.size(); ++call) {
        const QString log = prepare(call);
        QVERIFY(!log.isEmpty());
        const ProgramRun failed = render({QStringLiteral("--render"), target}, environment);
        const QByteArray which = calls.at(call - 1);
        const QByteArray what = which + " (call " + QByteArray::number(call) + ')';
        // The log marks the failed call with an exclamation mark, such as "fsync!". This shows
        // that the fault struck the intended call, and so that the exit code and message belong to
        // it.
        QCOMPARE(readAll(log).split('\n').value(call - 1), which + '!');
        QVERIFY2(failed.exitCode == 1, what);
        QCOMPARE(
            failed.errorLines,
            QStringList{
                QStringLiteral("quorvane: cannot write '%1': %2").arg(target, reasonOf(error))});
        // No temporary file may stay behind, whichever call failed.
        QCOMPARE(namesIn(folder), QList<QByteArray>{name.toUtf8()});
        // The old file must survive up to and including a failure of the rename itself. If the log
        // read write, fsync, renameat, fsync, the rename would have index 2: calls 1 to 3 must
        // leave the old chart, and call 4 the new one, although that run still exits with 1.
        if (call - 1 <= renamed) {
            QVERIFY2(readAll(target) == old, what);
            QCOMPARE(statOf(QFile::encodeName(target)).st_mode & 07777, OldMode);
        } else if (name.endsWith(QStringLiteral(".pdf"))) {
            // Dated: whole when of the same length and ended.
            const QByteArray now = readAll(target);
            // A PDF carries its time of making, so two runs differ in their bytes and length and
            // ending stand in for equality.
            QVERIFY2(now.size() == whole.size() && now.endsWith("%%EOF\n"), what);
        } else {
            QVERIFY2(readAll(target) == whole, what);
        }
    }
    // Reached only when every call has passed its checks, since a failed one returns from the
    // slot.
    qInfo("%s: %lld write-side calls, each failed in turn (%s); none lost data", qPrintable(name),
          static_cast<long long>(calls.size()), calls.join(' ').constData());
}

// The free space must be smaller than the chart to be written, or the save would succeed and the
// expected message would not come. A chart that shrinks below 8 or 12 KB needs smaller numbers
// here.
void FileWritesTest::fullFilesystem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("freeKilobytes");
    QTest::addColumn<bool>("throughTheWindow");
    QTest::newRow("PNG, full") << QStringLiteral("chart.png") << 0 << false;
    QTest::newRow("PNG, 8 KB free") << QStringLiteral("chart.png") << 8 << false;
    QTest::newRow("SVG, 12 KB free") << QStringLiteral("chart.svg") << 12 << false;
    QTest::newRow("PDF, 12 KB free") << QStringLiteral("chart.pdf") << 12 << false;
    QTest::newRow("Save Chart As, PNG, 8 KB free") << QStringLiteral("chart.png") << 8 << true;
    QTest::newRow("Save Chart As, SVG, 12 KB free") << QStringLiteral("chart.svg") << 12 << true;
}

// A small filesystem of its own, in a mount namespace of its own, filled but for a few
// kilobytes, with a good chart on it that the new one would replace.
void FileWritesTest::fullFilesystem()
{
    QFETCH(QString, name);
    QFETCH(int, freeKilobytes);
    QFETCH(bool, throughTheWindow);
    // Root is needed to mount. The question to test::started is put only when the user is not
    // root, and a false answer ends the test at this point.
    if (::geteuid() != 0 &&
        !test::started(QStringLiteral("a filesystem of its own needs root (unshare -m)"))) {
        return;
    }
    if (!test::started(
            test::missingTool(QStringLiteral("unshare"), QStringLiteral("util-linux")))) {
        return;
    }
    QTemporaryDir scratch;
    const QString mountPoint = scratch.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(mountPoint));
    const QString old = scratch.filePath(QStringLiteral("old"));
    // The old chart is 3000 bytes of one letter, which no renderer produces, so "unchanged" cannot
    // come from a new chart that happens to match.
    QVERIFY(writeAll(old, QByteArray(3000, 'o')));
    const QString errors = scratch.filePath(QStringLiteral("errors"));
    // Either the program itself or this test binary in its window mode; both write to the same
    // path on the small disk. SELF and Q are filled in through the environment below.
    const QString writer =
        throughTheWindow
            ? QStringLiteral("\"$SELF\" %1 \"$D/$NAME\"").arg(QString::fromLatin1(SaveChartAsMode))
            : QStringLiteral("\"$Q\" --render \"$D/$NAME\"");
    // The old chart is copied before the filler, as nothing would fit after it. dd runs until the
    // disk is full, and its error is expected and dropped; cutting the filler by FREE kilobytes
    // then opens the wanted space. The filler goes before the listing so that only the chart and
    // any leftover show. Status 3 is kept for a failed mount.
    const QString script =
        QStringLiteral("mount -t tmpfs -o size=512k tmpfs \"$D\" || exit 3\n"
                       "cp \"$OLD\" \"$D/$NAME\"\n"
                       "dd if=/dev/zero of=\"$D/fill\" bs=4096 2>/dev/null\n"
                       "if [ \"$FREE\" -gt 0 ]; then truncate -s -\"$FREE\"K \"$D/fill\"; fi\n"
                       "df -k --output=avail \"$D\" | tail -n 1 >&2\n") +
        writer +
        QStringLiteral(" 2>\"$ERR\"\n"
                       "echo \"exit $?\"\n"
                       "rm \"$D/fill\"\n"
                       "ls -A \"$D\"\n"
                       "cmp -s \"$OLD\" \"$D/$NAME\" && echo unchanged\n");
    // Paths and names reach the script as variables that it expands in quotes, so a space in a
    // temporary path does no harm. ERR lies outside the small disk, where there is room for the
    // message.
    QProcessEnvironment environment = test::withoutDisplay();
    environment.insert(QStringLiteral("Q"), QStringLiteral(QUORVANE_PROGRAM));
    environment.insert(QStringLiteral("SELF"), QCoreApplication::applicationFilePath());
    environment.insert(QStringLiteral("D"), mountPoint);
    environment.insert(QStringLiteral("NAME"), name);
    environment.insert(QStringLiteral("OLD"), old);
    environment.insert(QStringLiteral("FREE"), QString::number(freeKilobytes));
    environment.insert(QStringLiteral("ERR"), errors);
    if (throughTheWindow) {
        // The window still needs a platform to run on without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    // With private propagation the mount is seen by this shell and its children alone and
    // disappears with them, so nothing has to be unmounted, even after a failure.
    const ProgramRun shell =
        runProgram(QStringLiteral("unshare"),
                   {QStringLiteral("-m"), QStringLiteral("--propagation"),
                    QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"), script},
                   environment);
    if (shell.exitCode == 3 && !test::started(QStringLiteral("no tmpfs could be mounted: ") +
                                              shell.errorLines.join(QLatin1Char(' ')))) {
        return;
    }
    const QStringList said =
        QString::fromLocal8Bit(shell.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Free space as df saw it just before the write.
    QCOMPARE(shell.errorLines.value(0).trimmed().toInt(), freeKilobytes);
    const QString reason = reasonOf(ENOSPC);
    // Lists the script's output line by line: the window's message if there is one, the exit
    // status, the one name on the disk and the result of cmp. A leftover temporary file would add
    // a name and fail the comparison. "exit 0" is right for the window, whose process reports
    // failure in its text.
    if (throughTheWindow) {
        QCOMPARE(said, (QStringList{QStringLiteral("The chart could not be saved as %1/%2: %3")
                                        .arg(mountPoint, name, reason),
                                    QStringLiteral("exit 0"), name, QStringLiteral("unchanged")}));
    } else {
        QCOMPARE(said, (QStringList{QStringLiteral("exit 1"), name, QStringLiteral("unchanged")}));
        QCOMPARE(
            QString::fromLocal8Bit(readAll(errors)).trimmed(),
            QStringLiteral("quorvane: cannot write '%1/%2': %3").arg(mountPoint, name, reason));
    }
}

// The mode matters for the "file" rows alone; the others carry 0 and do not look at it.
void FileWritesTest::targets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::newRow("FIFO with a reader") << QStringLiteral("fifo") << 0;
    QTest::newRow("character device") << QStringLiteral("device") << 0;
    QTest::newRow("- is standard output") << QStringLiteral("-") << 0;
    QTest::newRow("/dev/stdout to a file") << QStringLiteral("/dev/stdout") << 0;
    QTest::newRow("read-only 0444") << QStringLiteral("file") << 0444;
    QTest::newRow("owner only 0400") << QStringLiteral("file") << 0400;
    QTest::newRow("another's, 0664") << QStringLiteral("file") << 0664;
    QTest::newRow("set-group-ID 02755") << QStringLiteral("file") << 02755;
    QTest::newRow("a link to a file") << QStringLiteral("link") << 0;
    QTest::newRow("non-UTF-8 name") << QStringLiteral("bytes") << 0;
}

// Targets that are not plain new files get the chart as they are: a device or a pipe is
// written, not replaced; a file keeps its mode and owner; a link stays a link; a name is the
// bytes given.
void FileWritesTest::targets()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QTemporaryDir scratch;
    const QByteArray folder = QFile::encodeName(scratch.path());
    QByteArray path = folder + "/chart.png";
    // Stays empty unless the chart is collected from a pipe or from standard output; the checks at
    // the end use that to choose their branch.
    QString output;
    QProcess reader;
    const bool root = ::geteuid() == 0;
    const uid_t nobody = 65534;
    if (kind == QStringLiteral("fifo")) {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        output = scratch.filePath(QStringLiteral("read"));
        // The reader must be running before the program opens the FIFO, since opening one for
        // writing waits until someone reads it. It copies what arrives to a file that can be
        // compared.
        reader.setStandardOutputFile(output);
        reader.start(QStringLiteral("cat"), {QString::fromLocal8Bit(path)});
        QVERIFY(reader.waitForStarted());
    } else if (kind == QStringLiteral("device")) {
        if (!root && !test::started(QStringLiteral("mknod needs root"))) {
            return;
        }
        QCOMPARE(::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    } else if (kind == QStringLiteral("-") || kind == QStringLiteral("/dev/stdout")) {
        // The path is the argument itself here, not a name in the scratch folder, and the
        // program's standard output goes to a file.
        path = kind.toLatin1();
        output = scratch.filePath(QStringLiteral("out"));
    } else if (kind == QStringLiteral("file")) {
        QVERIFY(writeAll(QString::fromLocal8Bit(path), "old"));
        // The owner first: a change of owner clears the set-group-ID bit.
        if (root) {
            QCOMPARE(::chown(path.constData(), nobody, nobody), 0);
        }
        QCOMPARE(::chmod(path.constData(), static_cast<mode_t>(mode)), 0);
    } else if (kind == QStringLiteral("link")) {
        QVERIFY(writeAll(scratch.filePath(QStringLiteral("real.png")), "old"));
        // The link is relative and is resolved from its own folder, so it leads to real.png beside
        // it.
        QCOMPARE(::symlink("real.png", path.constData()), 0);
    } else {
        // The bytes 0xff and 0xfe occur in no valid UTF-8 text.
        path = folder + "/chart-\xff\xfe.png";
    }
    // Taken before the program runs, so that owner, device number and inode can be compared
    // afterwards.
    const struct stat before = statOf(path);

    // The name goes through the shell as bytes, which no QString could carry.
    QProcessEnvironment environment = test::withoutDisplay();
    environment.insert(QStringLiteral("Q"), QStringLiteral(QUORVANE_PROGRAM));
    const QByteArray octal = [&] {
        QByteArray escaped;
        for (const char c : path) {
            // Writes the path in octal for the shell's printf: "c" is 99 and becomes \143. A slash
            // gives only two digits, \57, but the backslash of the next byte ends the number. The
            // cast matters for bytes above 127, which may be negative as char; 0xff must give 377.
            escaped += '\\' + QByteArray::number(static_cast<unsigned char>(c), 8);
        }
        return escaped;
    }();
    // exec puts the program in the shell's place, so the exit code is the program's own.
    const ProgramRun wrote = runProgram(
        QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral("exec \"$Q\" --render \"$(printf '%1')\"").arg(QString::fromLatin1(octal))},
        environment, {}, output);
    QCOMPARE(wrote.errorLines, QStringList());
    QCOMPARE(wrote.exitCode, 0);

    if (kind == QStringLiteral("fifo")) {
        // cat ends when the program closes the pipe, and only then is its copy complete. This
        // branch must stay ahead of the one for a set output, which the FIFO case would match as
        // well.
        QVERIFY(reader.waitForFinished(30000));
        QVERIFY(S_ISFIFO(statOf(path).st_mode));
        QVERIFY(readAll(output) == m_png);
    } else if (kind == QStringLiteral("device")) {
        const struct stat after = statOf(path);
        QVERIFY(S_ISCHR(after.st_mode));
        QCOMPARE(after.st_rdev, before.st_rdev);
        // The same inode shows that the device was written to and not replaced by a file or a new
        // node.
        QCOMPARE(after.st_ino, before.st_ino);
    } else if (!output.isEmpty()) {
        QVERIFY(readAll(output) == m_png);
        // The captured output is the only file, so no temporary was left beside it.
        QCOMPARE(namesIn(scratch.path()), QList<QByteArray>{"out"});
    } else if (kind == QStringLiteral("file")) {
        const struct stat after = statOf(path);
        QVERIFY(readAll(QString::fromLocal8Bit(path)) == m_png);
        QCOMPARE(after.st_mode & 07777, static_cast<mode_t>(mode));
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        // A different inode shows that a new file took the old one's name instead of being written
        // over it. The mode, user and group checked above must therefore have been carried over,
        // including the set-group-ID bit, which 07777 keeps in the comparison.
        QVERIFY(after.st_ino != before.st_ino);
    } else if (kind == QStringLiteral("link")) {
        QVERIFY(S_ISLNK(statOf(path).st_mode));
        // The chart must arrive in the file the link leads to, while the link itself stays in
        // place.
        QVERIFY(readAll(scratch.filePath(QStringLiteral("real.png"))) == m_png);
        QCOMPARE(namesIn(scratch.path()), (QList<QByteArray>{"chart.png", "real.png"}));
    } else {
        QCOMPARE(namesIn(scratch.path()), QList<QByteArray>{"chart-\xff\xfe.png"});
        QFile file;
        // QFile cannot be given this name, so the file is opened by its bytes with fopen; the flag
        // makes QFile close the handle.
        QVERIFY(file.open(::fopen(path.constData(), "rb"), QIODevice::ReadOnly,
                          QFileDevice::AutoCloseHandle));
        QVERIFY(file.readAll() == m_png);
        // QTemporaryDir cannot name it to remove it.
        QCOMPARE(::unlink(path.constData()), 0);
    }
}

// The rows follow the locale's order of precedence: LC_ALL beats LC_PAPER, which beats LANG. The
// sizes are landscape, in points of 1/72 inch: letter is 11 by 8.5 inches, 792 by 612, and A4 is
// 297 by 210 mm, about 842 by 595.
void FileWritesTest::paper_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("paper");
    QTest::newRow("en_US") << QStringList{QStringLiteral("LANG=en_US.UTF-8")}
                           << QStringLiteral("792 x 612 pts (letter)");
    QTest::newRow("en_US, LC_PAPER=de_DE")
        << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LC_PAPER=de_DE.UTF-8")}
        << QStringLiteral("842 x 595 pts (A4)");
    QTest::newRow("de_DE, LC_PAPER=en_US")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_PAPER=en_US.UTF-8")}
        << QStringLiteral("792 x 612 pts (letter)");
    QTest::newRow("LC_ALL=en_GB over LC_PAPER=en_US")
        << QStringList{QStringLiteral("LC_ALL=en_GB.UTF-8"), QStringLiteral("LC_PAPER=en_US.UTF-8")}
        << QStringLiteral("842 x 595 pts (A4)");
}

// The PDF's paper is the one the locale for paper names, as pdfinfo reads the page; the caption
// is on it, below the chart.
void FileWritesTest::paper()
{
    QFETCH(QStringList, locale);
    QFETCH(QString, paper);
    QProcessEnvironment environment = test::withoutDisplay();
    // Removes what the test itself inherited; an LC_ALL from the user's session would otherwise
    // override the row's LC_PAPER.
    for (const char *variable : {"LANG", "LANGUAGE", "LC_ALL", "LC_PAPER", "LC_MESSAGES"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    test::setVariables(environment, locale);
    const QString path = m_dir.filePath(QStringLiteral("paper.pdf"));
    const ProgramRun made = render({QStringLiteral("--render"), path}, environment);
    QCOMPARE(made.exitCode, 0);
    QString errors;
    const auto info = test::pdfInfo(path, &errors);
    // The question about a missing pdfinfo comes up only when no information was read. If the test
    // goes on from there, the next check fails with the reason collected in errors.
    if (!info && !test::started(test::missingTool(QStringLiteral("pdfinfo"),
                                                  QStringLiteral("poppler-utils")))) {
        return;
    }
    QVERIFY2(info, qPrintable(errors));
    QCOMPARE(info->value(QStringLiteral("Page size")), paper);
    // simplified() turns line breaks into single spaces, so a caption wrapped on the page still
    // matches the title. Ending with it means that the caption is the last text extracted, after
    // the labels of the chart.
    const QString text = test::pdfText(path).simplified();
    QVERIFY2(text.endsWith(info->value(QStringLiteral("Title"))), qPrintable(text));
}

int main(int argc, char *argv[])
{
    // Decided before a QApplication is made, because saveChartAs makes its own and a process may
    // have only one. The argument count ensures that argv[2], the file to save, is there.
    if (argc >= 3 && std::string_view(argv[1]) == SaveChartAsMode) {
        return saveChartAs(argc, argv);
    }
    QApplication application(argc, argv);
    FileWritesTest test;
    return test::exitCode(QTest::qExec(&test, argc, argv));
}

#include "tst_filewrites.moc"

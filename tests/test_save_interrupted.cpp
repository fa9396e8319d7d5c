// SPDX-License-Identifier: MIT
// A process killed while it saves the settings file leaves either the old
// file or the new one, whole: never a half-written file. The temporary file
// such a kill leaves beside it goes at the next save of that file, and
// nothing else beside it does.
#include "engine/files/save_file.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Reads lines from the writer until `count` more "saved" lines have come.
bool waitForSaves(QProcess &writer, int count)
{
    while (count > 0) {
        while (!writer.canReadLine()) {
            if (!writer.waitForReadyRead(60000))
                return false;
        }
        if (writer.readLine() == "saved\n")
            --count;
    }
    return true;
}

// The save's temporary files for `target` in `folder`.
QStringList Leftovers(const QString &folder, const QString &target)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeIf([&target](const QString &name) { return !IsSaveTemporaryName(name, target); });
    return names;
}

enum class Kind { File, Folder, Link, Locked, OtherUsers };

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSaveInterrupted : public QObject {
    Q_OBJECT
private slots:
    void killedMidSave()
    {
        QTemporaryDir folder;
        const QString longName(4000, QLatin1Char('x'));
        const QByteArray one = "0\r\n0\r\n" + longName.toUtf8() + "\r\n100\r\n1\r\n0\r\n";
        const QByteArray two = "0\r\n0\r\n" + longName.toUtf8() + "\r\n200\r\n2\r\n0\r\n";
        const QString path = folder.filePath("quellorn.cfg");
        QStringList leftBehind;
        for (int run = 0; run < 40; ++run) {
            QProcess writer;
            writer.start(QStringLiteral(SETTINGS_WRITER), {folder.path()});
            QVERIFY(writer.waitForStarted());
            // Once the first save is whole, time a few more: the kill then
            // falls at a random moment within the next three saves, however
            // fast or slow this build and this machine are.
            QVERIFY2(waitForSaves(writer, 1), "the writer never finished its first save");
            for (const QString &name : std::as_const(leftBehind))
                QVERIFY2(!QFile::exists(folder.filePath(name)),
                         qPrintable(QStringLiteral("round %1: %2 is still there after a save").arg(run).arg(name)));
            QElapsedTimer timer;
            timer.start();
            QVERIFY(waitForSaves(writer, 4));
            const qint64 saveMicroseconds = qMax<qint64>(1, timer.nsecsElapsed() / 4000);
            QThread::usleep(QRandomGenerator::global()->bounded(3 * saveMicroseconds));
            writer.kill();
            QVERIFY(writer.waitForFinished());
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
            const QByteArray bytes = file.readAll();
            QVERIFY2(bytes == one || bytes == two,
                     qPrintable(QStringLiteral("round %1: the file holds %2 bytes, neither save whole")
                                    .arg(run).arg(bytes.size())));
            leftBehind = Leftovers(folder.path(), QStringLiteral("quellorn.cfg"));
            QVERIFY2(leftBehind.size() <= 1, qPrintable(leftBehind.join(u' ')));
        }
    }

    void temporaryName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("its own") << "list.kvtml.quellorn-Ab3dE9" << true;
        QTest::newRow("digits only") << "list.kvtml.quellorn-000000" << true;
        QTest::newRow("another file's") << "other.kvtml.quellorn-Ab3dE9" << false;
        QTest::newRow("a longer file's") << "my list.kvtml.quellorn-Ab3dE9" << false;
        QTest::newRow("without the program's mark") << "list.kvtml.Ab3dE9" << false;
        QTest::newRow("a backup") << "list.kvtml.backup" << false;
        QTest::newRow("one letter short") << "list.kvtml.quellorn-Ab3dE" << false;
        QTest::newRow("one letter more") << "list.kvtml.quellorn-Ab3dE9x" << false;
        QTest::newRow("more after it") << "list.kvtml.quellorn-Ab3dE9.txt" << false;
        QTest::newRow("not a letter") << "list.kvtml.quellorn-Ab3d-9" << false;
        QTest::newRow("a letter not ASCII") << QStringLiteral("list.kvtml.quellorn-Ab3dé9") << false;
        QTest::newRow("the file itself") << "list.kvtml" << false;
    }
    void temporaryName()
    {
        QFETCH(QString, name);
        QFETCH(bool, temporary);
        QCOMPARE(IsSaveTemporaryName(name, QStringLiteral("list.kvtml")), temporary);
    }

    // One thing of a leftover's name beside the list at a save: only an
    // ordinary file of the user's own that no save holds is removed.
    void saveRemovesOnlyItsOwnLeftovers_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a file a killed save left") << Kind::File << true;
        QTest::newRow("a folder") << Kind::Folder << false;
        QTest::newRow("a symbolic link") << Kind::Link << false;
        QTest::newRow("a save under way") << Kind::Locked << false;
        QTest::newRow("another user's file") << Kind::OtherUsers << false;
    }
    void saveRemovesOnlyItsOwnLeftovers()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, removed);
        if (kind == Kind::OtherUsers && geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("list.kvtml"));
        const QString leftover = list + QStringLiteral(".quellorn-Ab3dE9");
        const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
        // Near misses of the name, which stay whatever happens.
        const QStringList others = {"list.kvtml.Ab3dE9", "list.kvtml.backup", "other.kvtml.quellorn-Ab3dE9",
                                    "list.kvtml.quellorn-Ab3dE9.txt", "list[1].kvtml.quellorn-Ab3dE9"};
        for (const QString &name : others)
            QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
        QVERIFY(QFile(list).open(QIODevice::WriteOnly));
        int held = -1;
        const auto release = qScopeGuard([&held] {
            if (held >= 0)
                ::close(held);
        });
        switch (kind) {
        case Kind::File:
        case Kind::OtherUsers:
        case Kind::Locked: {
            QFile file(leftover);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("half a li");
            if (kind == Kind::OtherUsers)
                QCOMPARE(::fchown(file.handle(), 65534, 65534), 0);
            if (kind == Kind::Locked) {
                held = ::open(QFile::encodeName(leftover).constData(), O_RDONLY | O_CLOEXEC);
                QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
            }
            break;
        }
        case Kind::Folder: QVERIFY(QDir().mkdir(leftover)); break;
        case Kind::Link:
            QVERIFY(QFile(elsewhere).open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(elsewhere, leftover));
            break;
        }

        QString reason;
        QVERIFY2(SaveWholeFile(list, "the new list", &reason), qPrintable(reason));
        QFile saved(list);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("the new list"));
        QCOMPARE(QFileInfo::exists(leftover) || QFileInfo(leftover).isSymLink(), !removed);
        for (const QString &name : others)
            QVERIFY2(QFile::exists(folder.filePath(name)), qPrintable(name));
        if (kind == Kind::Link)
            QVERIFY(QFile::exists(elsewhere));
        // This save left nothing of its own.
        QCOMPARE(Leftovers(folder.path(), QStringLiteral("list.kvtml")),
                 removed ? QStringList() : QStringList{QFileInfo(leftover).fileName()});
    }
};

QTEST_GUILESS_MAIN(TestSaveInterrupted)
#include "test_save_interrupted.moc"

// SPDX-License-Identifier: MIT
// One running copy: the first claim runs, a later one hands its path over
// and the running copy receives it; a crashed copy's lock is taken over;
// clients that send nothing, half a message or too much, one or many, hold
// nothing up. Each later start runs on a thread of its own, as it would in a
// process of its own, while the running copy's event loop runs here. The
// folder for the lock is never one somebody else could have made or opened.
#include "engine/platform/one_copy.h"

#include <QtTest>

#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

class OneCopyTest : public QObject {
    Q_OBJECT

private slots:
    void handsOverToTheRunningCopy_data();
    void handsOverToTheRunningCopy();
    void takesOverACrashedCopysLock();
    void badClientsHoldNothingUp_data();
    void badClientsHoldNothingUp();
    void folderOfTheUsersOwn_data();
    void folderOfTheUsersOwn();
};

namespace {

// Far longer than any wait here, which ends when its event has happened.
constexpr auto kPatience = 60s;
constexpr int kPatienceMs = 60'000;

// The running copy, recording what it is handed.
struct RunningCopy {
    OneCopy copy;
    QStringList received;

    explicit RunningCopy(const QString &folder) : copy(folder)
    {
        QString problem;
        QCOMPARE(copy.claimOrHandOver(QString(), kPatience, &problem), OneCopy::Start::Running);
        copy.onHandedOver([this](const QString &path) { received << path; });
    }
};

// A later start on a thread of its own, claiming or handing `path` over.
OneCopy::Start LaterStart(const QString &folder, const QString &path)
{
    std::future<OneCopy::Start> start = std::async(std::launch::async, [folder, path] {
        OneCopy copy(folder);
        QString problem;
        return copy.claimOrHandOver(path, kPatience, &problem);
    });
    // The running copy answers from this thread's event loop meanwhile.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(start.wait_for(0s) == std::future_status::ready, kPatienceMs); }();
    return start.get();
}

} // namespace

void OneCopyTest::handsOverToTheRunningCopy_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("a file") << "/home/anna/woorden.csv";
    QTest::newRow("no file: only to the front") << "";
    QTest::newRow("not ASCII, with blanks") << QStringLiteral("/home/anna/één woord/ĳs.kvtml");
    QTest::newRow("long: read in pieces") << QStringLiteral("/a").repeated(30'000) + "lijst.csv";
    QTest::newRow("past the longest message") << QStringLiteral("/a").repeated(35'000);
}

void OneCopyTest::handsOverToTheRunningCopy()
{
    QFETCH(QString, path);
    QTemporaryDir folder;
    RunningCopy running(folder.path());
    if (QTest::currentTestFailed())
        return;

    // The path is longer than a message may be: the running copy drops it,
    // and the later start does not count it as handed over.
    const bool fits = path.toUtf8().size() <= 64 * 1024;
    QCOMPARE(LaterStart(folder.path(), path), fits ? OneCopy::Start::HandedOver : OneCopy::Start::Failed);
    QTRY_COMPARE(running.received, fits ? QStringList{path} : QStringList());
    QCOMPARE(LaterStart(folder.path(), QStringLiteral("/next.csv")), OneCopy::Start::HandedOver);
    QTRY_COMPARE(running.received, fits ? (QStringList{path, "/next.csv"}) : QStringList{"/next.csv"});
}

// A copy that crashed left its lock (naming a process that is gone) and its
// socket behind.
void OneCopyTest::takesOverACrashedCopysLock()
{
    QTemporaryDir folder;
    QFile lock(folder.filePath(QStringLiteral("quellorn.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("2147483647\nquellorn\n\n");
    lock.close();
    QFile socket(folder.filePath(QStringLiteral("quellorn.socket")));
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();

    RunningCopy running(folder.path());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(LaterStart(folder.path(), QStringLiteral("/a.csv")), OneCopy::Start::HandedOver);
    QTRY_COMPARE(running.received, QStringList{"/a.csv"});
}

void OneCopyTest::badClientsHoldNothingUp_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("clients");
    QTest::newRow("nothing") << QByteArray() << 1;
    QTest::newRow("half a length") << QByteArray("\0\0", 2) << 1;
    QTest::newRow("half a path") << QByteArray("\0\0\0\x0a/ab", 7) << 1;
    QTest::newRow("a length past any path") << QByteArray("\xff\xff\xff\xff/a.csv", 10) << 1;
    QTest::newRow("16 silent clients") << QByteArray() << 16;
    QTest::newRow("40 silent clients") << QByteArray() << 40;
    QTest::newRow("40 clients with half a path") << QByteArray("\0\0\0\x0a/ab", 7) << 40;
}

// Clients that send this and stay connected, each served by the running
// copy before the next connects, then a later start.
void OneCopyTest::badClientsHoldNothingUp()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, clients);
    QTemporaryDir folder;
    RunningCopy running(folder.path());
    if (QTest::currentTestFailed())
        return;

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(running.copy.socketPath());
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    std::vector<int> clientSockets;
    const auto closeClients = qScopeGuard([&clientSockets] {
        for (int client : clientSockets)
            ::close(client);
    });
    for (int i = 0; i < clients; ++i) {
        // Not blocking: past the listening queue's length, connect waits
        // until the running copy, on this thread, has taken the others in.
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        QVERIFY(client >= 0);
        clientSockets.push_back(client);
        const auto connected = [&] {
            // Asked again once connected: then "already connected".
            return ::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                   || errno == EISCONN;
        };
        QTRY_VERIFY_WITH_TIMEOUT(connected(), kPatienceMs);
        QCOMPARE(::send(client, sent.constData(), size_t(sent.size()), MSG_NOSIGNAL), ssize_t(sent.size()));
    }

    QCOMPARE(LaterStart(folder.path(), QStringLiteral("/a.csv")), OneCopy::Start::HandedOver);
    QTRY_COMPARE(running.received, QStringList{"/a.csv"});
}

void OneCopyTest::folderOfTheUsersOwn_data()
{
    // What is at XDG_RUNTIME_DIR, and at quellorn-<uid> in the temporary
    // folder; the folder chosen.
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("shared");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("runtime folder") << "private" << "nothing" << "runtime";
    QTest::newRow("no runtime folder: made in the temporary folder") << "unset" << "nothing" << "shared";
    QTest::newRow("runtime folder missing: made") << "nothing" << "nothing" << "runtime";
    QTest::newRow("runtime folder open to others") << "open" << "nothing" << "shared";
    QTest::newRow("runtime folder its group can enter") << "group can enter" << "nothing" << "shared";
    QTest::newRow("runtime folder a symbolic link") << "link" << "nothing" << "shared";
    QTest::newRow("own folder made before") << "unset" << "private" << "shared";
    QTest::newRow("another user's folder") << "unset" << "other user's" << "cache";
    QTest::newRow("a folder open to others") << "unset" << "open" << "cache";
    QTest::newRow("a folder others outside its group can read") << "unset" << "others can read" << "cache";
    QTest::newRow("a file") << "unset" << "file" << "cache";
    QTest::newRow("a symbolic link to a folder of one's own") << "unset" << "link" << "cache";
    QTest::newRow("a dangling symbolic link") << "unset" << "dangling link" << "cache";
    QTest::newRow("taken, and no cache folder either") << "unset" << "file" << "none";
}

void OneCopyTest::folderOfTheUsersOwn()
{
    QFETCH(QString, runtime);
    QFETCH(QString, shared);
    QFETCH(QString, chosen);
    if ((runtime == "other user's" || shared == "other user's") && ::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    QTemporaryDir top;
    const QString temporary = top.filePath("tmp");
    QVERIFY(QDir().mkpath(temporary));
    const QString runtimeFolder = top.filePath("runtime");
    const QString sharedFolder = QDir(temporary).filePath(QStringLiteral("quellorn-%1").arg(::getuid()));
    const QString cache = chosen == "none" ? top.filePath("cache-is-a-file/cache") : top.filePath("home/.cache");
    QVERIFY(QFile(top.filePath("cache-is-a-file")).open(QIODevice::WriteOnly));
    const QString elsewhere = top.filePath("elsewhere");
    QVERIFY(QDir().mkdir(elsewhere));
    QVERIFY(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    auto make = [&](const QString &what, const QString &path) {
        static const QHash<QString, mode_t> modes = {{"private", 0700}, {"open", 0777}, {"other user's", 0700},
                                                     {"others can read", 0705}, {"group can enter", 0710}};
        if (modes.contains(what)) {
            QVERIFY(QDir().mkdir(path));
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), modes.value(what)), 0);
            if (what == "other user's")
                QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        } else if (what == "file") {
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        } else if (what == "link") {
            QVERIFY(QFile::link(elsewhere, path));
        } else if (what == "dangling link") {
            QVERIFY(QFile::link(top.filePath("gone"), path));
        }
    };
    make(runtime, runtimeFolder);
    make(shared, sharedFolder);

    QString problem;
    const QString folder = OneCopyFolder(runtime == "unset" ? QString() : runtimeFolder, temporary, cache, &problem);
    const QString expected = chosen == "runtime" ? runtimeFolder
                             : chosen == "shared" ? sharedFolder
                             : chosen == "cache"  ? QDir(cache).filePath("quellorn")
                                                  : QString();
    QCOMPARE(folder, expected);
    QCOMPARE(problem.isEmpty(), !folder.isEmpty());
    // Nothing somebody else made was used or changed.
    QVERIFY(QDir(elsewhere).isEmpty());
    QVERIFY(!QFile::exists(top.filePath("gone")));
    if (!folder.isEmpty()) {
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_uid, ::getuid());
        QCOMPARE(info.st_mode & 0777, 0700u);
        // And it works there.
        RunningCopy running(folder);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(LaterStart(folder, QStringLiteral("/a.csv")), OneCopy::Start::HandedOver);
        QTRY_COMPARE(running.received, QStringList{"/a.csv"});
    }
}

QTEST_GUILESS_MAIN(OneCopyTest)
#include "test_one_copy.moc"

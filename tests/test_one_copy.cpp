// SPDX-License-Identifier: MIT
// One running copy: the first claim runs, a later one hands its path over
// and the running copy receives it; a crashed copy's lock is taken over;
// clients that send nothing, half a message or too much hold nothing up. Each later start runs on a thread of its own,
// as it would in a process of its own, while the running copy's event loop
// runs here.
#include "engine/one_copy.h"

#include <QtTest>

#include <future>
#include <sys/socket.h>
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
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("half a length") << QByteArray("\0\0", 2);
    QTest::newRow("half a path") << QByteArray("\0\0\0\x0a/ab", 7);
    QTest::newRow("a length past any path") << QByteArray("\xff\xff\xff\xff/a.csv", 10);
}

// A client that sends this and stays connected, then a later start.
void OneCopyTest::badClientsHoldNothingUp()
{
    QFETCH(QByteArray, sent);
    QTemporaryDir folder;
    RunningCopy running(folder.path());
    if (QTest::currentTestFailed())
        return;

    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(client >= 0);
    const auto closeClient = qScopeGuard([client] { ::close(client); });
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(running.copy.socketPath());
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    QCOMPARE(::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    QCOMPARE(::send(client, sent.constData(), size_t(sent.size()), MSG_NOSIGNAL), ssize_t(sent.size()));

    QCOMPARE(LaterStart(folder.path(), QStringLiteral("/a.csv")), OneCopy::Start::HandedOver);
    QTRY_COMPARE(running.received, QStringList{"/a.csv"});
}

QTEST_GUILESS_MAIN(OneCopyTest)
#include "test_one_copy.moc"

// SPDX-License-Identifier: MIT
#include "tests/syncthing_pair.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Generous: a loaded machine with four builds running may be slow to start a
// daemon; the waits end as soon as what they wait for happens.
constexpr int kPatienceMs = 60000;
// One REST request, one command, one daemon asked to stop.
constexpr int kAnswerMs = 10000;
// A daemon that cannot listen is started again on other ports.
constexpr int kTries = 3;
// Written as the folder id into both configurations, so the two daemons treat their shared folders
// as the same folder.
const QString kFolderId = QStringLiteral("quellorn-journals");
// Cap on each daemon's kept output: launch's readyRead handler drops the oldest bytes past 64 KiB,
// so a long run keeps only the newest lines for failure messages.
constexpr qsizetype kLogKept = 64 * 1024;

// A fresh 32-character key for each start attempt, written into the configuration and sent by rest
// as X-API-Key.
QByteArray RandomKey()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray key;
    for (int i = 0; i < 32; ++i)
        key += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return key;
}

// Four different ports nothing listens on now. Another process may still
// take one before a daemon binds it; start() then tries again.
QList<quint16> FreePorts()
{
    // All four servers keep listening until the function returns, so each port 0 gets a different
    // port. Closing one before opening the next could hand out the same port twice. The array's
    // end releases them all.
    std::array<QTcpServer, 4> servers;
    QList<quint16> ports;
    for (QTcpServer &server : servers) {
        server.setProxy(QNetworkProxy::NoProxy);
        // A failed listen adds nothing, so fewer than four ports can come back; start checks the
        // count.
        if (server.listen(QHostAddress::LocalHost, 0))
            ports << server.serverPort();
    }
    return ports;
}

QString Xml(const QString &text)
{
    // Escapes &, < and > and double quotes, so the path stays a valid double-quoted XML attribute
    // value.
    return text.toHtmlEscaped();
}

} // namespace

SyncthingPair::SyncthingPair() = default;

SyncthingPair::~SyncthingPair()
{
    // Also runs when a failed QVERIFY has returned early from a test, so no daemon outlives the
    // pair.
    stop();
}

QString SyncthingPair::folder(Side side) const
{
    return daemons[side].folder;
}

QString SyncthingPair::deviceId(Side side) const
{
    return daemons[side].deviceId;
}

bool SyncthingPair::running(Side side) const
{
    // Null before launch and after stop resets it.
    const QProcess *process = daemons[side].process.get();
    return process && process->state() != QProcess::NotRunning;
}

QByteArray SyncthingPair::log(Side side) const
{
    return daemons[side].output;
}

void SyncthingPair::start()
{
    // QVERIFY, QCOMPARE and QFAIL return from start on failure, leaving the daemons not running.
    program = QStandardPaths::findExecutable(QStringLiteral("syncthing"));
    QVERIFY2(!program.isEmpty(), "syncthing is not installed: the test suite needs it "
                                 "(bash tools/install-deps.sh dev installs it)");
    QVERIFY2(root.isValid(), qPrintable(root.errorString()));
    const QStringList names = {QStringLiteral("a"), QStringLiteral("b")};
    for (Side side : {A, B}) {
        Daemon &daemon = daemons[side];
        daemon.home = root.filePath(names[side] + QStringLiteral("/syncthing"));
        daemon.folder = root.filePath(names[side] + QStringLiteral("/shared"));
        // The marker Syncthing looks for before it touches a folder.
        QVERIFY(QDir().mkpath(daemon.folder + QStringLiteral("/.stfolder")));
        // Runs once per side, outside the retry loop: device ids stay the same across attempts,
        // and only ports and API keys change.
        QVERIFY2(generate(daemon, names[side]), daemon.output.constData());
    }
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const QList<quint16> ports = FreePorts();
        QCOMPARE(ports.size(), 4);
        for (Side side : {A, B}) {
            // A listens on ports[0] with its GUI on ports[1]; B uses ports[2] and ports[3].
            daemons[side].listenPort = ports[2 * side];
            daemons[side].guiPort = ports[2 * side + 1];
            daemons[side].apiKey = RandomKey();
        }
        for (Side side : {A, B})
            QVERIFY(writeConfig(daemons[side], daemons[1 - side]));
        for (Side side : {A, B})
            launch(daemons[side]);
        // Up and connected, or one of them gave up (a port taken meanwhile).
        QTRY_VERIFY_WITH_TIMEOUT((connected(A) && connected(B)) || !running(A) || !running(B), kPatienceMs);
        if (running(A) && running(B))
            return;
        if (attempt == kTries)
            QFAIL(qPrintable(QStringLiteral("A Syncthing daemon stopped by itself.\nA said:\n%1\nB said:\n%2")
                                 .arg(QString::fromUtf8(log(A)), QString::fromUtf8(log(B)))));
        // Clears the processes so the next attempt's launch starts from nothing.
        stop();
    }
}

void SyncthingPair::stop()
{
    for (Daemon &daemon : daemons) {
        if (!daemon.process)
            continue;
        QProcess &process = *daemon.process;
        // A polite terminate first; kill only if it has not ended within kAnswerMs.
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(kAnswerMs)) {
                process.kill();
                process.waitForFinished(kAnswerMs);
            }
        }
        // After reset, running reports false and launch can create a new process.
        daemon.process.reset();
    }
}

bool SyncthingPair::generate(Daemon &daemon, const QString &name)
{
    QProcess generator;
    generator.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME points into the temporary root, so nothing in the user's real home is read or written.
    environment.insert(QStringLiteral("HOME"), root.path());
    generator.setProcessEnvironment(environment);
    generator.start(program, {QStringLiteral("generate"), QStringLiteral("--home=") + daemon.home,
                              QStringLiteral("--no-default-folder")});
    const bool ended = generator.waitForFinished(kAnswerMs);
    daemon.output = generator.readAll();
    if (!ended || generator.exitStatus() != QProcess::NormalExit || generator.exitCode() != 0) {
        daemon.output.prepend("syncthing generate for " + name.toUtf8() + " failed:\n");
        return false;
    }
    // Eight groups of seven capitals or digits joined by dashes. With no match, deviceId stays
    // empty and the result is false.
    static const QRegularExpression id(QStringLiteral("Device ID: *([A-Z0-9]{7}(?:-[A-Z0-9]{7}){7})"));
    const QRegularExpressionMatch match = id.match(QString::fromUtf8(daemon.output));
    daemon.deviceId = match.captured(1);
    return match.hasMatch();
}

// The whole configuration (version 36, as Debian 12's Syncthing 1.19 reads
// it); what it leaves out takes Syncthing's defaults.
bool SyncthingPair::writeConfig(const Daemon &daemon, const Daemon &other) const
{
    // The multi-argument arg fills %1 to %8 in one pass, so a '%3' inside the folder path is not
    // replaced again. Discovery, relays and NAT are off, so each daemon reaches the other only at
    // its loopback listen address.
    const QString config =
        QStringLiteral(R"(<configuration version="36">
    <folder id="%1" label="QuellOrn" path="%2" type="sendreceive" rescanIntervalS="10" fsWatcherEnabled="true" fsWatcherDelayS="1" ignorePerms="false" autoNormalize="true">
        <filesystemType>basic</filesystemType>
        <device id="%3"></device>
        <device id="%4"></device>
        <minDiskFree unit="%">0</minDiskFree>
    </folder>
    <device id="%3" name="self" compression="metadata">
        <address>dynamic</address>
    </device>
    <device id="%4" name="other" compression="metadata">
        <address>tcp://127.0.0.1:%5</address>
    </device>
    <gui enabled="true" tls="false">
        <address>127.0.0.1:%6</address>
        <apikey>%7</apikey>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:%8</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <stunKeepaliveStartS>0</stunKeepaliveStartS>
        <announceLANAddresses>false</announceLANAddresses>
        <reconnectionIntervalS>1</reconnectionIntervalS>
        <startBrowser>false</startBrowser>
        <urAccepted>-1</urAccepted>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <crashReportingEnabled>false</crashReportingEnabled>
        <minHomeDiskFree unit="%">0</minHomeDiskFree>
    </options>
</configuration>
)")
            .arg(kFolderId, Xml(daemon.folder), daemon.deviceId, other.deviceId, QString::number(other.listenPort),
                 QString::number(daemon.guiPort), QString::fromLatin1(daemon.apiKey), QString::number(daemon.listenPort));
    QFile file(daemon.home + QStringLiteral("/config.xml"));
    // Truncate replaces a file from an earlier attempt with other ports. True only when something
    // was written and flushed; the file closes when it goes out of scope.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(config.toUtf8()) > 0 && file.flush();
}

void SyncthingPair::launch(Daemon &daemon)
{
    // The log then holds only this attempt's output.
    daemon.output.clear();
    daemon.process = std::make_unique<QProcess>();
    QProcess &process = *daemon.process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root.path());
    environment.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
    environment.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
    // The daemon itself, not the monitor that would start it as a child of
    // its own: the kernel's kill when this process ends must reach it.
    environment.insert(QStringLiteral("STMONITORED"), QStringLiteral("yes"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The process is the context object, so the handler goes away with it when stop resets it. The
    // daemon reference stays valid because daemons lives as long as the pair.
    QObject::connect(&process, &QProcess::readyRead, &process, [&daemon] {
        daemon.output += daemon.process->readAll();
        if (daemon.output.size() > kLogKept)
            daemon.output.remove(0, daemon.output.size() - kLogKept);
    });
    // Killed by the kernel when this process ends, however it ends.
    process.setChildProcessModifier([parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent already died between the fork and prctl, the signal would never come. The
        // changed parent id shows this, and the child ends itself.
        if (::getppid() != parent)
            ::_exit(1);
    });
    process.start(program, {QStringLiteral("serve"), QStringLiteral("--home=") + daemon.home,
                            QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                            QStringLiteral("--no-upgrade")});
}

bool SyncthingPair::connected(Side side)
{
    // Ping first, a cheap check that the REST interface answers at all.
    if (!running(side) || !rest(side, "/rest/system/ping").contains("pong"))
        return false;
    const QJsonObject connections =
        QJsonDocument::fromJson(rest(side, "/rest/system/connections")).object().value(QLatin1String("connections")).toObject();
    // Connected only when the other daemon's device id is listed with "connected": true.
    return connections.value(daemons[1 - side].deviceId).toObject().value(QLatin1String("connected")).toBool();
}

QByteArray SyncthingPair::rest(Side side, const QByteArray &path)
{
    // Plain HTTP/1.0 with blocking waits; only the body of a 200 reply comes back, and anything
    // else gives an empty result.
    const Daemon &daemon = daemons[side];
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(QHostAddress::LocalHost, daemon.guiPort);
    if (!socket.waitForConnected(kAnswerMs))
        return {};
    socket.write("GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1:" + QByteArray::number(daemon.guiPort)
                 + "\r\nX-API-Key: " + daemon.apiKey + "\r\n\r\n");
    QByteArray reply;
    // HTTP/1.0: the daemon closes the connection after its answer.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(kAnswerMs))
        reply += socket.readAll();
    // Collects bytes that arrived together with the close.
    reply += socket.readAll();
    const qsizetype body = reply.indexOf("\r\n\r\n");
    // In "HTTP/1.0 200 OK" the status code fills bytes 9 to 11.
    if (!reply.startsWith("HTTP/1.") || reply.mid(9, 3) != "200" || body < 0)
        return {};
    return reply.mid(body + 4);
}

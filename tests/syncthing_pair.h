// SPDX-License-Identifier: MIT
// Two real Syncthing daemons on this machine, sharing one folder: the way a
// learner's two computers carry the program's journals to each other. Each
// daemon has its own home and its own copy of the folder inside a temporary
// folder of the pair's own, listens on 127.0.0.1 only, on ports found free
// when it starts, and talks to nothing else: no discovery, no relays, no NAT,
// no usage reports, no upgrades.
//
// The daemons never outlive the test process: the destructor stops them,
// and each is started so that the kernel kills it when the process that
// started it ends in any way (a crash, an abort, SIGKILL).
//
// start() fails the running test (QtTest) when something is missing or a
// daemon does not come up: check QTest::currentTestFailed() after it.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <memory>

class SyncthingPair {
public:
    enum Side { A = 0, B = 1 };

    SyncthingPair();
    ~SyncthingPair();
    SyncthingPair(const SyncthingPair &) = delete;
    SyncthingPair &operator=(const SyncthingPair &) = delete;

    // Makes both homes, starts both daemons and waits until each answers on
    // its REST address and is connected to the other.
    void start();
    // Ends both daemons (asks, waits, then kills); nothing is left running.
    void stop();

    // The side's copy of the shared folder.
    QString folder(Side side) const;
    // The side's Syncthing device id.
    QString deviceId(Side side) const;
    // Whether the side's daemon is running.
    bool running(Side side) const;
    // Whether the side's daemon answers its REST API and sees the other side
    // connected.
    bool connected(Side side);
    // What the side's daemon printed, its latest part, for a failure message.
    QByteArray log(Side side) const;

private:
    struct Daemon {
        QString home;   // its configuration, keys and database
        QString folder; // its copy of the shared folder
        QString deviceId;
        quint16 listenPort = 0;
        quint16 guiPort = 0;
        QByteArray apiKey;
        std::unique_ptr<QProcess> process;
        QByteArray output;
    };

    bool generate(Daemon &daemon, const QString &name);
    bool writeConfig(const Daemon &daemon, const Daemon &other) const;
    void launch(Daemon &daemon);
    // The body of a GET of `path` on the side's REST API; empty when it does
    // not answer.
    QByteArray rest(Side side, const QByteArray &path);

    QString program;
    QTemporaryDir root;
    std::array<Daemon, 2> daemons;
};

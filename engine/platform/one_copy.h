// SPDX-License-Identifier: MIT
// One running copy of the program per user. Two copies would each write the
// settings file when they close, the last one over the other's scores.
//
// The running copy holds a lock on a file in the user's runtime folder (flock:
// the system lets go of it when the copy ends, crashed or not) and listens
// on a local (AF_UNIX) stream socket beside it. A later start finds the lock
// taken, hands its file to the running copy over the socket and ends; the
// running copy gets the file on its event loop. A message is the path's
// length in UTF-8 bytes (four bytes, most significant first) and the path;
// the running copy answers each whole message with one byte. The socket a
// crashed copy left is taken over with its lock. Nothing is written to the
// lock file, so taking it costs no wait for the disk before the first frame.
//
// main() claims before it builds the main window; `--convert` never gets
// here. QtCore and POSIX only: the event loop watches the sockets, so a slow
// or silent client never holds the running copy up; each client has a short
// time of its own to send its message, and past 16 waiting the one waiting
// longest is dropped, so silent clients cannot keep a real start out.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <list>
#include <memory>

class QSocketNotifier;

class OneCopy {
public:
    enum class Start {
        Running,    // this is the running copy now
        HandedOver, // the running copy took the file; this start ends
        Failed,     // a copy is running but took no file: `problem` says why
        Unguarded,  // no lock or no socket could be had: this copy runs, and
                    // later starts cannot hand it a file; `problem` says why
    };

    // `folder` holds the lock file and the socket.
    explicit OneCopy(const QString &folder);
    // The running copy's lock and socket go with it.
    ~OneCopy();
    OneCopy(const OneCopy &) = delete;
    OneCopy &operator=(const OneCopy &) = delete;

    // Becomes the running copy, or hands `path` (absolute; empty for none) to
    // the running copy. Waits at most `patience` for a copy that holds the
    // lock but does not listen yet (it started at the same moment) or does
    // not answer.
    Start claimOrHandOver(const QString &path, std::chrono::milliseconds patience, QString *problem);
    // Called on the event loop with each path handed over, once this is the
    // running copy.
    void onHandedOver(std::function<void(const QString &)> receive);

    QString socketPath() const;

private:
    struct Client;
    bool listen(QString *problem);
    void acceptWaiting();
    void readFrom(Client &client);
    void drop(Client &client);

    QString folder;
    int lock = -1; // the lock file, open; locked while this is the running copy
    int listener = -1;
    QSocketNotifier *listenerNotifier = nullptr;
    std::list<std::unique_ptr<Client>> clients;
    std::function<void(const QString &)> receive;
};

// The first of these that is a folder of the user's own, closed to others
// and no symbolic link: the user's runtime folder ($XDG_RUNTIME_DIR), else
// "quellorn-<uid>" in the temporary folder, else "quellorn" in the user's
// cache folder (~/.cache), the last two made when missing. Empty when none
// can be used safely; `problem` then says why.
QString OneCopyFolder(QString *problem);
// The same with the three folders given.
QString OneCopyFolder(const QString &runtime, const QString &temporary, const QString &cache, QString *problem);

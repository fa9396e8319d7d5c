// SPDX-License-Identifier: MIT
// Disks that fail a save for real, not by permissions (which root ignores):
// a file-size limit on this process, which any user may set and which makes
// a write past it fail with EFBIG, and a small tmpfs filled to the last
// byte, which needs root to mount.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// While it lives, no file of this process can grow past `bytes`.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Past the limit the kernel sends SIGXFSZ, which would end the test;
        // ignored, the write fails with EFBIG as a full disk's does. The
        // program ignores it itself from main(); this stands in for that
        // here, so the processes of their own in test_failing_disk and
        // test_command_line check the program's own doing, without it.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limited = old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old{};
    void (*oldHandler)(int) = SIG_DFL;
};

// A small tmpfs (64 KiB unless told) mounted on a temporary folder; fill()
// takes every free byte. mounted() is false where this user cannot mount.
class SmallTmpfs {
public:
    explicit SmallTmpfs(const QString &size = QStringLiteral("64k"))
    {
        if (geteuid() == 0 && folder.isValid())
            ok = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                             QStringLiteral("-o"), QStringLiteral("size=") + size,
                                                             QStringLiteral("tmpfs"), folder.path()})
                 == 0;
    }
    ~SmallTmpfs()
    {
        if (ok)
            QProcess::execute(QStringLiteral("umount"), {folder.path()});
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool mounted() const { return ok; }
    QString path() const { return folder.path(); }
    QString filePath(const QString &name) const { return folder.filePath(name); }
    // Writes a filler file until the file system refuses another byte.
    void fill() const
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
    }

private:
    QTemporaryDir folder;
    bool ok = false;
};

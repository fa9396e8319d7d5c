// SPDX-License-Identifier: MIT
#include "engine/files/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kTemporaryMark = QStringLiteral(".quellorn-");
constexpr int kRandomLetters = 6;

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString RandomLetters()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString letters;
    for (int i = 0; i < kRandomLetters; ++i)
        letters += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    return letters;
}

// The file a save of `path` replaces: a symbolic link's final target, so the
// link stays a link.
QString SavedFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString target = info.canonicalFilePath();
    // A dangling link: the file it names is made.
    return target.isEmpty() ? QFileInfo(info.symLinkTarget()).absoluteFilePath() : target;
}

// Temporary files an earlier save of `target` left behind.
void RemoveLeftovers(const QString &target)
{
    const QFileInfo info(target);
    const QString name = info.fileName();
    const QDir folder = info.dir();
    // Every name, not a name filter: a file name may hold wildcard characters.
    const QStringList candidates = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &candidate : candidates) {
        if (!IsSaveTemporaryName(candidate, name))
            continue;
        const QByteArray leftover = QFile::encodeName(folder.filePath(candidate));
        const int fd = ::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat about {};
        // A save under way holds its file locked.
        if (::fstat(fd, &about) == 0 && S_ISREG(about.st_mode) && about.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(leftover.constData());
        ::close(fd);
    }
}

} // namespace

bool IsSaveTemporaryName(const QString &name, const QString &target)
{
    const QString start = target + kTemporaryMark;
    if (target.isEmpty() || name.size() != start.size() + kRandomLetters || !name.startsWith(start))
        return false;
    for (const QChar letter : QStringView(name).sliced(start.size()))
        if (!((letter >= u'0' && letter <= u'9') || (letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z')))
            return false;
    return true;
}

namespace {

// A new temporary file beside the target, open for writing, its name in
// *temporary; on failure minus the errno.
int OpenTemporary(const QString &target, QByteArray *temporary)
{
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        *temporary = QFile::encodeName(target + kTemporaryMark + RandomLetters());
        // 0666 less the umask, as any new file; the old file's permissions below.
        fd = ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return -errno;
    }
    return fd < 0 ? -EEXIST : fd;
}

// Every byte written; 0, or the errno of the write that failed.
int WriteAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

} // namespace

bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    auto fail = [reason](int error) {
        if (reason)
            *reason = SystemReason(error);
        return false;
    };
    const QString target = SavedFile(path);
    RemoveLeftovers(target);

    QByteArray temporary;
    int fd = OpenTemporary(target, &temporary);
    if (fd < 0)
        return fail(-fd);
    bool renamed = false;
    const auto cleanUp = qScopeGuard([&] {
        if (fd >= 0)
            ::close(fd);
        if (!renamed)
            ::unlink(temporary.constData());
    });
    // Held until the file is renamed or removed: a save of the same file
    // meanwhile does not take it for a leftover.
    ::flock(fd, LOCK_EX);
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0 && S_ISREG(old.st_mode)
        && ::fchmod(fd, old.st_mode & 07777) != 0)
        return fail(errno);

    if (const int error = WriteAll(fd, bytes); error != 0)
        return fail(error);
    // Some file systems only find out at the sync that the blocks are not there.
    if (::fsync(fd) != 0)
        return fail(errno);
    // Renamed while still open and locked.
    if (::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        return fail(errno);
    renamed = true;
    return true;
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

// SPDX-License-Identifier: MIT
#include "engine/save_file.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(path);
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // Written straight to the temporary file's descriptor. Through QSaveFile,
    // a write that fits its buffer only reaches the disk at commit(), and this
    // Qt then ignores a failure (a full disk, a file-size limit) and renames
    // the cut file over the old one; nor does it say why a write failed.
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file.handle(), data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(SystemReason(errno));
        }
        data += written;
        left -= written;
    }
    // Some file systems only find out at the sync that the blocks are not there.
    if (::fsync(file.handle()) != 0)
        return fail(SystemReason(errno));
    if (file.commit())
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
}

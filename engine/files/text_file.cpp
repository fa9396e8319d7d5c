// SPDX-License-Identifier: MIT
#include "engine/files/text_file.h"

#include "engine/base/quiz_texts.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString DecodeText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    // Latin-1 would turn 0x80..0x9F into control characters instead of €, ‘ ’ …
    // Opening the converter costs more than decoding a short file, so each
    // thread opens it once; reset, it decodes as a new one would.
    thread_local QStringDecoder windows1252("windows-1252");
    if (!windows1252.isValid()) // a Qt built without ICU: the nearest there is
        return QString::fromLatin1(bytes);
    windows1252.resetState();
    return windows1252.decode(bytes);
}

bool CanBeText(QByteArrayView bytes)
{
    constexpr QByteArrayView kTextControls("\t\n\v\f\r\x1a");
    qsizetype controls = 0;
    for (const char c : bytes) {
        if (c == 0)
            return false;
        if (uchar(c) < 0x20 && kTextControls.indexOf(c) < 0)
            ++controls;
    }
    return controls * 20 <= bytes.size();
}

LineWalk::LineWalk(QStringView whole) : text(whole), crEnds(whole.contains(u'\r'))
{
}

std::optional<QStringView> LineWalk::next()
{
    if (at >= text.size())
        return std::nullopt;
    const qsizetype end = text.indexOf(crEnds ? u'\r' : u'\n', at);
    if (end < 0) {
        const QStringView line = text.sliced(at);
        at = text.size();
        return line;
    }
    const QStringView line = text.sliced(at, end - at);
    at = end + 1;
    if (crEnds && at < text.size() && text.at(at) == u'\n')
        ++at;
    return line;
}

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    LineWalk walk(text);
    while (const std::optional<QStringView> line = walk.next())
        lines.append(line->toString());
    return lines;
}

QByteArrayView CappedBytes(QByteArrayView bytes)
{
    return bytes.first(qMin<qsizetype>(bytes.size(), kMaxTextFileBytes));
}

QStringList TextLines(QByteArrayView bytes)
{
    return SplitLines(DecodeText(CappedBytes(bytes)));
}

namespace {

// Why a file is refused, from the errno of its stat, open or read.
QString ReadProblem(const QString &path, int error)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QuizTexts::tr("%1 does not exist.").arg(shown);
    case EACCES:
    case EPERM:
        return QuizTexts::tr("You are not allowed to read %1.").arg(shown);
    default:
        return QuizTexts::tr("%1 could not be read.").arg(shown);
    }
}

QString NotOrdinaryProblem(const QString &path, mode_t mode)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (S_ISDIR(mode))
        return QuizTexts::tr("%1 is a folder, not a file.").arg(shown);
    return QuizTexts::tr("%1 is not an ordinary file, so it cannot be read.").arg(shown);
}

QString TooLargeProblem(const QString &path)
{
    return QuizTexts::tr("%1 is too large: files of more than %L2 MiB are not read.")
        .arg(QDir::toNativeSeparators(path))
        .arg(kMaxTextFileBytes / (1024 * 1024));
}

// The open file's bytes up to one past kMaxTextFileBytes; nothing when a read
// fails, whose errno *error then holds. An ordinary file is read the same with
// O_NONBLOCK set. In pieces: the size from fstat may be out of date by the
// time of the read, and setting aside the whole cap for every file would be
// wasteful. One byte past the cap tells a file that is too large.
std::optional<QByteArray> ReadCapped(int fd, int *error)
{
    constexpr qsizetype kPiece = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() <= kMaxTextFileBytes) {
        const qsizetype had = bytes.size();
        const qsizetype want = qMin<qsizetype>(kPiece, kMaxTextFileBytes + 1 - had);
        bytes.resize(had + want);
        const ssize_t got = ::read(fd, bytes.data() + had, size_t(want));
        if (got < 0) {
            *error = errno;
            bytes.resize(had);
            if (*error == EINTR)
                continue;
            return std::nullopt;
        }
        bytes.resize(had + got);
        if (got == 0)
            break;
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> ReadTextFile(const QString &path, QString *problem)
{
    auto refuse = [problem](const QString &why) -> std::optional<QByteArray> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    if (path.isEmpty())
        return refuse(QuizTexts::tr("No file was chosen."));
    const QByteArray name = QFile::encodeName(path);
    // A look first, so that a device is not even opened (opening some has
    // effects of its own)...
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return refuse(ReadProblem(path, errno));
    if (!S_ISREG(info.st_mode))
        return refuse(NotOrdinaryProblem(path, info.st_mode));
    // ... and the decision on what was opened, since the name may stand for
    // something else by then. Without O_NONBLOCK, opening a pipe waits for a
    // writer, which may never come.
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return refuse(ReadProblem(path, errno));
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &info) != 0)
        return refuse(ReadProblem(path, errno));
    if (!S_ISREG(info.st_mode))
        return refuse(NotOrdinaryProblem(path, info.st_mode));
    if (info.st_size > kMaxTextFileBytes)
        return refuse(TooLargeProblem(path));

    int error = 0;
    std::optional<QByteArray> bytes = ReadCapped(fd, &error);
    if (!bytes)
        return refuse(ReadProblem(path, error));
    if (bytes->size() > kMaxTextFileBytes)
        return refuse(TooLargeProblem(path));
    if (problem)
        problem->clear();
    return bytes;
}

// SPDX-License-Identifier: MIT
#include "history/write_ahead_log.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QVariantList>
#include <QtEndian>

#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qsizetype kLogHeader = 32;
constexpr qsizetype kFrameHeader = 24;
constexpr quint32 kMagic = 0x377f0682; // the low bit: checksums of big-endian words

quint32 BigEndian(const char *bytes)
{
    return qFromBigEndian<quint32>(bytes);
}

// SQLite's running checksum of a log: over pairs of 32-bit words, in the
// byte order the log's magic number gives.
struct Checksum {
    quint32 s0 = 0;
    quint32 s1 = 0;
    bool bigEndian = true;

    void add(const char *bytes, qsizetype size)
    {
        for (qsizetype i = 0; i + 8 <= size; i += 8) {
            const quint32 x0 = bigEndian ? qFromBigEndian<quint32>(bytes + i) : qFromLittleEndian<quint32>(bytes + i);
            const quint32 x1 =
                bigEndian ? qFromBigEndian<quint32>(bytes + i + 4) : qFromLittleEndian<quint32>(bytes + i + 4);
            s0 += x0 + s1;
            s1 += x1 + s0;
        }
    }
    bool matches(const char *stored) const { return BigEndian(stored) == s0 && BigEndian(stored + 4) == s1; }
};

// A statement's one row on a connection of its own; nothing when it fails,
// with the error.
std::optional<QVariantList> OneRow(const QString &databaseName, const QString &options, const QString &statement,
                                   QSqlError &error)
{
    std::optional<QVariantList> row;
    const QString name = QStringLiteral("quellorn-log-check-%1").arg(quintptr(&row));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databaseName);
        db.setConnectOptions(options);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement) && query.next()) {
                row.emplace();
                for (int i = 0; i < query.record().count(); ++i)
                    row->append(query.value(i));
            } else {
                error = query.lastError();
            }
            query.finish();
        } else {
            error = db.lastError();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return row;
}

} // namespace

bool LogKeepsTheTests(const QString &databasePath)
{
    // The file alone: an immutable database is read without its log.
    const QString alone = QUrl::fromLocalFile(databasePath).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1");
    const QString aloneOptions = QStringLiteral("QSQLITE_OPEN_URI") + u';' + QStringLiteral("QSQLITE_OPEN_READONLY");
    QSqlError error;
    const std::optional<QVariantList> last =
        OneRow(alone, aloneOptions, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tests"), error);
    if (!last)
        return true; // no tests of its own to keep (a new history), or nothing to tell by
    // How many tests there are up to the file's last, when they finished, and
    // the last one whole with its answers.
    const QString tests =
        QStringLiteral("SELECT (SELECT COUNT(*) FROM tests WHERE id <= %1),"
                       " (SELECT COALESCE(SUM(finished_ms), 0) FROM tests WHERE id <= %1),"
                       " (SELECT bank_path || char(31) || finished_ms || char(31) || length FROM tests WHERE id = %1),"
                       " (SELECT group_concat(question || char(31) || right_answer || char(31) || typed, char(30))"
                       " FROM (SELECT * FROM answers WHERE test_id = %1 ORDER BY position))")
            .arg(last->at(0).toLongLong());
    const std::optional<QVariantList> before = OneRow(alone, aloneOptions, tests, error);
    if (!before)
        return true;
    // With the log, read-only: such a connection never writes the log back.
    const std::optional<QVariantList> after = OneRow(databasePath, QStringLiteral("QSQLITE_OPEN_READONLY"), tests, error);
    if (!after) {
        // A log that leaves the tables unreadable is not this file's; one
        // that could not be read for another reason is left to SQLite.
        const int code = error.nativeErrorCode().toInt() & 0xff;
        return !(code == 1 || code == 11 || code == 26);
    }
    return *after == *before;
}

LogBelonging LogBelongingTo(const QString &databasePath)
{
    QFile log(databasePath + QStringLiteral("-wal"));
    QFile database(databasePath);
    if (!log.open(QIODevice::ReadOnly) || !database.open(QIODevice::ReadOnly))
        return LogBelonging::None;
    const QByteArray header = log.read(kLogHeader);
    if (header.size() < kLogHeader || (BigEndian(header.constData()) & ~1u) != kMagic)
        return LogBelonging::None;
    Checksum sum;
    sum.bigEndian = (BigEndian(header.constData()) & 1u) != 0;
    sum.add(header.constData(), 24);
    if (!sum.matches(header.constData() + 24))
        return LogBelonging::None; // SQLite reads no frame of it
    const qint64 pageSize = BigEndian(header.constData() + 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return LogBelonging::None;

    // Frames count up to the last one that ends a transaction.
    quint32 lastSize = 0;
    for (;;) {
        const QByteArray frame = log.read(kFrameHeader + pageSize);
        if (frame.size() < kFrameHeader + pageSize || frame.mid(8, 8) != header.mid(16, 8))
            break; // a frame of an earlier round of the log, or a cut one
        sum.add(frame.constData(), 8);
        sum.add(frame.constData() + kFrameHeader, pageSize);
        if (!sum.matches(frame.constData() + 16))
            break;
        if (const quint32 size = BigEndian(frame.constData() + 4))
            lastSize = size;
    }
    if (lastSize == 0)
        return LogBelonging::None;

    const QByteArray firstPage = database.read(pageSize);
    if (firstPage.size() < 100)
        return LogBelonging::Belongs; // a new history, all of it still in its log
    if (qFromBigEndian<quint16>(firstPage.constData() + 16) != (pageSize == 65536 ? 1 : pageSize))
        return LogBelonging::Foreign;
    if (lastSize < database.size() / pageSize)
        return LogBelonging::Foreign;
    database.close();
    log.close();
    return LogKeepsTheTests(databasePath) ? LogBelonging::Belongs : LogBelonging::Foreign;
}

bool LogInUse(const QString &databasePath)
{
    const QByteArray name = QFile::encodeName(databasePath + QStringLiteral("-shm"));
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The byte SQLite's unix VFS read-locks in the -shm for as long as a
    // connection is open (UNIX_SHM_DMS).
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 128;
    lock.l_len = 1;
    const bool inUse = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return inUse;
}

// SPDX-License-Identifier: MIT
#include "engine/journal/journal_record.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QtEndian>

bool IsRecordId(const QString &id)
{
    // Only lowercase hex is accepted, so an id with uppercase digits is not a record id.
    if (id.size() != 32)
        return false;
    for (const QChar c : id) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

QString NewRecordId()
{
    quint32 bits[4];
    // Four 32-bit words, each written as 8 zero-padded hex digits, give 32 lowercase digits; 0x1a
    // becomes "0000001a".
    QRandomGenerator::system()->fillRange(bits);
    QString id;
    for (const quint32 part : bits)
        id += QStringLiteral("%1").arg(part, 8, 16, QLatin1Char('0'));
    return id;
}

qint64 LocalDayOf(const QDateTime &finishedUtc)
{
    // The day follows this computer's time zone, so one instant can fall on different days on
    // different computers. Storing it keeps the writer's day.
    return finishedUtc.toLocalTime().date().toJulianDay();
}

JournalRecord RecordOf(const TestLog &log, const QString &id, const QString &computerId, qint64 day)
{
    // The values are listed in JournalRecord's field order; answers start empty and are copied
    // below.
    JournalRecord record{id,
                         computerId,
                         log.finishedUtc.toMSecsSinceEpoch(),
                         day,
                         log.bankTitle,
                         log.bankPath,
                         log.practice,
                         log.otherWayRound,
                         log.finished,
                         log.length,
                         log.rightCount,
                         log.percent,
                         {}};
    record.answers.reserve(log.answers.size());
    for (const LoggedAnswer &a : log.answers) {
        record.answers.append(
            JournalAnswer{a.question, a.rightAnswer, a.typed, a.right, a.otherWayRound, a.listTitle, a.listPath});
    }
    return record;
}

TestLog LogOf(const JournalRecord &record)
{
    TestLog log;
    log.answers.reserve(record.answers.size());
    for (const JournalAnswer &a : record.answers) {
        log.answers.append(
            LoggedAnswer{a.question, a.rightAnswer, a.typed, a.right, a.otherWayRound, a.listTitle, a.listPath});
    }
    log.practice = record.practice;
    log.otherWayRound = record.otherWayRound;
    log.finished = record.finished;
    log.length = record.length;
    log.rightCount = record.rightCount;
    log.percent = record.percent;
    log.bankTitle = record.listTitle;
    log.bankPath = record.listPath;
    // finishedMs is read back as UTC, undoing RecordOf's toMSecsSinceEpoch.
    log.finishedUtc = QDateTime::fromMSecsSinceEpoch(record.finishedMs, Qt::UTC);
    log.recordId = record.id;
    log.computerId = record.computerId;
    log.day = record.day;
    return log;
}

JournalRecord RecordOf(const TestLog &log)
{
    return RecordOf(log, log.recordId, log.computerId, log.day);
}

namespace {

// Each fact with its length before it, so that no two records' facts run
// together into the same bytes.
class DigestInput {
public:
    void add(qint64 number)
    {
        char bytes[8];
        // Numbers are written as 8 big-endian bytes, so the digest is the same on every byte
        // order.
        qToBigEndian(number, bytes);
        hash.addData(QByteArrayView(bytes, 8));
    }
    void add(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        // The length prefix keeps fields apart: titles "ab","c" hash differently from "a","bc". A
        // null and an empty text both add the length 0 and no bytes.
        add(qint64(utf8.size()));
        hash.addData(utf8);
    }
    QString hex() const { return QString::fromLatin1(hash.result().toHex()); }

private:
    QCryptographicHash hash{QCryptographicHash::Sha256};
};

} // namespace

QString ContentDigest(const JournalRecord &record)
{
    DigestInput in;
    // The id and computer are left out, so the same round under two ids gives one digest.
    for (const qint64 number : {record.finishedMs, record.day})
        in.add(number);
    in.add(record.listTitle);
    in.add(record.listPath);
    for (const qint64 number : {qint64(record.practice), qint64(record.otherWayRound), qint64(record.finished),
                                qint64(record.length), qint64(record.rightCount), qint64(record.percent),
                                qint64(record.answers.size())}) {
        in.add(number);
    }
    for (const JournalAnswer &a : record.answers) {
        for (const QString *text : {&a.question, &a.rightAnswer, &a.typed})
            in.add(*text);
        in.add(qint64(a.right));
        in.add(qint64(a.otherWayRound));
        in.add(a.listTitle);
        in.add(a.listPath);
    }
    return in.hex();
}

QString ContentDigest(const TestLog &log)
{
    // The log's id, computer and day pass through RecordOf; only the day reaches the digest.
    return ContentDigest(RecordOf(log));
}

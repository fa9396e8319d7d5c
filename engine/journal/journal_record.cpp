// SPDX-License-Identifier: MIT
#include "engine/journal/journal_record.h"

#include <QDateTime>

bool IsRecordId(const QString &id)
{
    if (id.size() != 32)
        return false;
    for (const QChar c : id) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

JournalRecord RecordOf(const TestLog &log, const QString &id, const QString &computerId, qint64 day)
{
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
    log.finishedUtc = QDateTime::fromMSecsSinceEpoch(record.finishedMs, Qt::UTC);
    return log;
}

// SPDX-License-Identifier: MIT
// Builders for history tests: test logs, and a look straight into a history
// database with Qt SQL, past the store.
#pragma once

#include "engine/test_log.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>

// A finished test of `rights.size()` questions "<tag> q1".."<tag> qN" with
// answers "<tag> a1"..; wrong answers are typed as "<tag> x<i>".
inline TestLog MakeLog(const QString &tag, const QList<bool> &rights, const QString &bankPath = QStringLiteral("/banks/dutch.txt"),
                       bool practice = false, const QDateTime &finished = QDateTime(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC))
{
    TestLog log;
    log.practice = practice;
    log.finished = true;
    log.length = int(rights.size());
    log.bankTitle = QStringLiteral("Title of ") + bankPath.section(QLatin1Char('/'), -1);
    log.bankPath = bankPath;
    log.finishedUtc = finished;
    for (int i = 0; i < rights.size(); ++i) {
        const QString n = QString::number(i + 1);
        log.answers << LoggedAnswer{tag + QStringLiteral(" q") + n, tag + QStringLiteral(" a") + n,
                                    rights[i] ? tag + QStringLiteral(" a") + n : tag + QStringLiteral(" x") + n, rights[i]};
        log.rightCount += rights[i];
    }
    log.percent = log.length ? log.rightCount * 100 / log.length : 0;
    return log;
}

// Every row of a statement run on the database file, as text; ["error", …]
// when it fails.
inline QList<QStringList> Sql(const QString &path, const QString &statement)
{
    QList<QStringList> rows;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return {{QStringLiteral("error"), db.lastError().text()}};
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            rows = {{QStringLiteral("error"), query.lastError().text()}};
        } else {
            while (query.next()) {
                QStringList row;
                for (int i = 0; i < query.record().count(); ++i)
                    row << query.value(i).toString();
                rows << row;
            }
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

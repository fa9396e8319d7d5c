// SPDX-License-Identifier: MIT
// Builders for history tests: test logs, a history file as the first or the
// second version of the program wrote it, and a look straight into a history
// database with Qt SQL, past the store.
#pragma once

#include "engine/memory/cards.h"
#include "engine/memory/fsrs.h"
#include "engine/memory/test_log.h"

#include <QHash>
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
                                    rights[i] ? tag + QStringLiteral(" a") + n : tag + QStringLiteral(" x") + n, rights[i], false, {}, {}};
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

// A history file as the program's first version wrote these logs (its
// tables written out here as they were, not taken from the store): each
// answer's direction is its test's. Empty when it worked, else why not.
inline QString WriteVersion1History(const QString &path, const QList<TestLog> &logs)
{
    const QString name = QUuid::createUuid().toString();
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            problem = db.lastError().text();
        QSqlQuery query(db);
        const auto run = [&query, &problem](const QString &statement, const QVariantList &values = {}) {
            query.prepare(statement);
            for (const QVariant &value : values)
                query.addBindValue(value);
            if (problem.isEmpty() && !query.exec())
                problem = statement + QStringLiteral(": ") + query.lastError().text();
        };
        db.transaction();
        run(QStringLiteral("CREATE TABLE tests(id INTEGER PRIMARY KEY, finished_ms INTEGER NOT NULL,"
                           " bank_title TEXT NOT NULL, bank_path TEXT NOT NULL, practice INTEGER NOT NULL,"
                           " other_way_round INTEGER NOT NULL, length INTEGER NOT NULL,"
                           " right_count INTEGER NOT NULL, percent INTEGER NOT NULL)"));
        run(QStringLiteral("CREATE TABLE answers(id INTEGER PRIMARY KEY, test_id INTEGER NOT NULL REFERENCES tests(id),"
                           " position INTEGER NOT NULL, question TEXT NOT NULL, right_answer TEXT NOT NULL,"
                           " typed TEXT NOT NULL, right INTEGER NOT NULL, UNIQUE(test_id, position))"));
        run(QStringLiteral("CREATE INDEX tests_by_bank ON tests(bank_path, finished_ms)"));
        run(QStringLiteral("CREATE TABLE words(bank_path TEXT NOT NULL, question TEXT NOT NULL,"
                           " right_answer TEXT NOT NULL, asked INTEGER NOT NULL, wrong INTEGER NOT NULL,"
                           " last_typed TEXT NOT NULL, last_answer_id INTEGER NOT NULL,"
                           " PRIMARY KEY(bank_path, question, right_answer)) WITHOUT ROWID"));
        for (const TestLog &log : logs) {
            run(QStringLiteral("INSERT INTO tests(finished_ms, bank_title, bank_path, practice, other_way_round, length,"
                               " right_count, percent) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
                {log.finishedUtc.toMSecsSinceEpoch(), log.bankTitle, log.bankPath, int(log.practice),
                 int(log.otherWayRound), log.length, log.rightCount, log.percent});
            const QVariant testId = query.lastInsertId();
            for (int i = 0; i < log.answers.size(); ++i) {
                const LoggedAnswer &a = log.answers[i];
                run(QStringLiteral("INSERT INTO answers(test_id, position, question, right_answer, typed, right)"
                                   " VALUES(?, ?, ?, ?, ?, ?)"),
                    {testId, i + 1, a.question, a.rightAnswer, a.typed, int(a.right)});
                const QVariant answerId = query.lastInsertId();
                run(QStringLiteral("INSERT INTO words VALUES(?, ?, ?, 1, ?, ?, ?) ON CONFLICT DO UPDATE SET"
                                   " asked = asked + 1, wrong = wrong + excluded.wrong,"
                                   " last_typed = excluded.last_typed, last_answer_id = excluded.last_answer_id"),
                    {log.bankPath, a.question, a.rightAnswer, int(!a.right), a.typed, answerId});
            }
        }
        run(QStringLiteral("PRAGMA user_version=1"));
        if (problem.isEmpty())
            db.commit();
        else
            db.rollback();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

// A history file as the program's second version wrote these logs: the
// first version's tables, each answer with its own direction, and each
// card's memory as the answers reviewed it in the order the logs are given
// (on the local day each finished). Empty when it worked, else why not.
inline QString WriteVersion2History(const QString &path, const QList<TestLog> &logs)
{
    QString problem = WriteVersion1History(path, logs);
    if (!problem.isEmpty())
        return problem;
    QHash<CardKey, CardMemory> cards;
    for (const TestLog &log : logs)
        for (const LoggedAnswer &a : log.answers)
            cards[CardKeyOf(a)] = Review(cards.value(CardKeyOf(a)), a.right,
                                         log.finishedUtc.toLocalTime().date().toJulianDay());
    QStringList statements = {
        "ALTER TABLE answers ADD COLUMN other_way_round INTEGER NOT NULL DEFAULT 0",
        "CREATE TABLE cards(question TEXT NOT NULL, answer TEXT NOT NULL, other_way_round INTEGER NOT NULL,"
        " stability REAL NOT NULL, difficulty REAL NOT NULL, last_day INTEGER NOT NULL, due_day INTEGER NOT NULL,"
        " reviews INTEGER NOT NULL, PRIMARY KEY(question, answer, other_way_round)) WITHOUT ROWID",
    };
    // The answers went in in the logs' order: their ids count them.
    qint64 id = 0;
    for (const TestLog &log : logs)
        for (const LoggedAnswer &a : log.answers)
            statements << QStringLiteral("UPDATE answers SET other_way_round = %1 WHERE id = %2")
                              .arg(int(a.otherWayRound))
                              .arg(++id);
    for (auto card = cards.cbegin(); card != cards.cend(); ++card)
        statements << QStringLiteral("INSERT INTO cards VALUES('%1', '%2', %3, %4, %5, %6, %7, %8)")
                          .arg(QString(card.key().question).replace('\'', "''"),
                               QString(card.key().answer).replace('\'', "''"))
                          .arg(int(card.key().otherWayRound))
                          .arg(card->stability, 0, 'g', 17)
                          .arg(card->difficulty, 0, 'g', 17)
                          .arg(card->lastDay)
                          .arg(card->dueDay)
                          .arg(card->reviews);
    statements << "PRAGMA user_version=2";
    for (const QString &statement : statements) {
        const QList<QStringList> result = Sql(path, statement);
        if (!result.isEmpty() && result.first().value(0) == QLatin1String("error"))
            return statement + QStringLiteral(": ") + result.first().value(1);
    }
    return {};
}

// A history file as the program's third version wrote these logs: the
// second version's, each card with the texts and list it was last asked
// with, and each answer's own list (none here). Empty when it worked, else
// why not.
inline QString WriteVersion3History(const QString &path, const QList<TestLog> &logs)
{
    QString problem = WriteVersion2History(path, logs);
    if (!problem.isEmpty())
        return problem;
    QStringList statements = {
        "ALTER TABLE cards ADD COLUMN shown TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE cards ADD COLUMN expected TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE cards ADD COLUMN list_title TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE cards ADD COLUMN list_path TEXT NOT NULL DEFAULT ''",
        "CREATE INDEX cards_by_due ON cards(due_day) WHERE reviews > 0",
        "ALTER TABLE answers ADD COLUMN list_title TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE answers ADD COLUMN list_path TEXT NOT NULL DEFAULT ''",
    };
    for (const TestLog &log : logs)
        for (const LoggedAnswer &a : log.answers)
            statements << QStringLiteral("UPDATE cards SET shown = '%1', expected = '%2', list_title = '%3',"
                                         " list_path = '%4' WHERE question = '%5' AND answer = '%6'")
                              .arg(QString(a.question).replace('\'', "''"), QString(a.rightAnswer).replace('\'', "''"),
                                   QString(log.bankTitle).replace('\'', "''"), QString(log.bankPath).replace('\'', "''"),
                                   QString(CardKeyOf(a).question).replace('\'', "''"),
                                   QString(CardKeyOf(a).answer).replace('\'', "''"));
    statements << "PRAGMA user_version=3";
    for (const QString &statement : statements) {
        const QList<QStringList> result = Sql(path, statement);
        if (!result.isEmpty() && result.first().value(0) == QLatin1String("error"))
            return statement + QStringLiteral(": ") + result.first().value(1);
    }
    return {};
}

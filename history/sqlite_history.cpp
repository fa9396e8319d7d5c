// SPDX-License-Identifier: MIT
#include "history/sqlite_history.h"

#include "engine/files/save_file.h"
#include "engine/journal/journal_record.h"
#include "history/write_ahead_log.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <chrono>
#include <optional>

#include <sqlite3.h>

namespace {

// Texts marked with QT_TRANSLATE_NOOP("History", …) where they are written.
QString Translated(const char *text)
{
    return QCoreApplication::translate("History", text);
}

// SQLite's primary result codes for a file that is no database, or a broken
// one.
bool IsDamage(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

// SQLite's primary result code for a write refused because the database, or
// its connection, is read-only.
bool IsReadOnly(const QSqlError &error)
{
    return (error.nativeErrorCode().toInt() & 0xff) == 8;
}

QString Reason(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
}

// A null QString is bound as SQL NULL; the columns hold text.
QString NotNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Runs a statement, keeping its error.
bool Run(QSqlQuery &query, const QString &statement, QSqlError &error)
{
    if (query.exec(statement))
        return true;
    error = query.lastError();
    return false;
}

const char *const kCouldNotRead = QT_TRANSLATE_NOOP("History", "The history file %1 could not be read: %2.");

// SQLite makes a database's -wal and -shm files with the database file's
// permissions, and a connection that could only read leaves them behind when
// it closes: made while the file was read-only, they stay read-only after the
// user has made the file writable again, and every connection opened after
// that can only read. Before each opening they are given the permissions of
// a writable file again (which fails, harmlessly, on another user's files).
void MatchLogPermissions(const QString &path)
{
    const QFileInfo database(path);
    if (!database.isFile() || !database.isWritable())
        return;
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QFileInfo log(path + suffix);
        if (log.exists() && !log.isWritable())
            QFile::setPermissions(log.filePath(), database.permissions());
    }
}

// SQLite writes whole pages, and reads the missing end of a page as zeros,
// so a file cut inside its last page opens without complaint: the rows at
// the page's end read as zeros, or a text loses its end (which even
// PRAGMA integrity_check does not see), and later writes build on them.
// Only a cut file ends inside a page; this costs a pragma and a stat, where
// PRAGMA quick_check would read every page at the first use of every run.
bool EndsInsideAPage(const QString &path, QSqlQuery &query)
{
    if (!query.exec(QStringLiteral("PRAGMA page_size")) || !query.next())
        return false;
    const qint64 pageSize = query.value(0).toLongLong();
    query.finish();
    return pageSize > 0 && QFileInfo(path).size() % pageSize != 0;
}

// The tables of the first version. A new file is made with these and then
// brought up to date by the same steps as an old file.
const char *const kVersion1[] = {
    "CREATE TABLE tests("
    " id INTEGER PRIMARY KEY,"
    " finished_ms INTEGER NOT NULL," // UTC, milliseconds since 1970
    " bank_title TEXT NOT NULL,"
    " bank_path TEXT NOT NULL,"
    " practice INTEGER NOT NULL,"
    " other_way_round INTEGER NOT NULL,"
    " length INTEGER NOT NULL,"
    " right_count INTEGER NOT NULL,"
    " percent INTEGER NOT NULL)",
    "CREATE TABLE answers("
    " id INTEGER PRIMARY KEY,"
    " test_id INTEGER NOT NULL REFERENCES tests(id),"
    " position INTEGER NOT NULL,"
    " question TEXT NOT NULL,"
    " right_answer TEXT NOT NULL,"
    " typed TEXT NOT NULL,"
    " right INTEGER NOT NULL,"
    " UNIQUE(test_id, position))",
    "CREATE INDEX tests_by_bank ON tests(bank_path, finished_ms)",
    // Each word's answers summed up, kept with every test recorded: the
    // hardest words are read from here, not counted over every answer.
    "CREATE TABLE words("
    " bank_path TEXT NOT NULL,"
    " question TEXT NOT NULL,"
    " right_answer TEXT NOT NULL,"
    " asked INTEGER NOT NULL,"
    " wrong INTEGER NOT NULL,"
    " last_typed TEXT NOT NULL,"
    " last_answer_id INTEGER NOT NULL,"
    " PRIMARY KEY(bank_path, question, right_answer)) WITHOUT ROWID",
};

// The second version keeps each card's memory (engine/memory/cards.h), kept with
// every test recorded, and each answer's direction: a practice round of
// mistakes may ask words both ways. The first version kept the direction per
// test only, so its answers take their test's.
const char *const kCardsTable = "CREATE TABLE cards("
                                " question TEXT NOT NULL," // comparing form
                                " answer TEXT NOT NULL,"   // comparing form
                                " other_way_round INTEGER NOT NULL,"
                                " stability REAL NOT NULL,"
                                " difficulty REAL NOT NULL,"
                                " last_day INTEGER NOT NULL," // Julian day, local calendar
                                " due_day INTEGER NOT NULL,"
                                " reviews INTEGER NOT NULL,"
                                " PRIMARY KEY(question, answer, other_way_round)) WITHOUT ROWID";
const char *const kAnswerDirection[] = {
    "ALTER TABLE answers ADD COLUMN other_way_round INTEGER NOT NULL DEFAULT 0",
    "UPDATE answers SET other_way_round = 1 WHERE test_id IN (SELECT id FROM tests WHERE other_way_round)",
};

// The third version keeps each card's texts as it was last asked (as the
// list wrote them) and the list it was last asked from, so that a round of
// the words due in every list needs no list file; and each answer's own list
// where it is not its test's (such a round's words come from many lists),
// empty otherwise. Until the answers are replayed, a card shows its
// comparing form. The index counts the due cards without reading the table.
const char *const kVersion3[] = {
    "ALTER TABLE cards ADD COLUMN shown TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE cards ADD COLUMN expected TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE cards ADD COLUMN list_title TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE cards ADD COLUMN list_path TEXT NOT NULL DEFAULT ''",
    "UPDATE cards SET shown = question, expected = answer",
    "CREATE INDEX cards_by_due ON cards(due_day) WHERE reviews > 0",
    "ALTER TABLE answers ADD COLUMN list_title TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE answers ADD COLUMN list_path TEXT NOT NULL DEFAULT ''",
};

// The fourth version shares tests with the learner's other computers: each
// test is a record with an id that never repeats, the local day it finished
// on, the computer whose journal has it ('' until one has), whether it was
// made here and, if so, whether this computer's journal has it yet, whether
// it ran to its end, and a digest of its content (ContentDigest) that tells
// a record met again from another with its id. Each answer keeps its card's
// key, so every answer of a card is found at once: a card touched by a record
// that arrives late is replayed from its first answer. The columns are
// filled in for the tests already there (FillRecords) before the indexes are
// made.
const char *const kVersion4[] = {
    "ALTER TABLE tests ADD COLUMN record_id TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE tests ADD COLUMN day INTEGER NOT NULL DEFAULT 0", // Julian day, local calendar
    "ALTER TABLE tests ADD COLUMN computer_id TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE tests ADD COLUMN made_here INTEGER NOT NULL DEFAULT 1",
    "ALTER TABLE tests ADD COLUMN journaled INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE tests ADD COLUMN finished INTEGER NOT NULL DEFAULT 1",
    "ALTER TABLE tests ADD COLUMN digest TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE answers ADD COLUMN card_question TEXT NOT NULL DEFAULT ''", // comparing form
    "ALTER TABLE answers ADD COLUMN card_answer TEXT NOT NULL DEFAULT ''",   // comparing form
};
const char *const kVersion4Indexes[] = {
    "CREATE UNIQUE INDEX tests_by_record ON tests(record_id)",
    "CREATE INDEX tests_in_order ON tests(finished_ms, record_id)",
    "CREATE INDEX tests_unjournaled ON tests(finished_ms, record_id) WHERE made_here AND NOT journaled",
    "CREATE INDEX answers_by_card ON answers(card_question, card_answer, other_way_round)",
};

bool RunAll(QSqlQuery &query, const auto &statements, QSqlError &error)
{
    for (const char *statement : statements)
        if (!Run(query, QLatin1String(statement), error))
            return false;
    return true;
}

// The list a word was asked from: the answer's own where it has one (a
// round of the words due in every list), else its test's.
struct Origin {
    QString title;
    QString path;
};

Origin OriginOf(const LoggedAnswer &answer, const TestLog &log)
{
    if (answer.listTitle.isEmpty() && answer.listPath.isEmpty())
        return {log.bankTitle, log.bankPath};
    return {answer.listTitle, answer.listPath};
}

// Cards' memories as answers review them, in order, and the texts and list
// each was last asked with; a card answered twice is reviewed twice.
// Recording a test and replaying an old history both go through here.
class CardReviews {
public:
    // `known`: the memories the cards had before.
    explicit CardReviews(QHash<CardKey, CardMemory> known = {}) : before(std::move(known)) {}

    void review(const LoggedAnswer &answer, qint64 day, const Origin &list)
    {
        const CardKey key = CardKeyOf(answer);
        const auto found = reviewed.constFind(key);
        const CardMemory memory = found != reviewed.cend() ? found->memory : before.value(key);
        reviewed.insert(key, KeptCard{AskedWord{answer.question, answer.rightAnswer, answer.otherWayRound},
                                      list.title, list.path, Review(memory, answer.right, day)});
    }

    // Writes every card reviewed: its memory, texts and list.
    bool write(QSqlQuery &query, QSqlError &error) const
    {
        query.prepare(QStringLiteral("INSERT INTO cards(shown, expected, list_title, list_path, question, answer,"
                                     " other_way_round, stability, difficulty, last_day, due_day, reviews)"
                                     " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                     " ON CONFLICT DO UPDATE SET stability = excluded.stability,"
                                     " difficulty = excluded.difficulty, last_day = excluded.last_day,"
                                     " due_day = excluded.due_day, reviews = excluded.reviews,"
                                     " shown = excluded.shown, expected = excluded.expected,"
                                     " list_title = excluded.list_title, list_path = excluded.list_path"));
        return writeEach(query, true, error);
    }

    // Writes the texts and list of every card reviewed that has a row,
    // keeping the memory it has.
    bool writeTexts(QSqlQuery &query, QSqlError &error) const
    {
        query.prepare(QStringLiteral("UPDATE cards SET shown = ?, expected = ?, list_title = ?, list_path = ?"
                                     " WHERE question = ? AND answer = ? AND other_way_round = ?"));
        return writeEach(query, false, error);
    }

private:
    // The statement run for each card: the texts and list, the key, and the
    // memory `withMemory`.
    bool writeEach(QSqlQuery &query, bool withMemory, QSqlError &error) const
    {
        for (auto card = reviewed.cbegin(); card != reviewed.cend(); ++card) {
            const QVariantList values = {NotNull(card->word.question), NotNull(card->word.rightAnswer),
                                         NotNull(card->listTitle),     NotNull(card->listPath),
                                         NotNull(card.key().question), NotNull(card.key().answer),
                                         int(card.key().otherWayRound)};
            for (int i = 0; i < values.size(); ++i)
                query.bindValue(i, values[i]);
            if (withMemory) {
                const CardMemory &memory = card->memory;
                const QVariantList figures = {memory.stability, memory.difficulty, memory.lastDay, memory.dueDay,
                                              memory.reviews};
                for (int i = 0; i < figures.size(); ++i)
                    query.bindValue(int(values.size()) + i, figures[i]);
            }
            if (!query.exec()) {
                error = query.lastError();
                return false;
            }
        }
        return true;
    }

    QHash<CardKey, CardMemory> before;
    QHash<CardKey, KeptCard> reviewed;
};

// The memories of the cards among `keys` that have one. The keys go in as a
// list of values joined with the cards' primary key, a fixed number a
// statement (the last list filled up with its first key again), so that the
// statement is prepared once: one statement per key costs more in Qt SQL
// than in SQLite, and Qt SQL hands SQLite each value as a named one, which
// SQLite looks up among the statement's others while preparing it, so one
// statement for all keys costs more still.
std::optional<QHash<CardKey, CardMemory>> ReadMemories(const QSqlDatabase &db, const QList<CardKey> &keys,
                                                       QSqlError &error)
{
    constexpr qsizetype kKeysAStatement = 50;
    QHash<CardKey, CardMemory> memories;
    if (keys.isEmpty())
        return memories;
    const qsizetype size = std::min(kKeysAStatement, keys.size());
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT c.question, c.answer, c.other_way_round, c.stability, c.difficulty,"
                                      " c.last_day, c.due_day, c.reviews FROM (VALUES (?, ?, ?)%1) AS k"
                                      " JOIN cards c ON c.question = k.column1 AND c.answer = k.column2"
                                      " AND c.other_way_round = k.column3")
                           .arg(QStringLiteral(", (?, ?, ?)").repeated(size - 1)))) {
        error = query.lastError();
        return std::nullopt;
    }
    for (qsizetype from = 0; from < keys.size(); from += size) {
        for (qsizetype i = 0; i < size; ++i) {
            const CardKey &key = keys[from + i < keys.size() ? from + i : from];
            query.bindValue(int(3 * i), NotNull(key.question));
            query.bindValue(int(3 * i + 1), NotNull(key.answer));
            query.bindValue(int(3 * i + 2), int(key.otherWayRound));
        }
        if (!query.exec()) {
            error = query.lastError();
            return std::nullopt;
        }
        while (query.next()) {
            memories.insert(CardKey{query.value(0).toString(), query.value(1).toString(), query.value(2).toInt() != 0},
                            CardMemory{query.value(3).toDouble(), query.value(4).toDouble(),
                                       query.value(5).toLongLong(), query.value(6).toLongLong(),
                                       query.value(7).toInt()});
        }
        query.finish();
    }
    return memories;
}

// What replaying answers writes: cards get their memories, or keep the
// memories they have (a second- or third-version file).
enum class Replay { MemoriesAndTexts, TextsOnly };

// Which answers are replayed: every one, or those of the cards in the
// temporary table `touched` (TouchCards).
enum class Answers { All, OfTouchedCards };

// Answers reviewed again from each card's first, in the one order every
// computer holding the same tests shares: by the time their test finished
// (UTC), then by its record id, then by their place in it; each on its test's
// own day. Each card takes the texts and list of the last answer to it.
bool ReplayAnswers(QSqlQuery &query, Replay replay, Answers answers, QSqlError &error)
{
    query.setForwardOnly(true);
    // The touched cards first, each answer of theirs found in the index of
    // the cards (SQLite, knowing nothing of the temporary table's size,
    // would otherwise read every answer).
    const QString from = answers == Answers::All
                             ? QStringLiteral(" FROM answers a")
                             : QStringLiteral(" FROM temp.touched k CROSS JOIN answers a ON k.question = a.card_question"
                                              " AND k.answer = a.card_answer AND k.other_way_round = a.other_way_round");
    if (!Run(query,
             QStringLiteral("SELECT t.day, a.question, a.right_answer, a.right, a.other_way_round,"
                            " a.list_title = '' AND a.list_path = '', a.list_title, a.list_path,"
                            " t.bank_title, t.bank_path%1 JOIN tests t ON t.id = a.test_id"
                            " ORDER BY t.finished_ms, t.record_id, a.position")
                 .arg(from),
             error))
        return false;
    CardReviews reviews;
    while (query.next()) {
        const int list = query.value(5).toInt() != 0 ? 8 : 6; // the test's, or the answer's own
        reviews.review(LoggedAnswer{query.value(1).toString(), query.value(2).toString(), {},
                                    query.value(3).toInt() != 0, query.value(4).toInt() != 0},
                       query.value(0).toLongLong(), Origin{query.value(list).toString(), query.value(list + 1).toString()});
    }
    if (query.lastError().isValid()) {
        error = query.lastError();
        return false;
    }
    query.finish();
    return replay == Replay::MemoriesAndTexts ? reviews.write(query, error) : reviews.writeTexts(query, error);
}

// The cards of `keys`, in the temporary table ReplayAnswers reads.
bool TouchCards(QSqlQuery &query, const QSet<CardKey> &keys, QSqlError &error)
{
    if (!Run(query,
             QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS touched(question TEXT NOT NULL, answer TEXT NOT NULL,"
                            " other_way_round INTEGER NOT NULL, PRIMARY KEY(question, answer, other_way_round))"
                            " WITHOUT ROWID"),
             error)
        || !Run(query, QStringLiteral("DELETE FROM temp.touched"), error))
        return false;
    query.prepare(QStringLiteral("INSERT INTO temp.touched VALUES(?, ?, ?)"));
    for (const CardKey &key : keys) {
        query.bindValue(0, NotNull(key.question));
        query.bindValue(1, NotNull(key.answer));
        query.bindValue(2, int(key.otherWayRound));
        if (!query.exec()) {
            error = query.lastError();
            return false;
        }
    }
    return true;
}

// The cards of `keys` replayed from their first answers.
bool ReplayCardsOf(QSqlDatabase &db, const QSet<CardKey> &keys, QSqlError &error)
{
    QSqlQuery query(db);
    return keys.isEmpty()
           || (TouchCards(query, keys, error) && ReplayAnswers(query, Replay::MemoriesAndTexts, Answers::OfTouchedCards, error));
}

// A test as the history holds it: its row, its log, its answers' rows.
struct StoredLog {
    qint64 testId = 0;
    TestLog log;
    QList<qint64> answerIds;
};

// The tests the statement's end (`WHERE …` and `ORDER BY …`, over t and a)
// picks, whole: each with its answers in their order.
std::optional<QList<StoredLog>> ReadStoredLogs(QSqlQuery &query, const QString &pick, QSqlError &error)
{
    query.setForwardOnly(true);
    if (!Run(query,
             QStringLiteral("SELECT t.id, t.finished_ms, t.bank_title, t.bank_path, t.practice, t.other_way_round,"
                            " t.length, t.right_count, t.percent, t.finished, t.record_id, t.computer_id, t.day,"
                            " a.id, a.question, a.right_answer, a.typed, a.right, a.other_way_round, a.list_title,"
                            " a.list_path FROM tests t LEFT JOIN answers a ON a.test_id = t.id ")
                 + pick,
             error))
        return std::nullopt;
    QList<StoredLog> logs;
    while (query.next()) {
        if (logs.isEmpty() || logs.last().testId != query.value(0).toLongLong()) {
            StoredLog &stored = logs.emplace_back();
            stored.testId = query.value(0).toLongLong();
            TestLog &log = stored.log;
            log.finishedUtc = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
            log.bankTitle = query.value(2).toString();
            log.bankPath = query.value(3).toString();
            log.practice = query.value(4).toInt() != 0;
            log.otherWayRound = query.value(5).toInt() != 0;
            log.length = query.value(6).toInt();
            log.rightCount = query.value(7).toInt();
            log.percent = query.value(8).toInt();
            log.finished = query.value(9).toInt() != 0;
            log.recordId = query.value(10).toString();
            log.computerId = query.value(11).toString();
            log.day = query.value(12).toLongLong();
        }
        if (query.value(13).isNull())
            continue; // a test without answers
        logs.last().answerIds << query.value(13).toLongLong();
        logs.last().log.answers << LoggedAnswer{query.value(14).toString(), query.value(15).toString(),
                                                query.value(16).toString(), query.value(17).toInt() != 0,
                                                query.value(18).toInt() != 0, query.value(19).toString(),
                                                query.value(20).toString()};
    }
    if (query.lastError().isValid()) {
        error = query.lastError();
        return std::nullopt;
    }
    query.finish();
    return logs;
}

// A statement run straight through SQLite's own interface, on the connection
// Qt SQL opened: for the many answers of a merge, where Qt SQL's binding of
// each value costs more than SQLite's writing of it. ready() is false where
// the connection is not SQLite's.
class RawStatement {
public:
    RawStatement(const QSqlDriver *driver, const char *statement)
    {
        const QVariant handle = driver->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            connection = *static_cast<sqlite3 *const *>(handle.constData());
        if (connection && sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr) != SQLITE_OK)
            prepared = nullptr;
    }
    ~RawStatement() { sqlite3_finalize(prepared); }
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;

    bool ready() const { return prepared != nullptr; }
    // The values (texts and whole numbers) bound in turn, and the statement
    // run.
    bool run(const QVariantList &values, QSqlError &error)
    {
        for (int i = 0; i < values.size(); ++i) {
            if (values[i].typeId() == QMetaType::QString) {
                // In the database's own encoding, which SQLite need not
                // translate.
                const QByteArray text = values[i].toString().toUtf8();
                sqlite3_bind_text(prepared, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(prepared, i + 1, values[i].toLongLong());
            }
        }
        const int result = sqlite3_step(prepared);
        sqlite3_reset(prepared);
        if (result == SQLITE_DONE)
            return true;
        error = QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(connection)), QSqlError::StatementError,
                          QString::number(sqlite3_errcode(connection)));
        return false;
    }
    qint64 lastId() const { return sqlite3_last_insert_rowid(connection); }

private:
    sqlite3 *connection = nullptr;
    sqlite3_stmt *prepared = nullptr;
};

// The fourth version's columns of the tests already there: a new record
// id each, the day LocalDayOf gives (as earlier versions reviewed their cards
// on), whether the test ran to its end (one ended early has fewer answers
// than questions), the digest; and each answer's card.
bool FillRecords(QSqlQuery &query, QSqlError &error)
{
    std::optional<QList<StoredLog>> stored =
        ReadStoredLogs(query, QStringLiteral("WHERE t.id > 0 ORDER BY t.id, a.position"), error);
    if (!stored)
        return false;
    query.prepare(QStringLiteral("UPDATE tests SET record_id = ?, day = ?, finished = ?, digest = ? WHERE id = ?"));
    for (StoredLog &test : *stored) {
        TestLog &log = test.log;
        log.recordId = NewRecordId();
        log.day = LocalDayOf(log.finishedUtc);
        log.finished = log.answers.size() >= log.length;
        const QVariantList values = {log.recordId, log.day, int(log.finished), ContentDigest(log), test.testId};
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        if (!query.exec()) {
            error = query.lastError();
            return false;
        }
    }
    RawStatement answer(query.driver(), "UPDATE answers SET card_question = ?, card_answer = ? WHERE id = ?");
    if (!answer.ready()) {
        error = QSqlError(Translated(QT_TRANSLATE_NOOP("History", "it was not opened by SQLite")), {},
                          QSqlError::ConnectionError);
        return false;
    }
    for (const StoredLog &test : std::as_const(*stored)) {
        for (qsizetype i = 0; i < test.log.answers.size(); ++i) {
            const CardKey key = CardKeyOf(test.log.answers[i]);
            if (!answer.run({NotNull(key.question), NotNull(key.answer), test.answerIds[i]}, error))
                return false;
        }
    }
    return true;
}

// The steps from `version` (0: a new file) to the program's, in the
// transaction the caller holds. The answers are replayed last, when every
// answer has its own direction (a first-version answer takes its test's).
bool UpgradeSteps(QSqlQuery &query, int version, QSqlError &error)
{
    if (version < 1 && !RunAll(query, kVersion1, error))
        return false;
    if (version < 2 && !(Run(query, QLatin1String(kCardsTable), error) && RunAll(query, kAnswerDirection, error)))
        return false;
    if (version < 3 && !RunAll(query, kVersion3, error))
        return false;
    if (version < 4 && !(RunAll(query, kVersion4, error) && FillRecords(query, error)))
        return false;
    const Replay replay = version < 2 ? Replay::MemoriesAndTexts : Replay::TextsOnly;
    return ReplayAnswers(query, replay, Answers::All, error)
           && (version >= 4 || RunAll(query, kVersion4Indexes, error))
           && Run(query, QStringLiteral("PRAGMA user_version=%1").arg(SqliteHistory::kSchemaVersion), error);
}

// Brings the tables from `version` to the program's, under the write lock
// taken first: another copy of the program may have done it meanwhile, so the
// version is read again there. A new file (version 0) gets the first
// version's tables and is then brought up to date as an old one is. All of
// it in one transaction: on any failure nothing has changed. `version` is
// then what the file holds.
bool UpgradeSchema(QSqlQuery &query, int &version, QSqlError &error)
{
    if (!Run(query, QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    bool ok = Run(query, QStringLiteral("PRAGMA user_version"), error);
    if (ok && !query.next()) {
        error = query.lastError();
        ok = false;
    }
    if (ok) {
        version = query.value(0).toInt();
        query.finish();
    }
    const bool old = ok && version < SqliteHistory::kSchemaVersion;
    if (old)
        ok = UpgradeSteps(query, version, error);
    if (ok && Run(query, QStringLiteral("COMMIT"), error)) {
        if (old)
            version = SqliteHistory::kSchemaVersion;
        return true;
    }
    query.exec(QStringLiteral("ROLLBACK"));
    return false;
}

// What PRAGMA quick_check finds wrong with the database, on a read-only
// connection of its own (read-only, it never writes the log back into a
// file found damaged as it closes); empty when nothing is, or when the check
// could not be made for another reason than damage.
QString QuickCheck(const QString &path, const QString &connection)
{
    QStringList found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA busy_timeout=5000"));
            query.setForwardOnly(true);
            if (query.exec(QStringLiteral("PRAGMA quick_check"))) {
                while (query.next())
                    if (const QString line = query.value(0).toString(); line != QLatin1String("ok"))
                        found << line;
            } else if (IsDamage(query.lastError())) {
                found << Reason(query.lastError());
            }
            query.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    // The first few say enough.
    return found.mid(0, 3).join(QStringLiteral("; "));
}

} // namespace

SqliteHistory::SqliteHistory(QString databasePath)
    : path(std::move(databasePath)),
      connection(QStringLiteral("quellorn-history-%1").arg(quintptr(this)))
{
}

SqliteHistory::~SqliteHistory()
{
    // The check's connection goes first: the last one to close writes the
    // log back into the file.
    if (check.valid())
        check.wait();
    close();
}

QString SqliteHistory::failed(const char *text, const QSqlError &error) const
{
    return Translated(text).arg(QDir::toNativeSeparators(path), Reason(error));
}

void SqliteHistory::close()
{
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
    isOpen = false;
}

bool SqliteHistory::tryOpen(QSqlError &error, bool &damaged)
{
    damaged = false;
    return openConnection(error) && readySchema(error, damaged);
}

bool SqliteHistory::openConnection(QSqlError &error)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = QSqlError(QCoreApplication::translate("History", "the folder could not be made"), {},
                          QSqlError::ConnectionError);
        return false;
    }
    MatchLogPermissions(path);
    // A log in use by another copy of the program is that copy's own.
    if (!LogInUse(path) && LogBelongingTo(path) == LogBelonging::Foreign && !setForeignLogAside(error))
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    if (!db.open()) {
        error = db.lastError();
        return false;
    }
    return true;
}

bool SqliteHistory::readySchema(QSqlError &error, bool &damaged)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    // Another copy of the program may be writing: wait for it rather than
    // fail.
    query.exec(QStringLiteral("PRAGMA busy_timeout=5000"));
    if (!Run(query, QStringLiteral("PRAGMA user_version"), error) || !query.next()) {
        damaged = IsDamage(error);
        return false;
    }
    int version = query.value(0).toInt();
    query.finish();
    const auto newer = [&error] {
        error = QSqlError(QCoreApplication::translate(
                              "History", "it comes from a newer version of QuellOrn and is left as it is"),
                          {}, QSqlError::ConnectionError);
        return false;
    };
    if (version > kSchemaVersion)
        return newer();
    if (EndsInsideAPage(path, query)) {
        error = QSqlError(Translated(QT_TRANSLATE_NOOP("History", "it ends inside a page")), {},
                          QSqlError::ConnectionError);
        damaged = true;
        return false;
    }
    // Both persist in the file, or for the connection; read-only files keep
    // whatever mode they have.
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // With a write-ahead log, NORMAL cannot leave a damaged file; a power cut
    // may lose the last test, a killed program does not.
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (version < kSchemaVersion) {
        if (!UpgradeSchema(query, version, error)) {
            damaged = IsDamage(error);
            return false;
        }
        if (version > kSchemaVersion) // brought up meanwhile by a newer copy
            return newer();
    }
    return true;
}

bool SqliteHistory::setAside()
{
    const QString base = path + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    const QString cannotSetAside =
        QCoreApplication::translate("History", "The history file %1 is damaged and could not be set aside.")
            .arg(QDir::toNativeSeparators(path));
    // The log files go with it: left behind, they would be read into the new
    // database.
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, aside + suffix)) {
            lastProblem = cannotSetAside;
            return false;
        }
    }
    if (!QFile::rename(path, aside)) {
        lastProblem = cannotSetAside;
        return false;
    }
    setAsideNotice = QCoreApplication::translate(
                         "History", "The history file %1 was damaged. It is kept as %2, and a new history was started.")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside));
    return true;
}

bool SqliteHistory::setForeignLogAside(QSqlError &error)
{
    const QString base = path + QStringLiteral(".foreign-") + QDate::currentDate().toString(Qt::ISODate);
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside + QStringLiteral("-wal")); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    // The -shm indexes the log: it goes with it.
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, aside + suffix)) {
            error = QSqlError(Translated(QT_TRANSLATE_NOOP(
                                  "History", "the log file beside it was written for another database and could not "
                                             "be set aside")),
                              {}, QSqlError::ConnectionError);
            return false;
        }
    }
    const QString notice =
        QCoreApplication::translate("History", "The log file %1 beside the history file was written for another "
                                               "database. It is kept as %2, and the history was opened without it.")
            .arg(QDir::toNativeSeparators(path + QStringLiteral("-wal")),
                 QDir::toNativeSeparators(aside + QStringLiteral("-wal")));
    setAsideNotice = setAsideNotice.isEmpty() ? notice : setAsideNotice + QLatin1Char('\n') + notice;
    return true;
}

bool SqliteHistory::open()
{
    if (isOpen)
        return true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlError error;
        bool damaged = false;
        if (tryOpen(error, damaged)) {
            isOpen = true;
            lastProblem.clear();
            // One check at a time: they share a connection name.
            if (check.valid())
                check.wait();
            check = std::async(std::launch::async, QuickCheck, path, connection + QStringLiteral("-check"));
            return true;
        }
        lastProblem = failed(QT_TRANSLATE_NOOP("History", "The history file %1 could not be opened: %2."), error);
        // Aside before the connection closes, so nothing is written into it.
        const bool setAsideNow = damaged && attempt == 0 && setAside();
        close();
        if (!setAsideNow)
            return false;
    }
    return false;
}

bool SqliteHistory::setAsideIfCheckFails(bool wait)
{
    if (!check.valid() || (!wait && check.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
        return true;
    const QString found = check.get();
    if (found.isEmpty())
        return true;
    lastProblem = Translated(QT_TRANSLATE_NOOP("History", "The history file %1 is damaged: %2."))
                      .arg(QDir::toNativeSeparators(path), found);
    const bool setAsideNow = setAside();
    close();
    return setAsideNow;
}

namespace {

// A transaction that writes from its start: one that reads first could not
// write after another copy of the program has written meanwhile.
bool BeginWriting(QSqlDatabase &db, QSqlError &error)
{
    QSqlQuery query(db);
    return Run(query, QStringLiteral("BEGIN IMMEDIATE"), error);
}

// Where a test comes from: made here, or merged from another computer's
// journal.
enum class Made { Here, Elsewhere };

// Each word's counts of times asked and answered wrong, with what was typed
// last: last in the order the answers are replayed in, whichever arrived
// last.
const char *const kCountWord =
    "INSERT INTO words(bank_path, question, right_answer, asked, wrong, last_typed, last_answer_id)"
    " VALUES(?, ?, ?, ?, ?, ?, ?)"
    " ON CONFLICT DO UPDATE SET asked = asked + excluded.asked, wrong = wrong + excluded.wrong,"
    " last_typed = CASE WHEN %1 THEN excluded.last_typed ELSE last_typed END,"
    " last_answer_id = CASE WHEN %1 THEN excluded.last_answer_id ELSE last_answer_id END";
const char *const kLaterThanLast =
    "NOT EXISTS(SELECT 1 FROM answers a JOIN tests t ON t.id = a.test_id WHERE a.id = words.last_answer_id"
    " AND (t.finished_ms, t.record_id, a.position) > (?, ?, ?))";

const char *const kInsertAnswer = "INSERT INTO answers(test_id, position, question, right_answer, typed, right,"
                                  " other_way_round, list_title, list_path, card_question, card_answer)"
                                  " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// Writes tests, given in the order they are replayed in, with their answers
// (the statements prepared once), and then each word's counts over all of
// them, one row a word: a merge of many tests writes each word once.
class TestWriter {
public:
    explicit TestWriter(const QSqlDatabase &db) : test(db), answer(db), rawAnswer(db.driver(), kInsertAnswer), word(db) {}

    bool prepare(QSqlError &error);
    // The test's row and its answers'; the cards answered are added to
    // touched().
    bool add(const TestLog &log, Made made, const QString &digest, QSqlError &error);
    bool writeWords(QSqlError &error);
    const QSet<CardKey> &touched() const { return cards; }

private:
    // A word's counts, under the word's own list, and its last answer.
    struct Counts {
        QVariantList key; // list path, question, right answer
        int asked = 0;
        int wrong = 0;
        QString typed;
        QVariant answerId;
        QVariantList place; // finish time, record id, position
    };
    bool addAnswers(const TestLog &log, qint64 testId, QSqlError &error);

    QSqlQuery test;
    QSqlQuery answer;
    RawStatement rawAnswer;
    QSqlQuery word;
    QHash<QString, Counts> words;
    QSet<CardKey> cards;
};

bool TestWriter::prepare(QSqlError &error)
{
    const bool ok =
        test.prepare(QStringLiteral("INSERT INTO tests(finished_ms, bank_title, bank_path, practice, other_way_round,"
                                    " length, right_count, percent, record_id, day, computer_id, made_here, journaled,"
                                    " finished, digest) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"))
        && (rawAnswer.ready() || answer.prepare(QLatin1String(kInsertAnswer)))
        && word.prepare(QString::fromLatin1(kCountWord).arg(QLatin1String(kLaterThanLast)));
    if (!ok)
        error = (test.lastError().isValid() ? test : answer.lastError().isValid() ? answer : word).lastError();
    return ok;
}

// The values bound, in turn, and the statement run.
bool Exec(QSqlQuery &query, const QVariantList &values, QSqlError &error)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (query.exec())
        return true;
    error = query.lastError();
    return false;
}

bool TestWriter::add(const TestLog &log, Made made, const QString &digest, QSqlError &error)
{
    const QVariantList values = {log.finishedUtc.toMSecsSinceEpoch(),
                                 NotNull(log.bankTitle),
                                 NotNull(log.bankPath),
                                 int(log.practice),
                                 int(log.otherWayRound),
                                 log.length,
                                 log.rightCount,
                                 log.percent,
                                 log.recordId,
                                 log.day,
                                 NotNull(log.computerId),
                                 int(made == Made::Here),
                                 int(log.finished),
                                 digest};
    return Exec(test, values, error) && addAnswers(log, test.lastInsertId().toLongLong(), error);
}

bool TestWriter::addAnswers(const TestLog &log, qint64 testId, QSqlError &error)
{
    for (qsizetype i = 0; i < log.answers.size(); ++i) {
        const LoggedAnswer &a = log.answers[i];
        const CardKey key = CardKeyOf(a);
        cards.insert(key);
        const QVariantList values = {testId,           int(i + 1),          NotNull(a.question), NotNull(a.rightAnswer),
                                     NotNull(a.typed), int(a.right),        int(a.otherWayRound), NotNull(a.listTitle),
                                     NotNull(a.listPath), NotNull(key.question), NotNull(key.answer)};
        if (!(rawAnswer.ready() ? rawAnswer.run(values, error) : Exec(answer, values, error)))
            return false;
        const QString path = NotNull(OriginOf(a, log).path);
        Counts &counts = words[path + QChar(0x1f) + a.question + QChar(0x1f) + a.rightAnswer];
        counts.key = {path, NotNull(a.question), NotNull(a.rightAnswer)};
        ++counts.asked;
        counts.wrong += !a.right;
        counts.typed = NotNull(a.typed);
        counts.answerId = rawAnswer.ready() ? QVariant(rawAnswer.lastId()) : answer.lastInsertId();
        counts.place = {log.finishedUtc.toMSecsSinceEpoch(), log.recordId, int(i + 1)};
    }
    return true;
}

bool TestWriter::writeWords(QSqlError &error)
{
    for (const Counts &counts : std::as_const(words)) {
        if (!Exec(word, counts.key + QVariantList{counts.asked, counts.wrong, counts.typed, counts.answerId}
                            + counts.place + counts.place,
                  error))
            return false;
    }
    words.clear();
    return true;
}

// Whether a test ordered after `log` is held (another computer's clock was
// ahead): the cards of `log` are then replayed from their first answers.
std::optional<bool> AnyLaterTest(QSqlDatabase &db, const TestLog &log, QSqlError &error)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT EXISTS(SELECT 1 FROM tests WHERE (finished_ms, record_id) > (?, ?))"));
    query.addBindValue(log.finishedUtc.toMSecsSinceEpoch());
    query.addBindValue(log.recordId);
    if (!query.exec() || !query.next()) {
        error = query.lastError();
        return std::nullopt;
    }
    return query.value(0).toInt() != 0;
}

// The answers of `logs`, in their order, review their cards' memories as they
// are, each on its test's day, and leave each card the texts and list it was
// last asked with.
bool ReviewInTurn(QSqlDatabase &db, const QList<TestLog> &logs, const QSet<CardKey> &touched, QSqlError &error)
{
    std::optional<QHash<CardKey, CardMemory>> known = ReadMemories(db, touched.values(), error);
    if (!known)
        return false;
    CardReviews reviews(std::move(*known));
    for (const TestLog &log : logs)
        for (const LoggedAnswer &answer : log.answers)
            reviews.review(answer, log.day, OriginOf(answer, log));
    QSqlQuery query(db);
    return reviews.write(query, error);
}

// Each answer reviews its card on the test's day, and leaves it the texts and
// list it was asked with. Reviewing the memories the cards have is the same
// as replaying them while the test is the last of all; when it is not, they
// are replayed.
bool ReviewCards(QSqlDatabase &db, const TestLog &log, const QSet<CardKey> &touched, QSqlError &error)
{
    const std::optional<bool> later = AnyLaterTest(db, log, error);
    if (!later)
        return false;
    return *later ? ReplayCardsOf(db, touched, error) : ReviewInTurn(db, {log}, touched, error);
}

// The digest of the test held with `recordId`; empty when none is.
std::optional<QString> HeldDigest(QSqlQuery &query, const QString &recordId, QSqlError &error)
{
    query.bindValue(0, recordId);
    if (!query.exec()) {
        error = query.lastError();
        return std::nullopt;
    }
    const QString digest = query.next() ? query.value(0).toString() : QString();
    query.finish();
    return digest;
}

} // namespace

// The test and its answers in one transaction, with the memories of their
// cards: all of it is written, or none. A test held already (recorded before
// its waiting file could be removed) is not written again.
bool SqliteHistory::write(const TestLog &log, QSqlError &error)
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!BeginWriting(db, error))
        return false;
    QSqlQuery held(db);
    held.prepare(QStringLiteral("SELECT digest FROM tests WHERE record_id = ?"));
    TestLog own = log;
    const QString digest = ContentDigest(own);
    std::optional<QString> heldDigest = HeldDigest(held, own.recordId, error);
    bool ok = heldDigest.has_value();
    if (ok && !heldDigest->isEmpty() && *heldDigest != digest) {
        // Another test with its id: 128 random bits never meet, but a test is
        // never lost.
        own.recordId = NewRecordId();
        heldDigest->clear();
    }
    if (ok && heldDigest->isEmpty()) {
        TestWriter writer(db);
        ok = writer.prepare(error) && writer.add(own, Made::Here, digest, error) && writer.writeWords(error)
             && ReviewCards(db, own, writer.touched(), error);
    }
    if (ok && db.commit())
        return true;
    if (ok)
        error = db.lastError();
    db.rollback();
    return false;
}

bool SqliteHistory::recordOne(const TestLog &log)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Nothing is written into a file the check finds damaged.
        if (!open() || !setAsideIfCheckFails(true) || !open())
            return false;
        QSqlError error;
        if (write(log, error)) {
            lastProblem.clear();
            return true;
        }
        lastProblem =
            failed(QT_TRANSLATE_NOOP("History", "The test could not be recorded in the history file %1: %2."), error);
        const bool damaged = IsDamage(error);
        if (damaged && check.valid())
            check.wait();
        const bool setAsideNow = damaged && attempt == 0 && setAside();
        close();
        if (attempt > 0 || (damaged && !setAsideNow) || (!damaged && !IsReadOnly(error)))
            return false;
        // A connection opened while the file was read-only stays read-only
        // after the user has made the file writable: the next attempt opens
        // it afresh.
    }
    return false;
}

namespace {

// The first line of the file of tests waiting to be recorded: the third
// form keeps each test's record id, computer and day, the second (of earlier
// versions) did not, nor did the first keep each answer's own list.
const QByteArray kWaitingMagic = QByteArrayLiteral("quellorn-waiting-tests-3\n");
const QByteArray kWaitingMagicWithoutRecords = QByteArrayLiteral("quellorn-waiting-tests-2\n");
const QByteArray kWaitingMagicWithoutLists = QByteArrayLiteral("quellorn-waiting-tests-1\n");

// What a waiting file of one form holds.
enum class Waiting { WithoutLists, WithoutRecords, Whole };

// Each test's fields in turn, and its answers'.
void WriteLogs(QDataStream &out, const QList<TestLog> &logs)
{
    out << qint64(logs.size());
    for (const TestLog &log : logs) {
        out << log.practice << log.otherWayRound << log.finished << log.length << log.rightCount << log.percent
            << log.bankTitle << log.bankPath << log.finishedUtc << log.recordId << log.computerId << log.day
            << qint64(log.answers.size());
        for (const LoggedAnswer &a : log.answers)
            out << a.question << a.rightAnswer << a.typed << a.right << a.otherWayRound << a.listTitle << a.listPath;
    }
}

QList<TestLog> ReadLogs(QDataStream &in, Waiting form)
{
    QList<TestLog> logs;
    qint64 count = 0;
    in >> count;
    for (qint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        TestLog &log = logs.emplace_back();
        qint64 answers = 0;
        in >> log.practice >> log.otherWayRound >> log.finished >> log.length >> log.rightCount >> log.percent
            >> log.bankTitle >> log.bankPath >> log.finishedUtc;
        if (form == Waiting::Whole)
            in >> log.recordId >> log.computerId >> log.day;
        in >> answers;
        for (qint64 j = 0; j < answers && in.status() == QDataStream::Ok; ++j) {
            LoggedAnswer &a = log.answers.emplace_back();
            in >> a.question >> a.rightAnswer >> a.typed >> a.right >> a.otherWayRound;
            if (form != Waiting::WithoutLists)
                in >> a.listTitle >> a.listPath;
        }
    }
    return logs;
}

} // namespace

void SqliteHistory::keepWaiting()
{
    const QString file = path + QStringLiteral(".waiting");
    if (waiting.isEmpty()) {
        QFile::remove(file);
        return;
    }
    QByteArray bytes = kWaitingMagic;
    {
        QDataStream out(&bytes, QIODevice::Append);
        out.setVersion(QDataStream::Qt_6_4);
        WriteLogs(out, waiting);
    }
    // A disk that refused the history may refuse this too: the tests are
    // kept in memory all the same.
    SaveWholeFile(file, bytes, nullptr);
}

void SqliteHistory::readWaiting()
{
    if (waitingRead)
        return;
    waitingRead = true;
    const QString file = path + QStringLiteral(".waiting");
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return;
    QList<TestLog> earlier;
    const QByteArray magic = in.read(kWaitingMagic.size());
    const Waiting form = magic == kWaitingMagic                 ? Waiting::Whole
                         : magic == kWaitingMagicWithoutRecords ? Waiting::WithoutRecords
                                                                : Waiting::WithoutLists;
    bool read = magic == kWaitingMagic || magic == kWaitingMagicWithoutRecords || magic == kWaitingMagicWithoutLists;
    if (read) {
        QDataStream stream(&in);
        stream.setVersion(QDataStream::Qt_6_4);
        earlier = ReadLogs(stream, form);
        read = stream.status() == QDataStream::Ok && stream.atEnd();
    }
    if (!read) {
        // Not this program's, or not whole: kept for a person to look at,
        // out of the way of the next one.
        in.close();
        QFile::rename(file, file + QStringLiteral(".unreadable-") + QDate::currentDate().toString(Qt::ISODate));
        return;
    }
    // A test of an earlier form gets its id and day now, as it would have
    // when it was kept.
    for (TestLog &log : earlier)
        log = Stamped(log);
    waiting = earlier + waiting;
}

TestLog SqliteHistory::Stamped(const TestLog &log)
{
    TestLog stamped = log;
    if (!stamped.finishedUtc.isValid())
        stamped.finishedUtc = QDateTime::currentDateTimeUtc();
    if (stamped.recordId.isEmpty())
        stamped.recordId = NewRecordId();
    if (stamped.day == 0)
        stamped.day = LocalDayOf(stamped.finishedUtc);
    return stamped;
}

HistoryOutcome SqliteHistory::record(const TestLog &log)
{
    // The tests that could not be recorded before go first, in their order.
    readWaiting();
    const qsizetype waitingBefore = waiting.size();
    // Its id and day are made once: a test kept waiting keeps them.
    waiting << Stamped(log);
    int recorded = 0;
    while (!waiting.isEmpty() && recordOne(waiting.first())) {
        waiting.removeFirst();
        ++recorded;
    }
    if (!waiting.isEmpty() || waitingBefore > 0)
        keepWaiting();
    if (!waiting.isEmpty()) {
        lastProblem += QLatin1Char(' ')
                       + QCoreApplication::translate("History",
                                                     "It is kept and will be recorded with the next test.");
        return {false, lastProblem, recorded};
    }
    HistoryOutcome outcome{true, setAsideNotice, recorded - 1};
    setAsideNotice.clear();
    return outcome;
}

namespace {

// The name of a list's file, its folders aside, whichever separator they use.
QString FileNameOf(const QString &path)
{
    return path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}

// The paths a list goes by: its own, and those other computers' tests give
// a file of the same name (a list in the synced folder, or copied, sits in
// another folder on each computer). Nothing when the query fails.
std::optional<QStringList> SameListPaths(const QSqlDatabase &db, const QString &bankPath, QSqlError &error)
{
    QStringList paths = {bankPath};
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!Run(query, QStringLiteral("SELECT DISTINCT bank_path FROM tests WHERE NOT made_here"), error))
        return std::nullopt;
    const QString name = FileNameOf(bankPath);
    while (query.next()) {
        const QString path = query.value(0).toString();
        if (path != bankPath && FileNameOf(path) == name)
            paths.append(path);
    }
    return paths;
}

// " IN (?, ?, …)" for `paths`, bound in order.
QString InList(qsizetype count)
{
    return QStringLiteral(" IN (?%1)").arg(QStringLiteral(", ?").repeated(count - 1));
}

} // namespace

QList<HistoryEntry> SqliteHistory::tests(const QString &bankPath)
{
    QList<HistoryEntry> entries;
    setAsideIfCheckFails(false);
    if (!open())
        return entries;
    const QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlError error;
    const std::optional<QStringList> paths =
        bankPath.isEmpty() ? std::optional<QStringList>(QStringList()) : SameListPaths(db, bankPath, error);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!paths || !query.prepare(QStringLiteral("SELECT finished_ms, percent, practice, bank_title, bank_path, length,"
                                                " right_count FROM tests%1 ORDER BY finished_ms, id")
                                     .arg(bankPath.isEmpty() ? QString()
                                                             : QStringLiteral(" WHERE bank_path") + InList(paths->size())))) {
        lastProblem = failed(kCouldNotRead, paths ? query.lastError() : error);
        return entries;
    }
    for (const QString &path : *paths)
        query.addBindValue(path);
    if (!query.exec()) {
        lastProblem = failed(kCouldNotRead, query.lastError());
        return entries;
    }
    while (query.next()) {
        HistoryEntry &entry = entries.emplace_back();
        entry.finishedUtc = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC);
        entry.percent = query.value(1).toInt();
        entry.practice = query.value(2).toInt() != 0;
        entry.bankTitle = query.value(3).toString();
        entry.bankPath = query.value(4).toString();
        entry.length = query.value(5).toInt();
        entry.rightCount = query.value(6).toInt();
    }
    lastProblem.clear();
    return entries;
}

QList<HardWord> SqliteHistory::hardestWords(const QString &bankPath, int limit)
{
    QList<HardWord> words;
    setAsideIfCheckFails(false);
    if (!open())
        return words;
    const QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlError error;
    const std::optional<QStringList> paths = SameListPaths(db, bankPath, error);
    if (!paths) {
        lastProblem = failed(kCouldNotRead, error);
        return words;
    }
    // A word of the list under several paths: its counts added up, and what
    // was typed to it last of all (by the time its test finished).
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT question, right_answer, SUM(wrong) AS w, SUM(asked) AS a, last_typed,"
                                 " MAX((SELECT t.finished_ms FROM answers x JOIN tests t ON t.id = x.test_id"
                                 " WHERE x.id = words.last_answer_id)) FROM words WHERE bank_path%1"
                                 " GROUP BY question, right_answer HAVING w > 0"
                                 " ORDER BY CAST(w AS REAL) / a DESC, w DESC, question, right_answer LIMIT ?")
                      .arg(InList(paths->size())));
    for (const QString &path : *paths)
        query.addBindValue(path);
    query.addBindValue(limit);
    if (!query.exec()) {
        lastProblem = failed(kCouldNotRead, query.lastError());
        return words;
    }
    while (query.next()) {
        HardWord &word = words.emplace_back();
        word.question = query.value(0).toString();
        word.rightAnswer = query.value(1).toString();
        word.wrongCount = query.value(2).toInt();
        word.askedCount = query.value(3).toInt();
        word.lastTyped = query.value(4).toString();
    }
    lastProblem.clear();
    return words;
}

QHash<CardKey, CardMemory> SqliteHistory::memories(const QList<CardKey> &cards)
{
    setAsideIfCheckFails(false);
    if (!open())
        return {};
    QSqlError error;
    std::optional<QHash<CardKey, CardMemory>> found = ReadMemories(QSqlDatabase::database(connection, false), cards, error);
    if (!found) {
        lastProblem = failed(kCouldNotRead, error);
        return {};
    }
    lastProblem.clear();
    return std::move(*found);
}

int SqliteHistory::dueCount(qint64 today)
{
    setAsideIfCheckFails(false);
    if (!open())
        return 0;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    // As DueOn() has it; counted in the index of the due days.
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM cards WHERE reviews > 0 AND due_day <= ?"));
    query.addBindValue(today);
    if (!query.exec() || !query.next()) {
        lastProblem = failed(kCouldNotRead, query.lastError());
        return 0;
    }
    lastProblem.clear();
    return query.value(0).toInt();
}

namespace {

// A card as dueCards() reads it: the texts, the list, the memory.
KeptCard KeptCardOf(const QSqlQuery &row)
{
    return KeptCard{AskedWord{row.value(0).toString(), row.value(1).toString(), row.value(2).toInt() != 0},
                    row.value(3).toString(), row.value(4).toString(),
                    CardMemory{row.value(5).toDouble(), row.value(6).toDouble(), row.value(7).toLongLong(),
                               row.value(8).toLongLong(), row.value(9).toInt()}};
}

} // namespace

QList<KeptCard> SqliteHistory::dueCards(qint64 today, int most)
{
    QList<KeptCard> cards;
    setAsideIfCheckFails(false);
    if (!open())
        return cards;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    // Cards due on one day are put in order of how likely they are recalled,
    // which SQL cannot work out: the rows come by due day, and by key among
    // equals, and are read up to the end of the day the last one wanted
    // falls on.
    query.prepare(QStringLiteral("SELECT shown, expected, other_way_round, list_title, list_path, stability,"
                                 " difficulty, last_day, due_day, reviews FROM cards"
                                 " WHERE reviews > 0 AND due_day <= ?"
                                 " ORDER BY due_day, question, answer, other_way_round"));
    query.addBindValue(today);
    if (!query.exec()) {
        lastProblem = failed(kCouldNotRead, query.lastError());
        return cards;
    }
    while (query.next()) {
        KeptCard card = KeptCardOf(query);
        if (cards.size() >= most && (most <= 0 || card.memory.dueDay != cards.last().memory.dueDay))
            break;
        cards << std::move(card);
    }
    if (query.lastError().isValid()) {
        lastProblem = failed(kCouldNotRead, query.lastError());
        return {};
    }
    std::stable_sort(cards.begin(), cards.end(), [today](const KeptCard &a, const KeptCard &b) {
        return MoreOverdue(a.memory, b.memory, today);
    });
    cards.resize(std::min<qsizetype>(cards.size(), std::max(most, 0)));
    lastProblem.clear();
    return cards;
}

DueForecast SqliteHistory::forecastOfAll(qint64 today)
{
    setAsideIfCheckFails(false);
    if (!open())
        return {};
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT stability, difficulty, last_day, due_day, reviews FROM cards"
                                   " WHERE reviews > 0"))) {
        lastProblem = failed(kCouldNotRead, query.lastError());
        return {};
    }
    QList<CardMemory> memories;
    while (query.next())
        memories << CardMemory{query.value(0).toDouble(), query.value(1).toDouble(), query.value(2).toLongLong(),
                               query.value(3).toLongLong(), query.value(4).toInt()};
    if (query.lastError().isValid()) {
        lastProblem = failed(kCouldNotRead, query.lastError());
        return {};
    }
    lastProblem.clear();
    return ForecastOfMemories(memories, today);
}

namespace {

// Whether a record from another computer can be taken: an id of the right
// shape, a finish time and a day.
bool Mergeable(const TestLog &record)
{
    return IsRecordId(record.recordId) && record.finishedUtc.isValid() && record.day > 0;
}

bool EarlierRecord(const TestLog &a, const TestLog &b)
{
    const qint64 aMs = a.finishedUtc.toMSecsSinceEpoch();
    const qint64 bMs = b.finishedUtc.toMSecsSinceEpoch();
    return aMs != bMs ? aMs < bMs : a.recordId < b.recordId;
}

} // namespace

bool SqliteHistory::mergeIn(const QList<TestLog> &records, MergeOutcome &outcome, QSqlError &error)
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery held(db);
    held.prepare(QStringLiteral("SELECT digest FROM tests WHERE record_id = ?"));
    QHash<QString, QString> seen; // the digest of each id of the delivery
    QList<TestLog> fresh;
    for (const TestLog &record : records) {
        if (!Mergeable(record))
            continue;
        const QString digest = ContentDigest(record);
        auto known = seen.constFind(record.recordId);
        if (known == seen.cend()) {
            const std::optional<QString> heldDigest = HeldDigest(held, record.recordId, error);
            if (!heldDigest)
                return false;
            known = seen.insert(record.recordId, heldDigest->isEmpty() ? digest : *heldDigest);
            if (heldDigest->isEmpty()) {
                fresh << record;
                continue;
            }
        }
        outcome.clashes += *known != digest;
    }
    if (fresh.isEmpty())
        return true;
    std::sort(fresh.begin(), fresh.end(), EarlierRecord);
    // Records that all come after every test held review their cards as they
    // are, as a test recorded here does.
    const std::optional<bool> later = AnyLaterTest(db, fresh.first(), error);
    // A merge of many tests writes more pages than SQLite keeps in memory by
    // default: spilled into the log before the end, each would be written
    // there again.
    QSqlQuery cache(db);
    cache.exec(QStringLiteral("PRAGMA cache_size=%1").arg(fresh.size() > 100 ? -65536 : -2000));
    TestWriter writer(db);
    if (!later || !writer.prepare(error))
        return false;
    for (const TestLog &record : std::as_const(fresh)) {
        if (!writer.add(record, Made::Elsewhere, seen.value(record.recordId), error))
            return false;
    }
    outcome.added = int(fresh.size());
    return writer.writeWords(error)
           && (*later ? ReplayCardsOf(db, writer.touched(), error) : ReviewInTurn(db, fresh, writer.touched(), error));
}

MergeOutcome SqliteHistory::merge(const QList<TestLog> &records)
{
    if (!open() || !setAsideIfCheckFails(true) || !open())
        return {};
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlError error;
    MergeOutcome outcome;
    if (BeginWriting(db, error)) {
        if (mergeIn(records, outcome, error) && db.commit()) {
            outcome.merged = true;
            lastProblem.clear();
            return outcome;
        }
        if (!error.isValid())
            error = db.lastError();
        db.rollback();
    }
    lastProblem = failed(QT_TRANSLATE_NOOP("History", "The tests of other computers could not be added to the "
                                                      "history file %1: %2."),
                         error);
    return {};
}

QList<TestLog> SqliteHistory::unjournaled()
{
    setAsideIfCheckFails(false);
    if (!open())
        return {};
    QSqlQuery query(QSqlDatabase::database(connection, false));
    QSqlError error;
    const std::optional<QList<StoredLog>> stored = ReadStoredLogs(
        query,
        QStringLiteral("WHERE t.made_here AND NOT t.journaled ORDER BY t.finished_ms, t.record_id, a.position"),
        error);
    if (!stored) {
        lastProblem = failed(kCouldNotRead, error);
        return {};
    }
    QList<TestLog> logs;
    logs.reserve(stored->size());
    for (const StoredLog &test : *stored)
        logs << test.log;
    lastProblem.clear();
    return logs;
}

bool SqliteHistory::setJournaled(const QStringList &recordIds, bool inJournal, const QString &computerId)
{
    if (!open())
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlError error;
    if (BeginWriting(db, error)) {
        QSqlQuery query(db);
        // A record's computer is the one whose journal had it first, for good.
        query.prepare(QStringLiteral("UPDATE tests SET journaled = ?,"
                                     " computer_id = CASE WHEN ? AND computer_id = '' THEN ? ELSE computer_id END"
                                     " WHERE record_id = ? AND made_here"));
        bool ok = true;
        for (const QString &id : recordIds) {
            const QVariantList values = {int(inJournal), int(inJournal), NotNull(computerId), id};
            for (int i = 0; i < values.size(); ++i)
                query.bindValue(i, values[i]);
            if (!(ok = query.exec())) {
                error = query.lastError();
                break;
            }
        }
        if (ok && db.commit()) {
            lastProblem.clear();
            return true;
        }
        if (!error.isValid())
            error = db.lastError();
        db.rollback();
    }
    lastProblem = failed(QT_TRANSLATE_NOOP("History", "The history file %1 could not be written: %2."), error);
    return false;
}

QSet<QString> SqliteHistory::ownRecordIds()
{
    QSet<QString> ids;
    setAsideIfCheckFails(false);
    if (!open())
        return ids;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT record_id FROM tests WHERE made_here"))) {
        lastProblem = failed(kCouldNotRead, query.lastError());
        return ids;
    }
    while (query.next())
        ids.insert(query.value(0).toString());
    lastProblem.clear();
    return ids;
}

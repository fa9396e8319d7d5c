// SPDX-License-Identifier: MIT
// The journal: records survive their bytes whatever the texts; a journal cut,
// damaged or over its limits gives only whole, good records and says what it
// skipped; merging is a union by record id; and computers holding the same
// records keep byte-identical card memories whatever order the journals
// arrived in.
#include "engine/journal/journal_file.h"
#include "engine/journal/journal_record.h"
#include "engine/journal/merge.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>

// Checks the journal's line format, its reading and merging, and card replay. RecordLine writes
// one record per line after a JournalHeader, and ReadJournal returns the records along with counts
// of damaged lines, an unfinished tail and limits exceeded. NewRecords filters a delivery against
// ids already known, and ReplayCards turns records into card memories. Helpers build records with
// predictable ids and times and serialise memories sorted by key with doubles kept bit for bit, so
// two memory tables can be compared as plain bytes. The convergence test passes journals between
// three simulated computers in random, cut and duplicated pieces, and checks after every step that
// computers holding the same ids hold identical memories.
Q_DECLARE_METATYPE(JournalRecord)

namespace {

// n is written in hexadecimal and padded with zeros to 32 digits: IdOf(255) is 30 zeros followed
// by "ff".
QString IdOf(int n)
{
    return QStringLiteral("%1").arg(n, 32, 16, QLatin1Char('0'));
}

JournalAnswer Answer(const QString &question, const QString &expected, const QString &typed, bool right)
{
    // The three fields after right are left false and empty.
    return JournalAnswer{question, expected, typed, right, false, {}, {}};
}

JournalRecord Record(int n, QList<JournalAnswer> answers = {})
{
    JournalRecord r;
    r.id = IdOf(n);
    r.computerId = QStringLiteral("c0ffee");
    // Record n finishes n seconds after a fixed instant, so a higher n means a later finish.
    r.finishedMs = 1765800000000 + n * 1000;
    r.day = 2461025;
    r.listTitle = QStringLiteral("Dieren");
    r.listPath = QStringLiteral("/home/leerling/dieren.txt");
    // length is set to the number of answers, to match the answers given.
    r.length = int(answers.size());
    r.answers = std::move(answers);
    return r;
}

QByteArray JournalOf(const QList<JournalRecord> &records)
{
    // The computer name contains a newline. everyCut counts the header as exactly one line, so the
    // header has to keep that newline inside its line.
    QByteArray bytes = JournalHeader(QStringLiteral("c0ffee"), QStringLiteral("Keuken\ncomputer"));
    for (const JournalRecord &r : records)
        bytes += RecordLine(r);
    return bytes;
}

// The memories as bytes, in one order, doubles bit for bit.
QByteArray Serialised(const QHash<CardKey, CardMemory> &memories)
{
    // The keys are sorted by question, answer and direction, so the output does not depend on
    // QHash's iteration order.
    QList<CardKey> keys = memories.keys();
    std::sort(keys.begin(), keys.end(), [](const CardKey &a, const CardKey &b) {
        return std::tie(a.question, a.answer, a.otherWayRound) < std::tie(b.question, b.answer, b.otherWayRound);
    });
    QByteArray out;
    for (const CardKey &key : keys) {
        const CardMemory m = memories.value(key);
        // Copying the two doubles' raw bytes keeps every bit, so memories that differ only in a
        // double's last bit still serialise differently.
        char bits[2 * sizeof(double)];
        std::memcpy(bits, &m.stability, sizeof(double));
        std::memcpy(bits + sizeof(double), &m.difficulty, sizeof(double));
        out += key.question.toUtf8() + '\t' + key.answer.toUtf8() + '\t' + char('0' + key.otherWayRound) + '\t'
               + QByteArray(bits, sizeof bits) + QByteArray::number(m.lastDay) + ' ' + QByteArray::number(m.dueDay)
               + ' ' + QByteArray::number(m.reviews) + '\n';
    }
    return out;
}

// A line that checks itself for any payload, good or not.
QByteArray LineWithPayload(const QByteArray &payload, const QByteArray &start = "R1 ")
{
    // The line is start, payload length in bytes, SHA-256 in hex and then the payload: a payload
    // of "[]" gives "R1 2 " followed by 64 hex digits, a blank, "[]" and a newline.
    return start + QByteArray::number(payload.size()) + ' '
           + QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex() + ' ' + payload + '\n';
}

} // namespace

// A std::function column in a QTest table needs this metatype declaration.
Q_DECLARE_METATYPE(std::function<void(JournalRecord &)>)

class TestJournal : public QObject {
    Q_OBJECT

private slots:
    void recordRoundTrip_data();
    void recordRoundTrip();
    void logRoundTrip();
    void contentDigest_data();
    void contentDigest();
    void everyCut();
    void flippedByte();
    void notRecords_data();
    void notRecords();
    void limits_data();
    void limits();
    void newRecords_data();
    void newRecords();
    void replayFollowsReview();
    void convergence();
};

void TestJournal::recordRoundTrip_data()
{
    QTest::addColumn<JournalRecord>("record");
    QTest::newRow("no answers") << Record(1);
    QTest::newRow("tabs, newlines, quotes, backslashes")
        << Record(2, {Answer(QStringLiteral("de\t\"hond\""), QStringLiteral("the\ndog\r\n"),
                             QStringLiteral("\\dog\\u0041"), true)});
    QList<JournalAnswer> sixty;
    for (int i = 0; i < 60; ++i)
        sixty << Answer(QStringLiteral("woord %1").arg(i), QStringLiteral("word %1").arg(i), {}, i % 3 == 0);
    QTest::newRow("60 answers, empty typed") << Record(3, sixty);
    JournalRecord wide = Record(4, {Answer(QStringLiteral("\U0001F436 hond"), QStringLiteral("d\u00F6g \u4E2D"),
                                           QStringLiteral("\U0001D11E"), false)});
    wide.answers[0].otherWayRound = true;
    wide.answers[0].listTitle = QStringLiteral("Alle lijsten \u00E9");
    wide.answers[0].listPath = QStringLiteral("C:\\lijsten\\a b.kvtml");
    wide.practice = true;
    wide.otherWayRound = true;
    wide.finished = true;
    wide.percent = 100;
    wide.rightCount = 7;
    wide.listTitle.clear();
    QTest::newRow("non-BMP, other way, own list, empty title") << wide;
}

void TestJournal::recordRoundTrip()
{
    QFETCH(JournalRecord, record);
    const QByteArray line = RecordLine(record);
    // Tabs, newlines and other characters inside the texts must be escaped, because the line holds
    // a single newline at its end.
    QCOMPARE(line.count('\n'), 1);
    QVERIFY(line.endsWith('\n'));
    // The record is written twice to show that reading keeps both copies.
    const JournalRead read = ReadJournal(JournalOf({record, record}));
    QCOMPARE(read.computerId, QStringLiteral("c0ffee"));
    QCOMPARE(read.damaged, 0);
    QVERIFY(!read.unfinished);
    QCOMPARE(read.records.size(), 2);
    // Reading back gives an equal record, and writing that record again gives the same bytes.
    QVERIFY(read.records[0] == record);
    QCOMPARE(RecordLine(read.records[0]), line);
}

void TestJournal::logRoundTrip()
{
    TestLog log;
    log.answers = {LoggedAnswer{QStringLiteral("kat"), QStringLiteral("cat"), QStringLiteral("cta"), false, true,
                                QStringLiteral("Andere"), QStringLiteral("/a.txt")},
                   LoggedAnswer{QStringLiteral("hond"), QStringLiteral("dog"), QStringLiteral("dog"), true}};
    log.practice = true;
    log.finished = true;
    log.length = 2;
    log.rightCount = 1;
    log.percent = 50;
    log.bankTitle = QStringLiteral("Dieren");
    log.bankPath = QStringLiteral("/dieren.txt");
    log.finishedUtc = QDateTime::fromMSecsSinceEpoch(1765800012345, Qt::UTC);
    const JournalRecord record = RecordOf(log, IdOf(9), QStringLiteral("pc"), 2461025);
    QCOMPARE(record.finishedMs, 1765800012345);
    QCOMPARE(record.day, 2461025);
    // value(0) gives a default record instead of failing if nothing was read.
    const TestLog back = LogOf(ReadJournal(RecordLine(record)).records.value(0));
    QCOMPARE(back.finishedUtc, log.finishedUtc);
    QCOMPARE(back.answers.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(back.answers[i].question, log.answers[i].question);
        QCOMPARE(back.answers[i].rightAnswer, log.answers[i].rightAnswer);
        QCOMPARE(back.answers[i].typed, log.answers[i].typed);
        QCOMPARE(back.answers[i].right, log.answers[i].right);
        QCOMPARE(back.answers[i].otherWayRound, log.answers[i].otherWayRound);
        QCOMPARE(back.answers[i].listTitle, log.answers[i].listTitle);
        QCOMPARE(back.answers[i].listPath, log.answers[i].listPath);
    }
    QCOMPARE(std::tie(back.practice, back.finished, back.length, back.rightCount, back.percent, back.bankTitle,
                      back.bankPath),
             std::tie(log.practice, log.finished, log.length, log.rightCount, log.percent, log.bankTitle,
                      log.bankPath));
    // The log carries the record's id, computer and day, and makes the same
    // record again.
    QCOMPARE(std::tie(back.recordId, back.computerId, back.day), std::tie(record.id, record.computerId, record.day));
    // Without explicit id, computer and day, RecordOf takes them from the log and rebuilds the
    // identical record.
    QCOMPARE(RecordOf(back), record);
}

// Every fact of a record but its id and computer changes its digest.
void TestJournal::contentDigest_data()
{
    using Change = std::function<void(JournalRecord &)>;
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("same");
    QTest::newRow("nothing") << Change([](JournalRecord &) {}) << true;
    QTest::newRow("id") << Change([](JournalRecord &r) { r.id = IdOf(2); }) << true;
    QTest::newRow("computer") << Change([](JournalRecord &r) { r.computerId = QStringLiteral("other"); }) << true;
    // Answer leaves listTitle null. Setting it to an empty string must not change the digest.
    QTest::newRow("null text for empty") << Change([](JournalRecord &r) { r.answers[1].listTitle = QStringLiteral(""); }) << true;
    QTest::newRow("finish") << Change([](JournalRecord &r) { ++r.finishedMs; }) << false;
    QTest::newRow("day") << Change([](JournalRecord &r) { ++r.day; }) << false;
    QTest::newRow("list") << Change([](JournalRecord &r) { r.listPath += u'x'; }) << false;
    QTest::newRow("practice") << Change([](JournalRecord &r) { r.practice = true; }) << false;
    QTest::newRow("direction") << Change([](JournalRecord &r) { r.otherWayRound = true; }) << false;
    QTest::newRow("finished") << Change([](JournalRecord &r) { r.finished = true; }) << false;
    QTest::newRow("length") << Change([](JournalRecord &r) { ++r.length; }) << false;
    QTest::newRow("right count") << Change([](JournalRecord &r) { ++r.rightCount; }) << false;
    QTest::newRow("percent") << Change([](JournalRecord &r) { ++r.percent; }) << false;
    QTest::newRow("typed") << Change([](JournalRecord &r) { r.answers[0].typed = QStringLiteral("kat"); }) << false;
    // Moving a character from the question into the answer changes the digest, even though the
    // joined text "katcat" stays the same.
    QTest::newRow("texts run together") << Change([](JournalRecord &r) {
        r.answers[0].question = QStringLiteral("ka");
        r.answers[0].rightAnswer = QStringLiteral("tcat");
    }) << false;
    QTest::newRow("right") << Change([](JournalRecord &r) { r.answers[1].right = false; }) << false;
    QTest::newRow("answer's direction") << Change([](JournalRecord &r) { r.answers[1].otherWayRound = true; }) << false;
    QTest::newRow("answer's list") << Change([](JournalRecord &r) { r.answers[1].listPath = QStringLiteral("/b"); })
                                   << false;
    QTest::newRow("an answer less") << Change([](JournalRecord &r) { r.answers.removeLast(); }) << false;
}

void TestJournal::contentDigest()
{
    QFETCH(std::function<void(JournalRecord &)>, change);
    QFETCH(bool, same);
    const JournalRecord record = Record(1, {Answer(QStringLiteral("kat"), QStringLiteral("cat"), QString(), false),
                                            Answer(QStringLiteral("hond"), QStringLiteral("dog"), QStringLiteral("dog"), true)});
    JournalRecord changed = record;
    change(changed);
    // The digest is always 64 characters long.
    QCOMPARE(ContentDigest(record).size(), 64);
    QCOMPARE(ContentDigest(changed) == ContentDigest(record), same);
    // A record and its log give the same digest.
    QCOMPARE(ContentDigest(LogOf(changed)), ContentDigest(changed));
}

// A journal cut at any byte gives the records whose lines are whole, never a
// damaged line, and says whether it ends in a line not yet whole.
void TestJournal::everyCut()
{
    const QList<JournalRecord> records = {Record(1, {Answer(QStringLiteral("a"), QStringLiteral("b"), {}, true)}),
                                          Record(2), Record(3, {Answer(QStringLiteral("\U0001F436"), {}, {}, false)})};
    const QByteArray bytes = JournalOf(records);
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        // Every prefix is tried, from the empty input up to the whole journal.
        const QByteArrayView part = QByteArrayView(bytes).first(cut);
        const JournalRead read = ReadJournal(part);
        const qsizetype wholeLines = part.count('\n');
        // The header takes the first whole line, so the remaining whole lines are the complete
        // records. With no whole line, there are none.
        const qsizetype expected = std::max<qsizetype>(wholeLines - 1, 0);
        QVERIFY2(read.records == records.first(expected), qPrintable(QString::number(cut)));
        QCOMPARE(read.damaged, 0);
        // Only a nonempty cut ending inside a line is unfinished. Cut 0, and a cut just after any
        // newline, are not.
        QCOMPARE(read.unfinished, cut > 0 && bytes[cut - 1] != '\n');
    }
}

// Any one byte of a record's line changed: that record is skipped and
// counted, the others read.
void TestJournal::flippedByte()
{
    const QList<JournalRecord> records = {Record(1), Record(2, {Answer(QStringLiteral("hond"), QStringLiteral("dog"),
                                                                       QStringLiteral("dgo"), false)}),
                                          Record(3)};
    const QByteArray bytes = JournalOf(records);
    const qsizetype start = bytes.indexOf(RecordLine(records[1]));
    // The loop stops before the record's newline, so no flip can touch the line end.
    const qsizetype end = start + RecordLine(records[1]).size() - 1; // its line end kept
    for (qsizetype at = start; at < end; ++at) {
        // The flips change the lowest bit, the ASCII case bit and the high bit, which makes a byte
        // non-ASCII.
        for (const char flip : {char(0x01), char(0x20), char(0x80)}) {
            QByteArray damaged = bytes;
            damaged[at] = char(damaged[at] ^ flip);
            // A byte flipped into a newline would split the line in two, and these expectations do
            // not cover that case.
            if (damaged[at] == '\n')
                continue;
            const JournalRead read = ReadJournal(damaged);
            // Only the middle record is lost. The records on either side still read.
            QVERIFY2(read.records == (QList<JournalRecord>{records[0], records[2]}), qPrintable(QString::number(at)));
            QCOMPARE(read.damaged, 1);
            QVERIFY(!read.unfinished);
        }
    }
}

// Lines that check themselves but hold no good record, and lines that do
// not check at all.
void TestJournal::notRecords_data()
{
    QTest::addColumn<QByteArray>("line");
    const QByteArray good = RecordLine(Record(5));
    // The payload runs from the first '{' to just before the newline.
    const QByteArray payload = good.sliced(good.indexOf('{')).chopped(1);
    QByteArray edited = good;
    // Only the payload is edited, so its length still matches but its hash no longer does.
    edited.replace("Dieren", "Dierem");
    // Length and hash are correct, but the tag is R2 instead of R1.
    QTest::newRow("another version") << LineWithPayload(payload, "R2 ");
    QTest::newRow("edited") << edited;
    QTest::newRow("garbage") << QByteArray("\x01\xff{}garbage\n", 12);
    QTest::newRow("not JSON") << LineWithPayload("{\"id\":");
    QTest::newRow("JSON array") << LineWithPayload("[]");
    QByteArray badId = payload;
    // G is not a hex digit, so the id fails even though its length is right.
    badId.replace(IdOf(5).toLatin1(), "0000000000000000000000000000000G");
    QTest::newRow("bad id") << LineWithPayload(badId);
    QByteArray stringDay = payload;
    stringDay.replace("\"day\":2461025", "\"day\":\"2461025\"");
    QTest::newRow("day a string") << LineWithPayload(stringDay);
    QByteArray halfDay = payload;
    halfDay.replace("\"day\":2461025", "\"day\":2461025.5");
    QTest::newRow("day not whole") << LineWithPayload(halfDay);
    QByteArray lone = payload;
    lone.replace("\"listTitle\":\"Dieren\"", "\"listTitle\":\"Dier\\ud800\"");
    QTest::newRow("half a surrogate pair") << LineWithPayload(lone);
    QByteArray extra = payload;
    extra.replace("{\"answers\"", "{\"more\":1,\"answers\"");
    QTest::newRow("a field more") << LineWithPayload(extra);
    // The length field gains a leading zero, which the line must not accept.
    QTest::newRow("leading zero length") << QByteArray(good).replace("R1 ", "R1 0");
    // A CRLF line end breaks the line's check.
    QTest::newRow("carriage return") << QByteArray(good).replace("\n", "\r\n");
}

void TestJournal::notRecords()
{
    QFETCH(QByteArray, line);
    const QByteArray good = RecordLine(Record(6));
    // The bad line sits between two good ones, under a header for computer "x" with no name.
    const JournalRead read = ReadJournal(JournalHeader(QStringLiteral("x"), {}) + good + line + good);
    QCOMPARE(read.records.size(), 2); // the good one twice: reading does not merge
    QCOMPARE(read.damaged, 1);
    QVERIFY(!read.unfinished);
}

void TestJournal::limits_data()
{
    QTest::addColumn<JournalLimits>("limits");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("damaged");
    QTest::addColumn<bool>("overLimit");
    // The journal: two records of 3 answers, one with a text of 40 characters.
    const qsizetype line = RecordLine(Record(1, {})).size();
    // The default limits admit both records.
    JournalLimits all;
    QTest::newRow("within") << all << 2 << 0 << false;
    JournalLimits answers = all;
    answers.answers = 2;
    // Each record has 3 answers, more than 2. Both are skipped as damaged, and the journal does
    // not count as over its limit.
    QTest::newRow("too many answers") << answers << 0 << 2 << false;
    JournalLimits text = all;
    // The 40-character text is one character over the limit.
    text.textChars = 39;
    QTest::newRow("a text too long") << text << 0 << 2 << false;
    JournalLimits lineBytes = all;
    lineBytes.lineBytes = line; // shorter than the lines with their answers
    QTest::newRow("a line too long") << lineBytes << 0 << 2 << false;
    JournalLimits records = all;
    records.records = 1;
    // The first record is kept and reading stops at the limit. The second counts as over the
    // limit, not as damaged.
    QTest::newRow("too many records") << records << 1 << 0 << true;
    JournalLimits file = all;
    file.fileBytes = 100; // the header and part of the first record
    // Nothing is read, and overLimit is set instead of damaged.
    QTest::newRow("file too large") << file << 0 << 0 << true;
}

void TestJournal::limits()
{
    QFETCH(JournalLimits, limits);
    QFETCH(int, records);
    QFETCH(int, damaged);
    QFETCH(bool, overLimit);
    const QList<JournalAnswer> answers = {Answer(QStringLiteral("a"), QStringLiteral("b"), {}, true),
                                          Answer(QString(40, u'x'), {}, {}, true),
                                          Answer(QStringLiteral("c"), {}, {}, false)};
    const JournalRead read = ReadJournal(JournalOf({Record(1, answers), Record(2, answers)}), limits);
    QCOMPARE(read.records.size(), records);
    QCOMPARE(read.damaged, damaged);
    QCOMPARE(read.overLimit, overLimit);
    QVERIFY(!read.unfinished);
}

void TestJournal::newRecords_data()
{
    QTest::addColumn<QList<int>>("delivery");
    QTest::addColumn<QList<int>>("known");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("all new") << QList<int>{1, 2} << QList<int>{} << QList<int>{1, 2};
    // Repeats within one delivery are dropped, and the first appearances keep their order.
    QTest::newRow("twice in one delivery") << QList<int>{3, 1, 3, 3} << QList<int>{} << QList<int>{3, 1};
    QTest::newRow("known") << QList<int>{1, 2, 3} << QList<int>{2} << QList<int>{1, 3};
    // Both records are already known, so nothing is new.
    QTest::newRow("all known") << QList<int>{2, 2} << QList<int>{2} << QList<int>{};
}

void TestJournal::newRecords()
{
    QFETCH(QList<int>, delivery);
    QFETCH(QList<int>, known);
    QFETCH(QList<int>, expected);
    QList<JournalRecord> records;
    for (int n : delivery)
        records << Record(n);
    QSet<QString> ids;
    for (int n : known)
        ids << IdOf(n);
    QList<QString> got;
    // NewRecords returns records in delivery order, which the ordered QCOMPARE below relies on.
    for (const JournalRecord &r : NewRecords(records, ids))
        got << r.id;
    QList<QString> want;
    for (int n : expected)
        want << IdOf(n);
    QCOMPARE(got, want);
}

// Replaying gives what reviewing each answer in time order gives, on its
// record's day, whatever order the records come in.
void TestJournal::replayFollowsReview()
{
    // The earlier record has the larger id: time, not id, puts it first.
    JournalRecord early = Record(9, {Answer(QStringLiteral("hond"), QStringLiteral("dog"), {}, false)});
    JournalRecord late = Record(2, {Answer(QStringLiteral("Hond"), QStringLiteral("dog"), {}, true),
                                    Answer(QStringLiteral("hond"), QStringLiteral("dog"), {}, true)});
    early.day = 2461020;
    late.day = 2461022;
    late.finishedMs = early.finishedMs + 2 * 86400000;
    // The expected memory applies each review in time order, each on its record's day: wrong on
    // day 2461020, then right twice on 2461022.
    CardMemory expected = Review(CardMemory{}, false, 2461020);
    expected = Review(expected, true, 2461022);
    expected = Review(expected, true, 2461022);
    // "Hond" in the late record has to reach this same key, since the replay must give exactly one
    // memory.
    const CardKey key =
        CardKeyOf(LoggedAnswer{QStringLiteral("hond"), QStringLiteral("dog"), {}, false, false, {}, {}});
    // Both orders of the records must give the same bytes.
    for (const QList<JournalRecord> &order : {QList<JournalRecord>{early, late}, QList<JournalRecord>{late, early}}) {
        const QHash<CardKey, CardMemory> memories = ReplayCards(order);
        QCOMPARE(memories.size(), 1);
        QCOMPARE(Serialised(memories), Serialised({{key, expected}}));
    }
}


namespace {

// A computer of the simulation: its clock's distance from UTC, its own
// journal, and the records it holds, in the order they reached it.
struct Computer {
    QString id;
    // Milliseconds added to UTC to get this computer's local time.
    qint64 offsetMs = 0;
    QByteArray journal;
    QList<JournalRecord> records;
    // ids and records grow together: the ids held, and the records in the order they arrived.
    QSet<QString> ids;
    // The serialised replay of records, redone after every delivery.
    QByteArray memories;
};

QString RandomId(QRandomGenerator &random)
{
    QString id;
    // Four 32-bit values, 8 hex digits each, make 32 hex characters, the same width as IdOf.
    for (int i = 0; i < 4; ++i)
        id += QStringLiteral("%1").arg(random.generate(), 8, 16, QLatin1Char('0'));
    return id;
}

// A round on `computer`: words of a small pool, right or wrong, on a day of
// 60; its day is the computer's own local day.
JournalRecord RandomRound(Computer &computer, QRandomGenerator &random)
{
    static const QStringList pool = {QStringLiteral("hond"), QStringLiteral("kat"), QStringLiteral("vis"),
                                     QStringLiteral("paard"), QStringLiteral("koe"), QStringLiteral("\U0001F426")};
    JournalRecord r;
    r.id = RandomId(random);
    r.computerId = computer.id;
    // Seconds apart only, so that rounds of different computers share instants.
    r.finishedMs = 1765800000000 + qint64(random.bounded(60 * 24 * 12)) * 300000;
    // The day comes from local time. A round close to UTC midnight can therefore fall on different
    // days on computers with different offsets.
    r.day = QDateTime::fromMSecsSinceEpoch(r.finishedMs + computer.offsetMs, Qt::UTC).date().toJulianDay();
    const int count = 1 + random.bounded(6);
    for (int i = 0; i < count; ++i) {
        const QString &word = pool[random.bounded(int(pool.size()))];
        // The expected answer is the word in capitals. The answer is right one time in two, and
        // the fifth field is set one time in four.
        r.answers << JournalAnswer{word, word.toUpper(), {}, random.bounded(2) == 0, random.bounded(4) == 0, {}, {}};
    }
    r.length = count;
    return r;
}

// `computer` takes in the good records of `bytes` it has not yet.
void Deliver(Computer &computer, QByteArrayView bytes)
{
    // Damaged and unfinished lines are ignored. Only records whose ids are not yet held go on.
    const QList<JournalRecord> fresh = NewRecords(ReadJournal(bytes).records, computer.ids);
    for (const JournalRecord &r : fresh)
        computer.ids.insert(r.id);
    computer.records += fresh;
    // The memories are replayed from every held record each time, so they depend on which records
    // are held and not on how they arrived.
    computer.memories = Serialised(ReplayCards(computer.records));
}

// Every two computers holding the same records hold the same memories.
bool Agree(const QList<Computer> &computers)
{
    for (const Computer &a : computers) {
        for (const Computer &b : computers) {
            // Only computers holding the same ids must agree. Computers holding different sets may
            // differ.
            if (a.ids == b.ids && a.memories != b.memories)
                return false;
        }
    }
    return true;
}

// One step: a computer records a round, or is handed a copy of a journal
// (its own or another's) cut anywhere, possibly twice over.
void Step(QList<Computer> &computers, QRandomGenerator &random)
{
    Computer &to = computers[random.bounded(int(computers.size()))];
    // One step in three records a new round. The others deliver a journal.
    if (random.bounded(3) == 0) {
        const JournalRecord r = RandomRound(to, random);
        to.journal += RecordLine(r);
        // Delivering a computer's own journal to itself puts the new round into its records.
        Deliver(to, to.journal);
        return;
    }
    const QByteArray &from = computers[random.bounded(int(computers.size()))].journal;
    // The cut can be anywhere from 0 bytes to the whole journal, including inside the header or
    // inside a line.
    const QByteArrayView cut = QByteArrayView(from).first(random.bounded(from.size() + 1));
    // One delivery in four sends the cut followed by the whole journal. The cut's partial last
    // line then runs into the header, and every whole record arrives twice.
    Deliver(to, random.bounded(4) == 0 ? cut.toByteArray() + from : cut.toByteArray());
}

} // namespace

// Three computers, clocks up to an hour apart, journals delivered to each
// other in random orders, cut and duplicated: those holding the same
// records agree bit for bit, none loses a record, and in the end all agree.
void TestJournal::convergence()
{
    // Each run uses a new seed. It appears in every failure message so the run can be repeated.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const QByteArray why = "seed " + QByteArray::number(seed);
    QList<Computer> computers;
    for (int i = 0; i < 3; ++i) {
        // The offset ranges from -1800000 to 1800000 ms, half an hour either way, so clocks can be
        // up to an hour apart.
        Computer c{RandomId(random), qint64(random.bounded(3600001)) - 1800000, {}, {}, {}, {}};
        c.journal = JournalHeader(c.id, QStringLiteral("computer %1").arg(i));
        computers << c;
    }
    for (int step = 0; step < 400; ++step) {
        QList<QSet<QString>> before;
        for (const Computer &c : computers)
            before << c.ids;
        Step(computers, random);
        // No computer loses an id, and the records list never holds the same id twice.
        for (int i = 0; i < computers.size(); ++i)
            QVERIFY2(computers[i].ids.contains(before[i]) && computers[i].records.size() == computers[i].ids.size(),
                     why.constData());
        QVERIFY2(Agree(computers), why.constData());
    }
    // Finally every journal goes to every computer, so each one holds every recorded round.
    for (Computer &to : computers) {
        for (const Computer &from : computers)
            Deliver(to, from.journal);
    }
    // All three computers end up with the same ids.
    QVERIFY2(computers[0].ids == computers[1].ids && computers[1].ids == computers[2].ids, why.constData());
    QVERIFY2(Agree(computers), why.constData());
    // At least one card memory exists, so the final agreement does not rest on empty tables.
    QVERIFY(!computers[0].memories.isEmpty());
}

QTEST_GUILESS_MAIN(TestJournal)
#include "test_journal.moc"

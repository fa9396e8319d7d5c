// SPDX-License-Identifier: MIT
// `quellorn --convert`: a word list of each format the program reads comes
// out as the program's own question file, every pair and nothing added;
// a list that cannot be used gives nothing and one line saying why.
#include "engine/quiz/bank.h"
#include "engine/lists/convert.h"
#include "engine/lists/question_file_writer.h"
#include "tests/fakes.h"
#include "tests/word_list_fixtures.h"

#include <QtTest>

// Qt Test data-driven cases: each `_data` slot fills a table of rows, and the slot of the same
// name without `_data` runs once per row, reading the columns by name with QFETCH.
class ConvertTest : public QObject {
    Q_OBJECT

private slots:
    void convertsWhatTheProgramReads_data();
    void convertsWhatTheProgramReads();
    void refusesAListItCannotUse_data();
    void refusesAListItCannotUse();
};

namespace {

// QVERIFY and QCOMPARE return only from this helper on failure, so callers must check
// QTest::currentTestFailed themselves; a short write fails the size comparison.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

void ConvertTest::convertsWhatTheProgramReads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WordList>("list");

    // The title comes from the question file's own header here, from the `<title>` element for
    // kvtml, and from the file name without its extension for csv and tsv.
    QTest::newRow("question file") << "dieren.txt" << BankText(QStringLiteral("Dieren"), Records(3))
                                   << List("Dieren", {{"q1", "a1"}, {"q2", "a2"}, {"q3", "a3"}});
    // Fewer than the 20 questions a load tops up to: nothing is added.
    QTest::newRow("csv") << "huis.csv" << QByteArray("huis,house\r\nboom,tree\r\n")
                         << List("huis", {{"huis", "house"}, {"boom", "tree"}});
    QTest::newRow("kvtml 2")
        << "kleuren.kvtml"
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">"
                      "<information><title>Kleuren</title></information><entries>"
                      "<entry id=\"0\"><translation id=\"0\"><text>red</text></translation>"
                      "<translation id=\"1\"><text>rood</text></translation></entry>"
                      "<entry id=\"1\"><translation id=\"0\"><text>blue</text></translation>"
                      "<translation id=\"1\"><text>blauw</text></translation></entry>"
                      "</entries></kvtml>")
        << List("Kleuren", {{"red", "rood"}, {"blue", "blauw"}});
    // The file name is UTF-8 but the content's single byte is in Windows-1252, per the row name;
    // both must come out as the same word.
    QTest::newRow("tsv, Windows-1252") << "caf\xc3\xa9.tsv" << QByteArray("caf\xe9\tkoffiehuis\n")
                                       << List(QStringLiteral("café"), {{QStringLiteral("café"), "koffiehuis"}});
}

void ConvertTest::convertsWhatTheProgramReads()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(WordList, list);
    // The folder and everything written into it are removed when the slot returns.
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    WriteFile(path, bytes);
    // Stops the row here, because a failed write inside WriteFile did not end this slot.
    if (QTest::currentTestFailed())
        return;

    // A sentinel: a successful conversion must leave the reason untouched.
    QString reason = QStringLiteral("untouched");
    const std::optional<QByteArray> converted = ConvertedWordList(path, &reason);
    QVERIFY(converted);
    QCOMPARE(*converted, BankFileBytes(list));
    // Round trip: reading the converted bytes back yields the very list expected.
    QCOMPARE(BankFileFromBytes(*converted).list, list);
    QCOMPARE(reason, QStringLiteral("untouched"));
}

void ConvertTest::refusesAListItCannotUse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");                  // %1: the path

    const QString noPairs = QStringLiteral("No word pairs could be read from %1.");
    QTest::newRow("no file") << "weg.csv" << false << QByteArray() << "%1 does not exist.";
    // "." is the temporary folder itself, so the path names an existing folder and nothing is
    // written.
    QTest::newRow("a folder") << "." << false << QByteArray() << "%1 is a folder, not a file.";
    QTest::newRow("empty csv") << "leeg.csv" << true << QByteArray() << noPairs;
    QTest::newRow("question file without records")
        << "leeg.txt" << true << BankText(QStringLiteral("Leeg"), {}) << noPairs;
    QTest::newRow("no word list") << "notes.txt" << true << QByteArray("just a line\n") << noPairs;
    // A path holding a line break must still give a one-line reason.
    QTest::newRow("line break in the name") << "twee\nregels.csv" << true << QByteArray() << noPairs;
    // Refused whole rather than converted in part.
    QTest::newRow("larger than 16 MiB")
        << "groot.csv" << true << QByteArray("huis,house\r\n").repeated(16 * 1024 * 1024 / 12 + 1)
        << "%1 is too large: files of more than 16 MiB are not read.";
}

void ConvertTest::refusesAListItCannotUse()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (exists)
        WriteFile(path, bytes);

    QString given;
    QCOMPARE(ConvertedWordList(path, &given), std::nullopt);
    // The expected text also goes through OneLine, since the path itself may hold a line break.
    QCOMPARE(given, OneLine(reason.arg(path)));
    QVERIFY(!given.contains(QLatin1Char('\n')));
}

QTEST_GUILESS_MAIN(ConvertTest)
#include "test_convert.moc"

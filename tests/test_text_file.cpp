// Decoding and line splitting of the program's text files.
#include "engine/answer.h"
#include "engine/text_file.h"

#include <QtTest>

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lone CR") << "a\rb\r" << QStringList{"a", "b"};
        QTest::newRow("LF inside a CR file stays") << "a\nx\r\nb\r\n" << QStringList{"a\nx", "b"};
        QTest::newRow("LF only file") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("last line without end") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("empty lines kept") << "\r\n\r\nc\r\n" << QStringList{"", "", "c"};
        QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void splitLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(SplitLines(text), lines);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("\xc3\xa9\xc3\xa9n") << QString::fromUtf8("één");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbfhuis") << QStringLiteral("huis");
        QTest::newRow("Windows-1252") << QByteArray("\xe9\xe9n \x80") << QString::fromUtf8("één €");
        QTest::newRow("quotes 1252") << QByteArray("\x93x\x94") << QString::fromUtf8("“x”");
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeText(bytes), text);
    }

    void answerForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("form");
        QTest::newRow("ASCII") << "Huis" << "huis";
        QTest::newRow("accented capitals") << QString::fromUtf8("ÉÉN") << QString::fromUtf8("één");
        QTest::newRow("decomposed accent") << QString::fromUtf8("e\u0301e\u0301n") << QString::fromUtf8("één");
        QTest::newRow("blanks kept") << " huis " << " huis ";
    }
    void answerForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, form);
        QCOMPARE(AnswerForm(text), form);
    }

    void unreadableFiles()
    {
        QTemporaryDir dir;
        QVERIFY(!ReadTextFileLines(QString()));
        QVERIFY(!ReadTextFileLines(dir.filePath("missing.txt")));
        QVERIFY(!ReadTextFileLines(dir.path())); // a folder
    }

    void hugeFileIsCut()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("big.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block(1024 * 1024, 'x');
        for (int i = 0; i < 20; ++i)
            file.write(block);
        file.close();
        const auto lines = ReadTextFileLines(file.fileName());
        QVERIFY(lines);
        QCOMPARE(lines->size(), 1);
        QCOMPARE(lines->first().size(), kMaxTextFileBytes);
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"

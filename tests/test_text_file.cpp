// SPDX-License-Identifier: MIT
// Decoding and line splitting of the program's text files.
#include "engine/answer.h"
#include "engine/text_file.h"

#include <QtTest>
#include <unistd.h>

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
        // The decoder and DecodeText each take one mark; a third stays text.
        QTest::newRow("three BOMs") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf\xef\xbb\xbf" "20")
                                    << QString(QChar(0xFEFF)) + QStringLiteral("20");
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

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no name") << "no name";
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("dangling link") << "dangling link";
        QTest::newRow("no read permission") << "no read permission";
    }
    void unreadableFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath("words.txt");
        if (kind == "no name") {
            path.clear();
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("words.txt"));
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link(dir.filePath("gone.txt"), path));
        } else if (kind == "no read permission") {
            if (geteuid() == 0)
                QSKIP("root reads files without read permission");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("a\r\nb\r\n");
            file.close();
            QVERIFY(file.setPermissions(QFile::WriteOwner));
        }
        QVERIFY(!ReadTextFile(path));
        QVERIFY(!ReadTextFileLines(path));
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

    void bytesInMemoryAreCutAsAFileIs()
    {
        // Bytes that never came through a file read are cut at the same
        // place: the carriage return past the cap must not split the line.
        QByteArray bytes(kMaxTextFileBytes, 'x');
        bytes += "\rtail\r";
        const QStringList lines = TextLines(bytes);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().size(), kMaxTextFileBytes);
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"

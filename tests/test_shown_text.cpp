// SPDX-License-Identifier: MIT
// How a loaded word is cut before a widget lays it out: never longer than
// asked, an ellipsis where something was left out, never half a character
// outside the Basic Multilingual Plane.
#include "windows/shown_text.h"

#include <QtTest>

class ShownTextTest : public QObject {
    Q_OBJECT

private slots:
    void cut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("most");
        QTest::addColumn<QString>("shown");
        const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // 𝄞, two UTF-16 units
        QTest::newRow("shorter") << "huis" << 5 << "huis";
        QTest::newRow("exactly as long") << "huisje" << 6 << "huisje";
        QTest::newRow("one letter too long") << "huisjes" << 6 << QString("huisj…");
        QTest::newRow("cut before a pair") << ("abcd" + clef + "e") << 5 << QString("abcd…");
        QTest::newRow("cut inside a pair") << ("abc" + clef + "de") << 5 << QString("abc…");
        QTest::newRow("cut after a pair") << ("ab" + clef + "cde") << 5 << ("ab" + clef + "…");
        QTest::newRow("room for the ellipsis only") << "huis" << 1 << QString("…");
    }
    void cut()
    {
        QFETCH(QString, text);
        QFETCH(int, most);
        QFETCH(QString, shown);
        QCOMPARE(ShownText(text, most), shown);
        QVERIFY(ShownText(text, most).size() <= most);
    }
    void longFieldIsCutToTheDefault()
    {
        const QString field(8 * 1024 * 1024, u'x');
        const QString shown = ShownText(field);
        QCOMPARE(shown.size(), kMostShownCharacters);
        QVERIFY(shown.endsWith(QChar(0x2026)));
    }
};

QTEST_GUILESS_MAIN(ShownTextTest)
#include "test_shown_text.moc"

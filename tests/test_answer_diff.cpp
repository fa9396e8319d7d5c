// SPDX-License-Identifier: MIT
// The letter-by-letter diff of a typed answer against the right one, and the
// hints for answers wrong only in accents or blanks.
#include "engine/base/answer.h"
#include "engine/quiz/answer_diff.h"

#include <QtTest>

// Registers MistakeHint with Qt's type system, which QTest needs for the addColumn<MistakeHint>
// column and the QFETCH in hint().
Q_DECLARE_METATYPE(MistakeHint)

using namespace Qt::Literals::StringLiterals;

namespace {

// The pieces written out: plain text for a Same piece whose texts are equal,
// {typed|right} for one whose texts differ, [-typed] for Extra, [+right] for
// Missing.
QString Written(const QList<DiffPiece> &pieces)
{
    QString written;
    for (const DiffPiece &piece : pieces) {
        switch (piece.kind) {
        case DiffPiece::Same:
            // A Same piece can still differ in its text, for example by case or by a composed
            // against a decomposed accent, so both sides are shown in braces: "Huis" against
            // "huis" gives {Huis|huis}.
            written += piece.typed == piece.right ? piece.typed : QChar(u'{') + piece.typed + QChar(u'|') + piece.right + u'}';
            break;
        case DiffPiece::Extra:
            written += u"[-"_s + piece.typed + u']';
            break;
        case DiffPiece::Missing:
            written += u"[+"_s + piece.right + u']';
            break;
        }
    }
    return written;
}

// Builds the long inputs of the size and budget rows: `count` copies of `letter`.
QString Repeated(char16_t letter, qsizetype count)
{
    return QString(count, QChar(letter));
}

} // namespace

class TestAnswerDiff : public QObject {
    Q_OBJECT
private slots:
    void diff_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("pieces");

        QTest::newRow("equal") << u"huis"_s << u"huis"_s << u"huis"_s;
        QTest::newRow("both empty") << QString() << QString() << QString();
        QTest::newRow("case only") << u"Huis"_s << u"huis"_s << u"{Huis|huis}"_s;
        QTest::newRow("one letter missing") << u"hus"_s << u"huis"_s << u"hu[+i]s"_s;
        QTest::newRow("one letter extra") << u"huiis"_s << u"huis"_s << u"hui[-i]s"_s;
        QTest::newRow("one letter wrong") << u"huys"_s << u"huis"_s << u"hu[-y][+i]s"_s;
        // The u and s are kept as common letters, so a swapped pair shows as one extra i before
        // the u and one missing i after it, not as two wrong letters.
        QTest::newRow("swapped pair") << u"hius"_s << u"huis"_s << u"h[-i]u[+i]s"_s;
        QTest::newRow("accents only") << u"huïs"_s << u"huis"_s << u"hu[-ï][+i]s"_s;
        QTest::newRow("trailing blank") << u"huis "_s << u"huis"_s << u"huis[- ]"_s;
        QTest::newRow("leading blank") << u" huis"_s << u"huis"_s << u"[- ]huis"_s;
        QTest::newRow("empty typed") << QString() << u"huis"_s << u"[+huis]"_s;
        QTest::newRow("completely different") << u"kat"_s << u"huis"_s << u"[-kat][+huis]"_s;
        QTest::newRow("HTML typed") << u"<b>huis</b>"_s << u"huis"_s << u"[-<b>]huis[-</b>]"_s;

        // A letter with a combining accent is one letter, and it matches the
        // same letter with the accent composed.
        QTest::newRow("decomposed accent matches")
            << u"cafe\u0301"_s << u"caf\u00e9"_s << u"{cafe\u0301|caf\u00e9}"_s;
        QTest::newRow("accent stays with its letter")
            << u"cafe"_s << u"cafe\u0301"_s << u"caf[-e][+e\u0301]"_s;
        QTest::newRow("two accents on one letter")
            << u"xa\u0301\u0323y"_s << u"xa\u0301y"_s << u"x[-a\u0301\u0323][+a\u0301]y"_s;
        QTest::newRow("accent on the wrong letter") << u"cafè"_s << u"café"_s << u"caf[-è][+é]"_s;

        QTest::newRow("Dutch ë left off") << u"geergerd"_s << u"geërgerd"_s << u"ge[-e][+ë]rgerd"_s;
        // Neighbouring changes come out as one Extra piece followed by one Missing piece, here
        // [-ee][+éé], never as alternating pieces per letter.
        QTest::newRow("Dutch é left off") << u"een"_s << u"één"_s << u"[-ee][+éé]n"_s;
        QTest::newRow("Dutch IJ in capitals") << u"IJsland"_s << u"ijsland"_s << u"{IJsland|ijsland}"_s;
        QTest::newRow("Dutch j of ij left off") << u"vriendelik"_s << u"vriendelijk"_s << u"vriendeli[+j]k"_s;
        QTest::newRow("ij ligature is another letter") << u"\u0133s"_s << u"ijs"_s << u"[-\u0133][+ij]s"_s;

        const QString half = Repeated(u'a', 50'000);
        // Each side has 100,001 letters and only the middle one differs; the expected result still
        // marks just that one letter, with both halves left plain.
        QTest::newRow("100,000 letters, one wrong")
            << half + QChar(u'x') + half << half + QChar(u'y') + half << half + u"[-x][+y]"_s + half;
        // With no letter in common, the whole answer becomes a single Extra piece and a single
        // Missing piece.
        QTest::newRow("100,000 letters, all wrong")
            << Repeated(u'a', 100'000) << Repeated(u'b', 100'000)
            << u"[-"_s + Repeated(u'a', 100'000) + u"][+"_s + Repeated(u'b', 100'000) + u']';
        // Different ends, so only the table finds the common middle.
        const QString under = Repeated(u'a', 1000);
        QTest::newRow("different ends, within the budget")
            << QChar(u'x') + under + u'y' << QChar(u'y') + under + u'x' << u"[-x][+y]"_s + under + u"[-y][+x]"_s;
        const QString over = Repeated(u'a', 2000);
        // Guards the row's premise: (2000 + 3) squared is 4,012,009 cells, more than
        // kDiffCellBudget. Over the budget, the expected result keeps no common middle and gives
        // each whole text as one Extra and one Missing piece.
        QVERIFY(qint64(over.size() + 3) * (over.size() + 3) > kDiffCellBudget);
        QTest::newRow("different ends, over the budget")
            << QChar(u'x') + over + u'y' << QChar(u'y') + over + u'x'
            << u"[-x"_s + over + u"y][+y"_s + over + u"x]"_s;
    }
    // Besides the written form, each result must rebuild both inputs exactly when its pieces are
    // joined. No piece may be empty, an Extra piece has no right text and a Missing piece has no
    // typed text. Same pieces must be equal in AnswerForm.
    void diff()
    {
        QFETCH(QString, typed);
        QFETCH(QString, right);
        QFETCH(QString, pieces);

        const QList<DiffPiece> diff = DiffAnswer(typed, right);
        QCOMPARE(Written(diff), pieces);

        QString typedAgain, rightAgain;
        for (qsizetype i = 0; i < diff.size(); ++i) {
            const DiffPiece &piece = diff[i];
            typedAgain += piece.typed;
            rightAgain += piece.right;
            QVERIFY(!piece.typed.isEmpty() || !piece.right.isEmpty());
            QVERIFY(piece.kind != DiffPiece::Extra || piece.right.isEmpty());
            QVERIFY(piece.kind != DiffPiece::Missing || piece.typed.isEmpty());
            QVERIFY(piece.kind != DiffPiece::Same || AnswerForm(piece.typed) == AnswerForm(piece.right));
            // Two neighbours never share a kind, so runs of one kind are always merged into a
            // single piece.
            QVERIFY(i == 0 || diff[i - 1].kind != piece.kind);
        }
        QCOMPARE(typedAgain, typed);
        QCOMPARE(rightAgain, right);
    }

    // A hint is given only when the typed answer is wrong in exactly one way. Answers equal in
    // AnswerForm, whatever their case or accent composition, get MistakeHint::None.
    void hint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("right");
        QTest::addColumn<MistakeHint>("hint");

        QTest::newRow("right") << u"huis"_s << u"huis"_s << MistakeHint::None;
        QTest::newRow("right, other case") << u"Huis"_s << u"huis"_s << MistakeHint::None;
        QTest::newRow("right, decomposed accent") << u"e\u0301e\u0301n"_s << u"één"_s << MistakeHint::None;
        QTest::newRow("accent too many") << u"huïs"_s << u"huis"_s << MistakeHint::AccentsOnly;
        QTest::newRow("accent left off") << u"cafe"_s << u"café"_s << MistakeHint::AccentsOnly;
        QTest::newRow("other accent") << u"cafè"_s << u"café"_s << MistakeHint::AccentsOnly;
        QTest::newRow("Dutch ë left off") << u"geergerd"_s << u"geërgerd"_s << MistakeHint::AccentsOnly;
        // Case is ignored, so "EEN" against "één" is wrong only in its accents.
        QTest::newRow("accents and case") << u"EEN"_s << u"één"_s << MistakeHint::AccentsOnly;
        QTest::newRow("trailing blank") << u"huis "_s << u"huis"_s << MistakeHint::ExtraBlank;
        QTest::newRow("leading blanks") << u"  Huis"_s << u"huis"_s << MistakeHint::ExtraBlank;
        // Tabs count as blanks as well as spaces, but only at the start or end of the answer.
        QTest::newRow("trailing tab") << u"huis\t"_s << u"huis"_s << MistakeHint::ExtraBlank;
        // A blank inside the word is a wrong letter, not an extra blank, so no hint is given.
        QTest::newRow("blank inside") << u"hu is"_s << u"huis"_s << MistakeHint::None;
        // A wrong accent together with a trailing blank is two kinds of mistake, which gives no
        // hint at all.
        QTest::newRow("accent and blank") << u"huïs "_s << u"huis"_s << MistakeHint::None;
        QTest::newRow("other letter") << u"huys"_s << u"huis"_s << MistakeHint::None;
        QTest::newRow("ij ligature") << u"\u0133s"_s << u"ijs"_s << MistakeHint::None;
        QTest::newRow("nothing typed") << QString() << u"huis"_s << MistakeHint::None;
        // Typing only blanks is not treated as an extra blank around the right answer.
        QTest::newRow("only blanks typed") << u"  "_s << u"huis"_s << MistakeHint::None;
    }
    void hint()
    {
        QFETCH(QString, typed);
        QFETCH(QString, right);
        QFETCH(MistakeHint, hint);
        QCOMPARE(HintFor(typed, right), hint);
    }
};

// Runs the slots without creating an application object, since the diff and the hint are called
// directly on strings.
QTEST_APPLESS_MAIN(TestAnswerDiff)
#include "test_answer_diff.moc"

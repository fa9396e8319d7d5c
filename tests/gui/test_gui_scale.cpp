// SPDX-License-Identifier: MIT
// The main window at a fractional scale (CTest runs this with
// QT_SCALE_FACTOR=1.5): the question box keeps all four border lines wherever
// its edges fall between two screen pixels.
#include "tests/gui/gui_quiz.h"
#include "windows/framed_text_box.h"

namespace {

// Whether all four border lines of a box at `box` (logical pixels) are in
// the shot, within the box's own screen pixels, near the middle of each side.
QString MissingLines(const QImage &shot, const QRect &box, const QColor &line)
{
    const qreal ratio = shot.devicePixelRatio();
    const int left = qCeil(box.left() * ratio), top = qCeil(box.top() * ratio);
    const int right = qFloor((box.right() + 1) * ratio) - 1, bottom = qFloor((box.bottom() + 1) * ratio) - 1;
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    auto found = [&](int x0, int y0, int dx, int dy) {
        for (int i = 0; i < 3; ++i)
            if (shot.pixelColor(x0 + i * dx, y0 + i * dy).rgb() == line.rgb())
                return true;
        return false;
    };
    QStringList missing;
    if (!found(midX, top, 0, 1))
        missing << QStringLiteral("top");
    if (!found(midX, bottom, 0, -1))
        missing << QStringLiteral("bottom");
    if (!found(left, midY, 1, 0))
        missing << QStringLiteral("left");
    if (!found(right, midY, -1, 0))
        missing << QStringLiteral("right");
    return missing.join(u' ');
}

} // namespace

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void questionBoxBorder_data();
    void questionBoxBorder();
    void mainWindowsQuestionBox();
};

void ScaleTest::questionBoxBorder_data()
{
    QTest::addColumn<QRect>("box");
    // At 1.5 an odd position or size ends between two screen pixels.
    for (int y : {64, 65})
        for (int height : {48, 49})
            QTest::addRow("top at %d, %d high", y, height) << QRect(48, y, 361, height);
}

void ScaleTest::questionBoxBorder()
{
    QFETCH(QRect, box);
    QVERIFY2(qApp->devicePixelRatio() > 1.4 && qApp->devicePixelRatio() < 1.6, "run with QT_SCALE_FACTOR=1.5");
    QWidget window;
    window.resize(460, 160);
    auto *text = new FramedTextBox(&window);
    text->setGeometry(box);
    QCOMPARE(MissingLines(window.grab().toImage(), box, text->palette().color(QPalette::Mid)), QString());
}

// Below the menu bar, wherever its height puts it.
void ScaleTest::mainWindowsQuestionBox()
{
    GuiQuiz g;
    QPlainTextEdit *box = g.questionBox();
    QVERIFY(dynamic_cast<FramedTextBox *>(box));
    g.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.form));
    const QRect placed(box->mapTo(&g.form, QPoint()), box->size());
    QCOMPARE(MissingLines(g.form.grab().toImage(), placed, box->palette().color(QPalette::Mid)), QString());
}

QTEST_MAIN(ScaleTest)
#include "test_gui_scale.moc"

// SPDX-License-Identifier: MIT
// A process killed while it saves the settings file leaves either the old
// file or the new one, whole: never a half-written file.
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Reads lines from the writer until `count` more "saved" lines have come.
bool waitForSaves(QProcess &writer, int count)
{
    while (count > 0) {
        while (!writer.canReadLine()) {
            if (!writer.waitForReadyRead(60000))
                return false;
        }
        if (writer.readLine() == "saved\n")
            --count;
    }
    return true;
}

} // namespace

class TestSaveInterrupted : public QObject {
    Q_OBJECT
private slots:
    void killedMidSave()
    {
        QTemporaryDir folder;
        const QString longName(4000, QLatin1Char('x'));
        const QByteArray one = "0\r\n0\r\n" + longName.toUtf8() + "\r\n100\r\n1\r\n0\r\n";
        const QByteArray two = "0\r\n0\r\n" + longName.toUtf8() + "\r\n200\r\n2\r\n0\r\n";
        const QString path = folder.filePath("quellorn.cfg");
        for (int run = 0; run < 40; ++run) {
            QProcess writer;
            writer.start(QStringLiteral(SETTINGS_WRITER), {folder.path()});
            QVERIFY(writer.waitForStarted());
            // Once the first save is whole, time a few more: the kill then
            // falls at a random moment within the next three saves, however
            // fast or slow this build and this machine are.
            QVERIFY2(waitForSaves(writer, 1), "the writer never finished its first save");
            QElapsedTimer timer;
            timer.start();
            QVERIFY(waitForSaves(writer, 4));
            const qint64 saveMicroseconds = qMax<qint64>(1, timer.nsecsElapsed() / 4000);
            QThread::usleep(QRandomGenerator::global()->bounded(3 * saveMicroseconds));
            writer.kill();
            QVERIFY(writer.waitForFinished());
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
            const QByteArray bytes = file.readAll();
            QVERIFY2(bytes == one || bytes == two,
                     qPrintable(QStringLiteral("round %1: the file holds %2 bytes, neither save whole")
                                    .arg(run).arg(bytes.size())));
        }
    }
};

QTEST_GUILESS_MAIN(TestSaveInterrupted)
#include "test_save_interrupted.moc"

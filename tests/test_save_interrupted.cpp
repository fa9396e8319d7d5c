// A process killed while it saves the settings file leaves either the old
// file or the new one, whole: never a half-written file.
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

class TestSaveInterrupted : public QObject {
    Q_OBJECT
private slots:
    void killedMidSave()
    {
        QTemporaryDir folder;
        const QString longName(4000, QLatin1Char('x'));
        const QByteArray one = "0\r\n0\r\n" + longName.toUtf8() + "\r\n100\r\n1\r\n0\r\n";
        const QByteArray two = "0\r\n0\r\n" + longName.toUtf8() + "\r\n200\r\n2\r\n0\r\n";
        QFile::remove(folder.filePath("quellorn.cfg"));
        for (int run = 0; run < 40; ++run) {
            QProcess writer;
            writer.start(QStringLiteral(SETTINGS_WRITER), {folder.path()});
            QVERIFY(writer.waitForStarted());
            QTest::qWait(5 + QRandomGenerator::global()->bounded(25));
            writer.kill();
            QVERIFY(writer.waitForFinished());
            QFile file(folder.filePath("quellorn.cfg"));
            if (!file.exists())
                continue; // killed before its first save finished
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY2(bytes == one || bytes == two, bytes.left(40).constData());
        }
        QVERIFY(QFile::exists(folder.filePath("quellorn.cfg")));
    }
};

QTEST_GUILESS_MAIN(TestSaveInterrupted)
#include "test_save_interrupted.moc"

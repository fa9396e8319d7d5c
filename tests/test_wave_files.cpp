// SPDX-License-Identifier: MIT
// The wave files the cue table names: present in the program folder, plain
// PCM the player can load, short, and ending in silence (the sound server
// drops the last moment of every file, so that moment must be silent).
#include "engine/quiz/scores.h"
#include "engine/quiz/sound_cues.h"

#include <QSoundEffect>
#include <QtEndian>
#include <QtTest>

// Each listed file has its bytes checked by hand and is then loaded into a QSoundEffect. A last
// slot caps the size of all the wave files in the folder together.
class TestWaveFiles : public QObject {
    Q_OBJECT
private slots:
    void files_data()
    {
        QTest::addColumn<QString>("name");
        // The verdict sounds come from VerdictFor at sample percentages, so each verdict reached
        // by one of these values is checked too.
        QStringList names = QStringList{kStartTune} + kRightCues + kWrongCues;
        for (int percent : {0, 1, 30, 70, 100})
            names << VerdictFor(percent).sound;
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void files()
    {
        QFETCH(QString, name);
        const QString path = QDir(QStringLiteral(PROGRAM_FOLDER)).filePath(name);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        // 44 bytes is the size of a minimal PCM WAV header: the RIFF header, the fmt chunk and the
        // data chunk header.
        QVERIFY(bytes.size() > 44);
        QCOMPARE(bytes.mid(0, 4), QByteArray("RIFF"));
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
        // The fmt chunk starts at byte 12, so offsets 20, 22, 24 and 34 hold the format tag, the
        // channel count, the sample rate and the bits per sample.
        QCOMPARE(u16(20), 1);     // PCM
        QCOMPARE(u16(22), 1);     // mono
        QCOMPARE(u32(24), 22050u);
        QCOMPARE(u16(34), 16);
        // Find the data chunk after the format chunk.
        int at = 20 + int(u32(16));
        while (at + 8 <= bytes.size() && bytes.mid(at, 4) != "data")
            at += 8 + int(u32(at + 4));
        QVERIFY(at + 8 <= bytes.size());
        const int dataSize = int(u32(at + 4));
        QVERIFY(at + 8 + dataSize <= bytes.size());
        // 16-bit mono means 2 bytes per sample, so 44100 data bytes make 22050 samples, one
        // second.
        const double seconds = dataSize / 2.0 / 22050.0;
        QVERIFY2(seconds < 2.5, qPrintable(QString::number(seconds)));
        // The last 0.3 s is 6615 samples, and every one of them must be exactly zero.
        const int silentSamples = int(0.3 * 22050);
        const char *samples = bytes.constData() + at + 8;
        const int count = dataSize / 2;
        QVERIFY(count > silentSamples);
        for (int i = count - silentSamples; i < count; ++i)
            QCOMPARE(qFromLittleEndian<qint16>(samples + 2 * i), qint16(0));

        QSoundEffect effect;
        effect.setSource(QUrl::fromLocalFile(path));
        // QSoundEffect loads asynchronously; QTRY waits until the status settles on Ready or
        // Error.
        QTRY_VERIFY(effect.status() == QSoundEffect::Ready || effect.status() == QSoundEffect::Error);
        QCOMPARE(effect.status(), QSoundEffect::Ready);
    }

    void allTogetherAreSmall()
    {
        qint64 total = 0;
        // This sums every .wav file in the folder, not only the ones the cue table names.
        for (const QFileInfo &info : QDir(QStringLiteral(PROGRAM_FOLDER)).entryInfoList({"*.wav"}))
            total += info.size();
        QVERIFY(total > 0);
        QVERIFY2(total < 600 * 1000, qPrintable(QString::number(total)));
    }
};

QTEST_GUILESS_MAIN(TestWaveFiles)
#include "test_wave_files.moc"

// SPDX-License-Identifier: MIT
// Reading and writing the settings file.
#include "engine/quiz/bank.h"
#include "engine/quiz/learner_choices.h"
#include "engine/quiz/settings.h"
#include "engine/files/settings_place.h"
#include "engine/quiz/start_up.h"
#include "tests/failing_disk.h"
#include "tests/fakes.h"

#include <QSettings>
#include <QtTest>

namespace {

// The exact text LoadSettings shows once whenever it falls back to the defaults.
const QString kMalfunction = QStringLiteral("CFG Malfunction. Using default settings");

// The six values the settings file keeps, in the order of its lines. The defaulted == compares all
// six, so a single wrong field fails a QCOMPARE.
struct Fields {
    qint16 length, sound;
    QString file;
    qint32 total, count;
    qint16 average;
    bool operator==(const Fields &) const = default;
};

Fields Read(const QuizState &s)
{
    return {s.questionsPerTest, s.soundSetting, s.questionFile, s.allTimeTotal, s.allTimeCount, s.allTimeAverage};
}

// The values a failed read leaves behind. defaultsWrittenBackAfterMalfunction shows them saved as
// the bytes "20, 1, \dutch.txt, 0, 1, 0", one per CR LF line.
const Fields kDefaults{20, 1, QStringLiteral("\\dutch.txt"), 0, 1, 0};

} // namespace

enum class Choice { OtherWayRound, Import };
enum class Refusal { SizeLimit, FullDisk };

Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(SettingsFolder)
Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(Refusal)

namespace QTest {
// Lets QCOMPARE print both sides of a Fields mismatch as six values joined by '|'. QTest frees the
// returned buffer, hence the qstrdup.
template <>
char *toString(const Fields &f)
{
    return qstrdup(QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(f.length).arg(f.sound).arg(f.file).arg(f.total).arg(f.count).arg(f.average)
                       .toUtf8().constData());
}
} // namespace QTest

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void load_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file at all
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<bool>("malfunction");

        // With no file at all, the read falls back to the defaults and the malfunction message is
        // shown.
        QTest::newRow("missing") << QByteArray() << kDefaults << true;
        QTest::newRow("ordinary") << QByteArray("30\r\n2\r\nC:\\words\\mine.txt\r\n640\r\n9\r\n80\r\n")
                                  << Fields{30, 2, "C:\\words\\mine.txt", 640, 9, 80} << false;
        // Bare LF line ends are accepted, as is a last line with no line end, in the row after
        // this one.
        QTest::newRow("LF only") << QByteArray("10\n1\n/home/me/b.txt\n0\n1\n0\n")
                                 << Fields{10, 1, "/home/me/b.txt", 0, 1, 0} << false;
        QTest::newRow("no line end after the last") << QByteArray("10\r\n1\r\nx\r\n0\r\n1\r\n0")
                                                    << Fields{10, 1, "x", 0, 1, 0} << false;
        // Fewer than six lines refuse the whole file, while lines after the sixth are ignored, as
        // the next row shows.
        QTest::newRow("five lines") << QByteArray("30\r\n2\r\nx\r\n5\r\n2\r\n") << kDefaults << true;
        QTest::newRow("extra lines ignored") << QByteArray("10\r\n2\r\nx\r\n5\r\n2\r\n5\r\nrubbish\r\n")
                                             << Fields{10, 2, "x", 5, 2, 5} << false;
        // Blanks around a number and a leading + are accepted, and the path keeps its own blanks
        // as " x ". Fractions round half to even: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("blanks, sign, fraction")
            << QByteArray(" 10 \r\n\t+2\r\n x \r\n-7\r\n 2.5 \r\n 3.5\r\n") << Fields{10, 2, " x ", -7, 2, 4}
            << false;
        QTest::newRow("sound 0") << QByteArray("20\r\n0\r\nx\r\n0\r\n1\r\n0\r\n") << Fields{20, 0, "x", 0, 1, 0}
                                 << false;
        // 32767 is the 16-bit top and is taken as a test length, though it is no usual length. The
        // next row holds each 32-bit value at its edge and the average at -32768.
        QTest::newRow("odd length taken") << QByteArray("32767\r\n1\r\nx\r\n0\r\n1\r\n0\r\n")
                                          << Fields{32767, 1, "x", 0, 1, 0} << false;
        QTest::newRow("32-bit edges") << QByteArray("10\r\n1\r\nx\r\n2147483647\r\n-2147483648\r\n-32768\r\n")
                                      << Fields{10, 1, "x", 2147483647, -2147483648, -32768} << false;
        // One past each width refuses the whole file. 32767.5 rounds half to even up to 32768,
        // because 32767 is odd, so it fails in the same way.
        QTest::newRow("one past 16 bits") << QByteArray("32768\r\n1\r\nx\r\n0\r\n1\r\n0\r\n") << kDefaults << true;
        QTest::newRow("one past 32 bits") << QByteArray("10\r\n1\r\nx\r\n2147483648\r\n1\r\n0\r\n") << kDefaults
                                          << true;
        QTest::newRow("fraction rounding past the top") << QByteArray("32767.5\r\n1\r\nx\r\n0\r\n1\r\n0\r\n")
                                                        << kDefaults << true;
        // A number line that is empty, text, an exponent, digit grouping or too long for 32 bits
        // makes the file refused and brings back all six defaults, not just the bad field.
        QTest::newRow("empty number line") << QByteArray("10\r\n\r\nx\r\n0\r\n1\r\n0\r\n") << kDefaults << true;
        QTest::newRow("text for a number") << QByteArray("10\r\n1\r\nx\r\nten\r\n1\r\n0\r\n") << kDefaults << true;
        QTest::newRow("exponent") << QByteArray("1e1\r\n1\r\nx\r\n0\r\n1\r\n0\r\n") << kDefaults << true;
        QTest::newRow("digit grouping") << QByteArray("10\r\n1\r\nx\r\n1,000\r\n1\r\n0\r\n") << kDefaults << true;
        QTest::newRow("huge number") << QByteArray("10\r\n1\r\nx\r\n99999999999999999999999\r\n1\r\n0\r\n")
                                     << kDefaults << true;
        // A lone LF ends the first line, as in the LF-only row, which leaves the CR LF after it as
        // a second line with no number. The sound value is then missing and the file is refused.
        QTest::newRow("line feed after a number") << QByteArray("20\n\r\n1\r\nx\r\n0\r\n1\r\n0\r\n") << kDefaults
                                                  << true;
        // The byte 0xF6 is not valid UTF-8, and the expected path shows it read as Windows-1252,
        // giving ö.
        QTest::newRow("Windows-1252 path") << QByteArray("10\r\n1\r\nC:\\w\xf6rter.txt\r\n0\r\n1\r\n0\r\n")
                                           << Fields{10, 1, QString::fromUtf8("C:\\wörter.txt"), 0, 1, 0} << false;
    }
    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(Fields, fields);
        QFETCH(bool, malfunction);
        TestQuiz t;
        // What a failed read replaces must not leak into the defaults.
        t.state.questionsPerTest = 99;
        t.state.allTimeTotal = 12345;
        if (!file.isEmpty())
            t.write("quellorn.cfg", file);
        LoadSettings(t.quiz);
        QCOMPARE(Read(t.state), fields);
        QCOMPARE(t.windows.messages, malfunction ? QStringList{kMalfunction} : QStringList{});
        // The same bytes read in memory, as the fuzz target reads them.
        const std::optional<SettingsValues> values = ReadSettings(file);
        // ReadSettings gives a value exactly when LoadSettings gives no malfunction, and then it
        // matches the state that LoadSettings filled in.
        QCOMPARE(values.has_value(), !malfunction);
        if (values)
            QVERIFY(*values == SettingsOf(t.state));
    }

    // A folder where the file belongs is a failed read: defaults and the message. Saving over the
    // folder also fails and adds a second message that begins with the file's path.
    void folderInPlaceOfTheFile()
    {
        TestQuiz t;
        QVERIFY(QDir(t.folder.path()).mkdir("quellorn.cfg"));
        LoadSettings(t.quiz);
        QCOMPARE(Read(t.state), kDefaults);
        QCOMPARE(t.windows.messages, QStringList{kMalfunction});
        QVERIFY(!SaveSettings(t.quiz));
        QCOMPARE(t.windows.messages.size(), 2);
        QVERIFY(t.windows.messages.last().startsWith("The settings could not be saved to " + t.path("quellorn.cfg")));
    }

    // The file is written with CR LF line ends and UTF-8. The "%1" in the name stays as written,
    // and a fresh state reads all six values back without a message.
    void saveWritesSixLinesAndReadsBack()
    {
        TestQuiz t;
        t.state.questionsPerTest = 10;
        t.state.soundSetting = 0;
        t.state.questionFile = QString::fromUtf8("/home/me/wörter %1.txt");
        t.state.allTimeTotal = -3;
        t.state.allTimeCount = 4;
        t.state.allTimeAverage = 61;
        QVERIFY(SaveSettings(t.quiz));
        QFile file(t.path("quellorn.cfg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QString::fromUtf8("10\r\n0\r\n/home/me/wörter %1.txt\r\n-3\r\n4\r\n61\r\n").toUtf8());
        const Fields saved = Read(t.state);
        t.state = QuizState();
        LoadSettings(t.quiz);
        QCOMPARE(Read(t.state), saved);
        QVERIFY(t.windows.messages.isEmpty());
    }

    void saveWritesWhatTheWriterMakes_data()
    {
        // The fuzz target checks the writer and reader in memory; this proves
        // that the file saved holds exactly the writer's bytes and reads back.
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("stored"); // the question file the file keeps
        QTest::newRow("ordinary") << Fields{10, 0, QString::fromUtf8("/home/me/wörter.txt"), -3, 4, 61}
                                  << QString::fromUtf8("/home/me/wörter.txt");
        // A name holding a CR is not kept: the file stores the default "\dutch.txt" in its place.
        // A name holding an LF is expected to come back whole.
        QTest::newRow("carriage return in the name") << Fields{30, 2, "les\r1.txt", 500, 8, 71} << "\\dutch.txt";
        QTest::newRow("line feed in the name") << Fields{20, 1, "a\nb", 0, 1, 0} << "a\nb";
        // The empty name and each width's extreme values must survive the trip through the file.
        QTest::newRow("empty name, widths at their edges")
            << Fields{-32768, 32767, "", -2147483648, 2147483647, -32768} << "";
    }
    void saveWritesWhatTheWriterMakes()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, stored);
        TestQuiz t;
        t.state.questionsPerTest = fields.length;
        t.state.soundSetting = fields.sound;
        t.state.questionFile = fields.file;
        t.state.allTimeTotal = fields.total;
        t.state.allTimeCount = fields.count;
        t.state.allTimeAverage = fields.average;
        QVERIFY(SaveSettings(t.quiz));
        QFile file(t.path("quellorn.cfg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The saved file holds exactly SettingsBytes of the state, so the save adds or drops
        // nothing of its own.
        QCOMPARE(bytes, SettingsBytes(SettingsOf(t.state)));
        Fields expected = fields;
        expected.file = stored;
        const std::optional<SettingsValues> values = ReadSettings(bytes);
        QVERIFY(values);
        QCOMPARE(values->questionFile, stored);
        t.state = QuizState();
        LoadSettings(t.quiz);
        QVERIFY(t.windows.messages.isEmpty());
        QCOMPARE(Read(t.state), expected);
    }

    void carriageReturnInTheQuestionFile()
    {
        // The name cannot be stored in a line; the other five values must survive.
        TestQuiz t;
        t.state.questionsPerTest = 30;
        t.state.soundSetting = 2;
        t.state.questionFile = QStringLiteral("/home/anna/les\r1.txt");
        t.state.allTimeTotal = 500;
        t.state.allTimeCount = 8;
        t.state.allTimeAverage = 71;
        QVERIFY(SaveSettings(t.quiz));
        t.state = QuizState();
        LoadSettings(t.quiz);
        QVERIFY(t.windows.messages.isEmpty());
        QCOMPARE(Read(t.state), (Fields{30, 2, QStringLiteral("\\dutch.txt"), 500, 8, 71}));
    }

    // With no file, LoadSettings falls back to the defaults, and the next save writes those same
    // defaults back as a whole file.
    void defaultsWrittenBackAfterMalfunction()
    {
        TestQuiz t;
        LoadSettings(t.quiz);
        QVERIFY(SaveSettings(t.quiz));
        QFile file(t.path("quellorn.cfg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("20\r\n1\r\n\\dutch.txt\r\n0\r\n1\r\n0\r\n"));
    }

    // Only setting 1 makes the save stop the sound, once and with flags 2; settings 0 and 2 leave
    // the player alone.
    void saveStopsSoundOnlyWhenOn()
    {
        for (qint16 setting : {1, 2, 0}) {
            TestQuiz t;
            t.state.soundSetting = setting;
            SaveSettings(t.quiz);
            QCOMPARE(t.player.stops, setting == 1 ? 1 : 0);
            if (setting == 1)
                QCOMPARE(t.player.stopFlags, 2);
        }
    }

    void unwritableFolderKeepsTheOldFile()
    {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders (readOnlyBetweenRuns covers this for root)");
        // Read-only as the file system says, with nothing overriding it.
        TestQuiz t;
        t.write("quellorn.cfg", "30\r\n2\r\nold\r\n5\r\n2\r\n5\r\n");
        // Read and execute only: the folder can be listed, but no file can be made in it.
        QFile::setPermissions(t.folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        t.state.questionsPerTest = 10;
        const bool saved = SaveSettings(t.quiz);
        // Write permission is restored before any check, because a failing QVERIFY returns at once
        // and would otherwise leave the folder read-only.
        QFile::setPermissions(t.folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(saved);
        QCOMPARE(t.read("quellorn.cfg"), QByteArray("30\r\n2\r\nold\r\n5\r\n2\r\n5\r\n"));
        QVERIFY(t.windows.messages.isEmpty());
        // The save still succeeds because it goes to the user's settings folder, and the old file
        // in the program folder stays as it was.
        QVERIFY(QFile::exists(QDir(t.quiz.configFolder).filePath("quellorn.cfg")));
    }

    void place_data()
    {
        QTest::addColumn<bool>("programFolderWritable");
        QTest::addColumn<bool>("userFileExists");
        QTest::addColumn<SettingsFolder>("read");
        QTest::addColumn<SettingsFolder>("write");

        // The user's file is read only when the program folder is not writable and that file
        // exists. Writing goes to the program folder whenever it is writable, so a user file left
        // from a read-only spell is then ignored.
        const auto program = SettingsFolder::Program, user = SettingsFolder::User;
        QTest::newRow("build folder or home install") << true << false << program << program;
        QTest::newRow("writable again, user file left over") << true << true << program << program;
        QTest::newRow("system install, first start") << false << false << program << user;
        QTest::newRow("system install, saved before") << false << true << user << user;
    }
    void place()
    {
        QFETCH(bool, programFolderWritable);
        QFETCH(bool, userFileExists);
        QFETCH(SettingsFolder, read);
        QFETCH(SettingsFolder, write);
        QCOMPARE(SettingsPlace(programFolderWritable, userFileExists), (SettingsPlaces{read, write}));
    }

    // Real files in both folders: which one is read, which one is written, and
    // that the other is left as it was.
    void bothPlaces_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QByteArray>("programFile"); // empty: none
        QTest::addColumn<QByteArray>("userFile");    // empty: none
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<bool>("malfunction");
        QTest::addColumn<bool>("savedToUser");

        const QByteArray program = "30\r\n2\r\nprogram\r\n5\r\n2\r\n5\r\n";
        const QByteArray user = "10\r\n1\r\nuser\r\n90\r\n3\r\n45\r\n";
        const Fields fromProgram{30, 2, "program", 5, 2, 5}, fromUser{10, 1, "user", 90, 3, 45};
        // A program folder that is writable wins even over an existing user file. With only a user
        // file there, that file is ignored: defaults, the message, and the save goes to the
        // program folder.
        QTest::newRow("writable, both files") << true << program << user << fromProgram << false << false;
        QTest::newRow("writable, only a user file") << true << QByteArray() << user << kDefaults << true << false;
        QTest::newRow("read-only, both files") << false << program << user << fromUser << false << true;
        QTest::newRow("read-only, only the installed file") << false << program << QByteArray() << fromProgram
                                                            << false << true;
        QTest::newRow("read-only, no file") << false << QByteArray() << QByteArray() << kDefaults << true << true;
        // A damaged user file is not skipped in favour of the good installed one: it gives the
        // defaults and the message, and the next save replaces it.
        QTest::newRow("read-only, damaged user file") << false << program << QByteArray("10\r\n1\r\n")
                                                      << kDefaults << true << true;
    }
    void bothPlaces()
    {
        QFETCH(bool, writable);
        QFETCH(QByteArray, programFile);
        QFETCH(QByteArray, userFile);
        QFETCH(Fields, fields);
        QFETCH(bool, malfunction);
        QFETCH(bool, savedToUser);

        TestQuiz t;
        // The override replaces the file system's answer with the row's fixed one.
        t.files.writable = [writable](const QString &) { return writable; };
        const QString userPath = QDir(t.quiz.configFolder).filePath("quellorn.cfg");
        if (!programFile.isEmpty())
            t.write("quellorn.cfg", programFile);
        if (!userFile.isEmpty()) {
            QVERIFY(QDir().mkpath(t.quiz.configFolder));
            t.writeTo(userPath, userFile);
        }
        LoadSettings(t.quiz);
        QCOMPARE(Read(t.state), fields);
        QCOMPARE(t.windows.messages, malfunction ? QStringList{kMalfunction} : QStringList{});

        // A distinctive total, so the saved file can be picked out by its "\r\n777\r\n" line.
        t.state.allTimeTotal = 777;
        QVERIFY(SaveSettings(t.quiz));
        const QString savedPath = savedToUser ? userPath : t.path("quellorn.cfg");
        QVERIFY(t.readFrom(savedPath).contains("\r\n777\r\n"));
        // The file that was not written must still hold the row's bytes, empty where the row wrote
        // none.
        QCOMPARE(t.readFrom(savedToUser ? t.path("quellorn.cfg") : userPath), savedToUser ? programFile : userFile);
    }

    // A home install whose folder the user (or an administrator) makes
    // read-only: the figures saved there go on in the user's folder.
    void readOnlyBetweenRuns()
    {
        TestQuiz t;
        bool writable = true;
        // The flag can only make the folder read-only: the real folder must also be writable.
        t.files.writable = [&writable](const QString &folder) {
            return writable && QFileInfo(folder).isWritable();
        };
        const QString userPath = QDir(t.quiz.configFolder).filePath("quellorn.cfg");

        LoadSettings(t.quiz); // a first start: no file anywhere
        t.state.questionsPerTest = 30;
        t.state.allTimeTotal = 80;
        t.state.allTimeCount = 2;
        t.state.allTimeAverage = 80;
        QVERIFY(SaveSettings(t.quiz));
        // The first save goes to the program folder, and the user's settings folder is not even
        // made.
        QVERIFY(!QFileInfo::exists(t.quiz.configFolder));

        // The folder turns read-only between runs. The next load still reads the program folder's
        // file, because no user file exists yet.
        writable = false;
        t.state = QuizState();
        t.windows.messages.clear();
        LoadSettings(t.quiz);
        QVERIFY(t.windows.messages.isEmpty());
        // Sound 1 and "\dutch.txt" are the defaults the first load left, since only the length and
        // the all-time figures were changed.
        QCOMPARE(Read(t.state), (Fields{30, 1, "\\dutch.txt", 80, 2, 80}));
        t.state.allTimeTotal = 140;
        t.state.allTimeCount = 3;
        t.state.allTimeAverage = 70;
        QVERIFY(SaveSettings(t.quiz)); // makes the user's folder
        // The program folder's file keeps the first run's figures, 80/2/80; only the user's file
        // takes 140/3/70, and the load after it reads that file.
        QCOMPARE(t.read("quellorn.cfg"), QByteArray("30\r\n1\r\n\\dutch.txt\r\n80\r\n2\r\n80\r\n"));
        QCOMPARE(t.readFrom(userPath), QByteArray("30\r\n1\r\n\\dutch.txt\r\n140\r\n3\r\n70\r\n"));

        t.state = QuizState();
        LoadSettings(t.quiz);
        QVERIFY(t.windows.messages.isEmpty());
        QCOMPARE(Read(t.state), (Fields{30, 1, "\\dutch.txt", 140, 3, 70}));
    }

    // Without an override the file system decides; root can write into any
    // folder that exists, so a missing one stands for a read-only one there.
    void fileSystemDecidesWritable()
    {
        TestQuiz t;
        // The test folder itself is writable, so the settings file is written there.
        QVERIFY(ProgramFolderWritable(t.quiz));
        QCOMPARE(SettingsWritePath(t.quiz), t.path("quellorn.cfg"));
        // A folder that does not exist counts as not writable, even for root.
        t.quiz.programFolder = t.path("missing");
        QVERIFY(!ProgramFolderWritable(t.quiz));
        QCOMPARE(SettingsWritePath(t.quiz), QDir(t.quiz.configFolder).filePath("quellorn.cfg"));
        // Asking for the write path makes the user's settings folder.
        QVERIFY(QFileInfo(t.quiz.configFolder).isDir());
        // Reading stays with the program folder while the user has no file there, as in the
        // "system install, first start" row of place_data.
        QCOMPARE(SettingsReadPath(t.quiz), t.path("missing/quellorn.cfg"));
    }

    // An empty configFolder is the platform's folder for this application.
    void standardUserFolder()
    {
        // Test mode points the standard locations at a test area, so the real user configuration
        // is not touched.
        QStandardPaths::setTestModeEnabled(true);
        TestQuiz t;
        t.quiz.configFolder.clear();
        QCOMPARE(UserSettingsFolder(t.quiz), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        QVERIFY(UserSettingsFolder(t.quiz).endsWith(QCoreApplication::applicationName()));
        QStandardPaths::setTestModeEnabled(false);
    }

    void startUpSequence()
    {
        // Settings first (with their message), then the sound entry and the
        // tune, then the seed; the welcome dialog opens on the first activation only.
        TestQuiz t;
        t.write("quellorn.cfg", "10\r\n1\r\nx\r\n0\r\n1\r\n0\r\n");
        // 3600 is the seed: the next draw must equal the next draw of a Random seeded with 3600.
        StartUp(t.quiz, 3600);
        // The sound entry uses flags 3, and the start tune is played with those same flags.
        QCOMPARE(t.state.soundFlags, 3);
        QCOMPARE(t.player.played, QStringList{"Qtune.wav"});
        QCOMPARE(t.player.flags, QList<int>{3});
        Random same;
        same.seed(3600);
        QCOMPARE(t.random.next(), same.next());
        // The first activation opens the welcome dialog over a disabled main window. Once
        // welcomeDone is 1, a later activation opens nothing.
        MainWindowActivated(t.quiz);
        QCOMPARE(t.windows.shown, QList<Dialog>{Dialog::Welcome});
        QVERIFY(!t.windows.mainEnabled);
        t.state.welcomeDone = 1;
        t.windows.shown.clear();
        MainWindowActivated(t.quiz);
        QVERIFY(t.windows.shown.isEmpty());
    }

    void otherWayRoundIsKeptUnderTheProgramsName()
    {
        QTemporaryDir config;
        // QSettings' user files go to a temporary folder, where this program's choices sit under
        // QuellOrn/QuellOrn.conf.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        const QString file = config.filePath("QuellOrn/QuellOrn.conf");
        {
            TestQuiz t;
            RestoreOtherWayRound(t.quiz);
            QVERIFY(!t.quiz.preferences.otherWayRound);
            ToggleOtherWayRound(t.quiz);
            QVERIFY(t.quiz.preferences.otherWayRound);
            QVERIFY(t.windows.messages.isEmpty());
        }
        QVERIFY(TestQuiz::readFrom(file).contains("otherWayRound=true"));
        TestQuiz t;
        RestoreOtherWayRound(t.quiz);
        QVERIFY(t.quiz.preferences.otherWayRound);
        // The restored choice also ticks its menu entry.
        QVERIFY(t.windows.ticked.value(Element::OtherWayRoundMenu));

        // The disk refuses: said with the file's name, the old choice kept
        // on disk, the new one holding for this run.
        {
            // The limit lasts only for this block, so the reads after it see the file normally.
            FileSizeLimit limit(1);
            ToggleOtherWayRound(t.quiz);
        }
        // The toggle still takes effect for this run, from true to false, while the file keeps
        // true.
        QVERIFY(!t.quiz.preferences.otherWayRound);
        QCOMPARE(t.windows.messages.size(), 1);
        QVERIFY2(t.windows.messages[0].contains(file), qPrintable(t.windows.messages[0]));
        QVERIFY(TestQuiz::readFrom(file).contains("otherWayRound=true"));
    }

    // Every choice kept in QuellOrn.conf: a write the disk refuses is said
    // once with the file's name, leaves what the file held, and the choice
    // still holds for this run.
    void choiceThatCannotBeKeptIsSaid_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<Refusal>("refusal");
        QTest::newRow("other way round, file-size limit") << Choice::OtherWayRound << Refusal::SizeLimit;
        QTest::newRow("other way round, full disk") << Choice::OtherWayRound << Refusal::FullDisk;
        QTest::newRow("import choices, file-size limit") << Choice::Import << Refusal::SizeLimit;
        QTest::newRow("import choices, full disk") << Choice::Import << Refusal::FullDisk;
    }
    void choiceThatCannotBeKeptIsSaid()
    {
        QFETCH(Choice, choice);
        QFETCH(Refusal, refusal);
        QTemporaryDir home;
        SmallTmpfs tmpfs;
        // The full-disk rows put the settings on a small tmpfs, which only root can mount; the
        // size-limit rows use an ordinary folder.
        QString config = home.path();
        if (refusal == Refusal::FullDisk) {
            if (!tmpfs.mounted())
                QSKIP("mounting a small tmpfs needs root");
            config = tmpfs.path();
        }
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
        const QString file = QDir(config).filePath("QuellOrn/QuellOrn.conf");
        TestQuiz t;
        QList<std::pair<QString, QString>> records;
        // A default bank of 25 records, and a list of 24 rows after a header row, for the import.
        for (int i = 1; i <= 25; ++i)
            records.append({QStringLiteral("d%1").arg(i), QStringLiteral("e%1").arg(i)});
        t.write("dutch.txt", BankText("Default", records));
        QByteArray words = "Nederlands;Engels\r\n";
        for (int i = 1; i <= 24; ++i)
            words += QStringLiteral("vraag %1;answer %1\r\n").arg(i).toUtf8();
        t.write("words.csv", words);
        const QString list = t.path("words.csv");
        // Answers the file dialog with the list's path before each load, so the import needs no
        // user.
        const auto importList = [&t, &list] {
            t.windows.fileDialogAnswers = {list};
            LoadChosenBank(t.quiz);
        };
        // What the file holds before: both kinds of choice.
        ToggleOtherWayRound(t.quiz);
        // The chooser swaps the question and answer columns of whatever choices it is offered.
        t.windows.chooseImport = [](ImportChoices &choices) { std::swap(choices.questionColumn, choices.answerColumn); };
        importList();
        QVERIFY(t.windows.messages.isEmpty());
        const QByteArray before = TestQuiz::readFrom(file);
        QVERIFY(before.contains("otherWayRound=true"));
        QVERIFY(before.contains("1 1 0"));
        // The disk is filled only now, so the writes that made the file hold "before" could
        // succeed.
        if (refusal == Refusal::FullDisk)
            tmpfs.fill();

        {
            std::optional<FileSizeLimit> limit;
            if (refusal == Refusal::SizeLimit)
                limit.emplace(1);
            if (choice == Choice::OtherWayRound) {
                ToggleOtherWayRound(t.quiz);
            } else {
                t.windows.importChoices.clear();
                importList(); // swapped back
            }
        }
        QCOMPARE(t.windows.messages.size(), 1);
        // Native separators, matching how the message names the file.
        QVERIFY2(t.windows.messages[0].contains(QDir::toNativeSeparators(file)), qPrintable(t.windows.messages[0]));
        QCOMPARE(TestQuiz::readFrom(file), before);
        if (choice == Choice::OtherWayRound) {
            QVERIFY(!t.quiz.preferences.otherWayRound);
        } else {
            QVERIFY2(t.windows.messages[0].contains(QDir::toNativeSeparators(list)), qPrintable(t.windows.messages[0]));
            // The chooser was offered the choices kept from the first import, which still hold in
            // memory, and swapping them back made the Dutch column the questions. The 24 rows load
            // without the header, and the first one lands at index 1.
            QCOMPARE(t.windows.importChoices, (QList<ImportChoices>{{true, 1, 0}}));
            QCOMPARE(t.state.bankSize, qint16(24));
            QCOMPARE(t.state.bankQuestions[1], QStringLiteral("vraag 1"));
        }
    }

    void otherWayRoundFromEarlierVersions()
    {
        // Kept under Qt's stand-in for an unnamed organisation before.
        QTemporaryDir config;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        QVERIFY(QDir(config.path()).mkpath("Unknown Organization"));
        // Only the earlier place holds the choice, so RestoreOtherWayRound must find it there.
        TestQuiz::writeTo(config.filePath("Unknown Organization/QuellOrn.conf"), "[practice]\notherWayRound=true\n");
        TestQuiz t;
        RestoreOtherWayRound(t.quiz);
        QVERIFY(t.quiz.preferences.otherWayRound);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"

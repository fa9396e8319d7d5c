// SPDX-License-Identifier: MIT
// Recording stand-ins for the windows and for playback, and a Quiz built
// around them in a temporary program folder.
#pragma once

#include "engine/quiz/quiz.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <QFile>
#include <functional>

class FakeWindows : public WindowOps {
public:
    QHash<Element, QString> texts;
    QHash<Element, bool> enabled;
    QHash<Element, bool> ticked;
    Face face = Face::Neutral;
    VerdictFace verdictFace = VerdictFace::Plain;
    QString answer;                // what the answer box holds
    bool mainEnabled = true;
    QList<Dialog> shown;           // dialogs open now
    QStringList messages;          // every message box, in order
    QStringList fileDialogAnswers; // what the open-file dialog returns, in turn
    QStringList filters;
    bool acceptImport = true;      // the import preview's answer
    QList<ImportChoices> importChoices; // as each preview was shown
    std::function<void(ImportChoices &)> chooseImport; // the learner's changes, if any
    QStringList log;               // every call, in order

    void setText(Element e, const QString &t) override
    {
        texts[e] = t;
        if (e == Element::AnswerBox)
            answer = t;
        log << QStringLiteral("text %1 %2").arg(int(e)).arg(t);
    }
    void setElementEnabled(Element e, bool on) override
    {
        enabled[e] = on;
        log << QStringLiteral("enable %1 %2").arg(int(e)).arg(on);
    }
    void setTicked(Element e, bool on) override
    {
        ticked[e] = on;
        log << QStringLiteral("tick %1 %2").arg(int(e)).arg(on);
    }
    void setFace(Face f) override { face = f; log << QStringLiteral("face %1").arg(int(f)); }
    void setVerdictFace(VerdictFace f) override { verdictFace = f; log << QStringLiteral("verdict face"); }
    QString answerText() override { return answer; }
    void setMainWindowEnabled(bool on) override
    {
        mainEnabled = on;
        log << QStringLiteral("main %1").arg(on);
    }
    void showDialog(Dialog d) override { shown.append(d); log << QStringLiteral("show %1").arg(int(d)); }
    void hideDialog(Dialog d) override { shown.removeAll(d); log << QStringLiteral("hide %1").arg(int(d)); }
    void messageBox(const QString &m) override { messages << m; log << QStringLiteral("message ") + m; }
    QString openFileDialog(const QString &filter) override
    {
        filters << filter;
        return fileDialogAnswers.isEmpty() ? QString() : fileDialogAnswers.takeFirst();
    }
    bool previewImport(const QString &path, const ImportedTable &, ImportChoices &choices) override
    {
        importChoices << choices;
        log << QStringLiteral("preview ") + path;
        if (chooseImport)
            chooseImport(choices);
        return acceptImport;
    }
};

class FakePlayer : public Player {
public:
    QStringList played; // file names (not paths) of every play, in order
    QList<int> flags;
    int stops = 0;
    int stopFlags = -1;
    QStringList *log = nullptr; // when set, plays and stops are logged here too

    void play(const QString &path, int f) override
    {
        played << path.section(QLatin1Char('/'), -1);
        flags << f;
        if (log)
            *log << QStringLiteral("play ") + played.last();
    }
    void stop(int f) override
    {
        ++stops;
        stopFlags = f;
        if (log)
            *log << QStringLiteral("stop %1").arg(f);
    }
};

// The program's generator, counting the values drawn; after useSequence() it
// returns those values, over and over.
class TestRandom : public Random {
public:
    int taken = 0;

    void useSequence(QList<double> values)
    {
        sequence = std::move(values);
        position = 0;
    }
    double next() override
    {
        ++taken;
        if (!sequence.isEmpty())
            return sequence.at(position++ % sequence.size());
        return Random::next();
    }

private:
    QList<double> sequence;
    qsizetype position = 0;
};

// The file system with either answer replaced when set: whether a folder
// takes files (root can write anywhere), and a file's bytes.
class FakeFiles : public FileSystem {
public:
    std::function<bool(const QString &folder)> writable;
    std::function<std::optional<QByteArray>(const QString &path)> bytes;

    std::optional<QByteArray> read(const QString &path, QString *problem) override
    {
        return bytes ? bytes(path) : FileSystem::read(path, problem);
    }
    bool folderWritable(const QString &folder) override
    {
        return writable ? writable(folder) : FileSystem::folderWritable(folder);
    }
};

// A Quiz over fakes, with its program folder in a fresh temporary folder and
// the user's configuration folder in another (not yet made), so that no test
// reads or writes the real one.
struct TestQuiz {
    QuizState state;
    FakeWindows windows;
    FakePlayer player;
    TestRandom random;
    FakeFiles files;
    QTemporaryDir folder;
    QTemporaryDir userFolder;
    Quiz quiz{state, windows, player, random, folder.path()};

    // The player's calls go into the windows' log, so tests see their order.
    TestQuiz()
    {
        player.log = &windows.log;
        quiz.files = &files;
        quiz.configFolder = userFolder.filePath(QStringLiteral("QuellOrn"));
    }

    QString path(const QString &name) const { return folder.filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const { writeTo(path(name), bytes); }
    static void writeTo(const QString &filePath, const QByteArray &bytes)
    {
        QFile file(filePath);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QByteArray read(const QString &name) const { return readFrom(path(name)); }
    static QByteArray readFrom(const QString &filePath)
    {
        QFile file(filePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A bank of n records "q1".."qn" with answers "a1".."an" put straight into
// the state, tests of `length` questions, sound off, a session started.
inline void FillBank(TestQuiz &t, int n, int length)
{
    for (int i = 1; i <= n; ++i) {
        t.state.bankQuestions[i] = QStringLiteral("q%1").arg(i);
        t.state.bankAnswers[i] = QStringLiteral("a%1").arg(i);
    }
    t.state.bankSize = t.state.recordCounter = static_cast<qint16>(n);
    t.state.bankTitle = QStringLiteral("My words");
    t.state.questionsPerTest = static_cast<qint16>(length);
    t.state.soundSetting = 2;
    t.state.sessionCount = t.state.allTimeCount = 1;
}

// A bank file's text: the header with the title on line 4, the records
// ("question", "answer" pairs), and the end line unless told otherwise.
inline QByteArray BankText(const QString &title, const QList<std::pair<QString, QString>> &records,
                           bool endLine = true, const QByteArray &lineEnd = "\r\n")
{
    QStringList lines = {QStringLiteral("header"), QString(), QString(), title, QString()};
    for (const auto &[question, answer] : records)
        lines << QStringLiteral("*") << question << answer;
    if (endLine)
        lines << QStringLiteral("END OF FILE");
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + lineEnd;
    return bytes;
}

// n records "q1".."qn" with answers "a1".."an".
inline QList<std::pair<QString, QString>> Records(int n, const QString &prefix = QString())
{
    QList<std::pair<QString, QString>> records;
    for (int i = 1; i <= n; ++i)
        records.append({prefix + QStringLiteral("q%1").arg(i), prefix + QStringLiteral("a%1").arg(i)});
    return records;
}

// SPDX-License-Identifier: MIT
// What both fuzz targets share: a window layer and a player that only record
// what the engine asks of them, a program folder made once per process, and
// the check that stops the run when an invariant fails.
#pragma once

#include "engine/quiz/quiz.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

// Stops the run with a readable reason; libFuzzer then saves the input.
#define FUZZ_REQUIRE(condition, ...)                                                           \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "\nInvariant broken at %s:%d: %s\n", __FILE__, __LINE__,      \
                         #condition);                                                          \
            std::fprintf(stderr, "  " __VA_ARGS__);                                            \
            std::fputc('\n', stderr);                                                          \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

// For messages: a QString as printable UTF-8 with control characters escaped.
inline std::string Printable(const QString &text)
{
    std::string out;
    for (const char ch : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out;
}
#define SHOW(text) Printable(text).c_str()

class RecordingWindows : public WindowOps {
public:
    QStringList messages;
    QString fileDialogAnswer;
    bool tenTicked = false, twentyTicked = false, thirtyTicked = false;

    void reset()
    {
        messages.clear();
        tenTicked = twentyTicked = thirtyTicked = false;
    }

    void setText(Element, const QString &) override {}
    void setElementEnabled(Element, bool) override {}
    void setTicked(Element entry, bool on) override
    {
        if (entry == Element::TenMenu)
            tenTicked = on;
        else if (entry == Element::TwentyMenu)
            twentyTicked = on;
        else if (entry == Element::ThirtyMenu)
            thirtyTicked = on;
    }
    void setFace(Face) override {}
    void setVerdictFace(VerdictFace) override {}
    QString answerText() override { return QString(); }
    void setMainWindowEnabled(bool) override {}
    void showDialog(Dialog) override {}
    void hideDialog(Dialog) override {}
    void messageBox(const QString &message) override
    {
        messages << message;
        // No load shows more than a few dozen; a loop that keeps showing them
        // is stopped here rather than by libFuzzer's timeout.
        FUZZ_REQUIRE(messages.size() <= 1000, "message boxes without end, the last '%s'",
                     SHOW(message));
    }
    QString openFileDialog(const QString &) override { return fileDialogAnswer; }
    bool previewImport(const QString &, const ImportedTable &, ImportChoices &choices) override
    {
        choices = importChoices;
        return acceptImport;
    }
    ImportChoices importChoices;
    bool acceptImport = true;
};

class CountingPlayer : public Player {
public:
    int plays = 0;
    int stops = 0;
    void play(const QString &, int) override { ++plays; }
    void stop(int) override { ++stops; }
};

// One program folder for the whole process: making and removing a folder for
// every input would cost more than the load itself. Put TMPDIR on a memory
// file system to keep the settings target's synced writes cheap.
inline const QString &ProgramFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quellorn-fuzz-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot make a program folder under %s\n", SHOW(QDir::tempPath()));
        std::abort();
    }
    static const QString path = folder.path();
    return path;
}

// Writes bytes as the file's whole content; aborts if that fails, since every
// later check would be about the wrong file.
inline void WriteFile(const QString &path, const char *data, qsizetype size)
{
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                         && file.write(data, size) == size && file.flush();
    FUZZ_REQUIRE(written, "could not write %s", SHOW(path));
}

// SPDX-License-Identifier: MIT
#include "engine/word_list_checks.h"

#include "engine/answer.h"
#include "engine/separated_fields.h"

#include <QHash>

namespace {

// A field from `at` to the separator (none: the line's end), `at` left on it.
QString TakeField(const QString &line, qsizetype &at, std::optional<QChar> separator)
{
    QString field;
    // An unclosed quote runs to the line's end, as typed.
    ReadField(line, at, separator, true, &field);
    return field;
}

// Only a field holding a tab or starting with a quote is wrapped, with its quotes doubled: a<tab>b
// becomes "a<tab>b", and "hi" becomes """hi""". Commas and inner quotes elsewhere stay as they
// are.
QString Quoted(const QString &field)
{
    if (!field.contains(u'\t') && !field.startsWith(u'"'))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

// Empty text counts as having no blanks.
bool HasBlankAtEnds(const QString &text)
{
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

// Two passes. The first keys each row by its trimmed question in AnswerForm and records the first
// two rows of each key. The second emits warnings in row order, after a TooManyPairs warning that
// names no row. With rows 0, 2 and 5 sharing a question, row 0 points at 2, while rows 2 and 5
// point at 0.
QList<RowWarning> WordListWarnings(const WordList &list)
{
    QList<RowWarning> warnings;
    if (list.pairs.size() > kMaxBankFilePairs)
        warnings.append({WordListWarning::TooManyPairs});
    QStringList keys;
    QHash<QString, int> firstRow, secondRow;
    for (int row = 0; row < list.pairs.size(); ++row) {
        const QString key = AnswerForm(list.pairs.at(row).question.trimmed());
        keys.append(key);
        // Blank questions are never recorded, so they get EmptyQuestion but never
        // RepeatedQuestion.
        if (key.isEmpty())
            continue;
        if (!firstRow.contains(key))
            firstRow.insert(key, row);
        else if (!secondRow.contains(key))
            secondRow.insert(key, row);
    }
    for (int row = 0; row < list.pairs.size(); ++row) {
        const WordPair &pair = list.pairs.at(row);
        const QString &key = keys.at(row);
        if (key.isEmpty())
            warnings.append({WordListWarning::EmptyQuestion, row});
        if (pair.answer.trimmed().isEmpty())
            warnings.append({WordListWarning::EmptyAnswer, row});
        // A key in secondRow means at least two rows share it.
        if (secondRow.contains(key)) {
            // The first of a repeated question points at its next copy.
            const int first = firstRow.value(key);
            warnings.append({WordListWarning::RepeatedQuestion, row, first == row ? secondRow.value(key) : first});
        }
        // An all-blank answer is reported only as EmptyAnswer, not also as having blanks at its
        // ends.
        if (HasBlankAtEnds(pair.answer) && !pair.answer.trimmed().isEmpty())
            warnings.append({WordListWarning::BlankAtAnswerEnd, row});
    }
    return warnings;
}

// Line ends are made LF and blank lines dropped. A line with any tab splits on tabs and keeps its
// blanks: a<tab>b<tab>c gives a and b, and c is ignored. Any other line splits at its first comma
// with both sides trimmed: " a , b, c" gives "a" and "b, c". A line with no separator gets an
// empty answer.
QList<WordPair> PairsFromText(const QString &text)
{
    QList<WordPair> pairs;
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(u'\r', u'\n');
    for (const QString &line : lines.split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const bool tabs = line.contains(u'\t');
        const QChar separator = tabs ? u'\t' : u',';
        qsizetype at = 0;
        if (!tabs)
            while (at < line.size() && line.at(at).isSpace())
                ++at;
        WordPair pair;
        pair.question = TakeField(line, at, separator);
        // Past the question's end means a separator stopped it; otherwise the line had none.
        if (at < line.size()) {
            ++at; // the separator
            if (!tabs)
                while (at < line.size() && line.at(at).isSpace())
                    ++at;
            // Comma lines: everything after the first comma is the answer.
            pair.answer = TakeField(line, at, tabs ? std::optional(separator) : std::nullopt);
        }
        if (!tabs) {
            pair.question = pair.question.trimmed();
            pair.answer = pair.answer.trimmed();
        }
        pairs.append(pair);
    }
    return pairs;
}

// One tab-separated, LF-ended line per pair, the last line included.
QString TextFromPairs(const QList<WordPair> &pairs)
{
    QString text;
    for (const WordPair &pair : pairs)
        text += Quoted(pair.question) + u'\t' + Quoted(pair.answer) + u'\n';
    return text;
}

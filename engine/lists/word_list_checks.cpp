// SPDX-License-Identifier: MIT
#include "engine/lists/word_list_checks.h"

#include "engine/base/answer.h"
#include "engine/lists/separated_fields.h"
#include "engine/lists/imported_table.h"

#include <QHash>

namespace {

// A field read as a file's field is (ReadField, with quotes), except that a
// quote that never closes runs to the line's end, as typed, instead of taking
// the rest of the text with it.
QString TakeField(QStringView text, qsizetype &at, std::optional<QChar> separator)
{
    // The start is kept so the field can be read a second time if its quote does not close.
    const qsizetype from = at;
    QString field;
    if (ReadField(text, at, separator, true, &field))
        return field;
    // ReadField failed only because a quote never closed; it has moved `at` to the text's end and
    // appended everything after the quote. The field is read again in the text cut at this line's
    // end. For `"huis\tx` followed by a line feed, the field is huis, tab, x, and `at` is left on
    // that line feed.
    qsizetype lineEnd = from;
    while (lineEnd < text.size() && !IsLineEnd(text[lineEnd]))
        ++lineEnd;
    at = from;
    field.clear();
    ReadField(text.first(lineEnd), at, separator, true, &field);
    return field;
}

void SkipBlanks(QStringView text, qsizetype &at)
{
    // Line ends are not skipped, so an empty line still ends its row.
    while (at < text.size() && text[at].isSpace() && !IsLineEnd(text[at]))
        ++at;
}

QString Quoted(const QString &field)
{
    // Only an opening quote starts a quoted field when read back, so a quote elsewhere in a field
    // needs no quoting.
    if (!field.contains(u'\t') && !field.startsWith(u'"'))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

bool HasBlankAtEnds(const QString &text)
{
    // An empty string has no ends, so it gives false.
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

QList<RowWarning> WordListWarnings(const WordList &list)
{
    QList<RowWarning> warnings;
    // This warning keeps row -1 and comes before every row's warnings.
    if (list.pairs.size() > kMaxBankFilePairs)
        warnings.append({WordListWarning::TooManyPairs});
    QStringList keys;
    QHash<QString, int> firstRow, secondRow;
    for (int row = 0; row < list.pairs.size(); ++row) {
        // The first pass records, per key, the first and second row that hold it. The second pass
        // then knows where each copy points. Third and later copies change neither map.
        const QString key = AnswerForm(list.pairs.at(row).question.trimmed());
        keys.append(key);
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
        if (secondRow.contains(key)) {
            // The first of a repeated question points at its next copy.
            const int first = firstRow.value(key);
            // If a question appears at rows 2, 5 and 7, row 2 points to row 5, and rows 5 and 7
            // both point to row 2.
            warnings.append({WordListWarning::RepeatedQuestion, row, first == row ? secondRow.value(key) : first});
        }
        // An answer of blanks alone already gets EmptyAnswer, so it is not also flagged here.
        if (HasBlankAtEnds(pair.answer) && !pair.answer.trimmed().isEmpty())
            warnings.append({WordListWarning::BlankAtAnswerEnd, row});
    }
    return warnings;
}

QList<WordPair> PairsFromText(const QString &text)
{
    QList<WordPair> pairs;
    const QStringView all(text);
    qsizetype at = 0;
    while (at < all.size()) {
        const qsizetype start = at;
        WordPair pair;
        pair.question = TakeField(all, at, u'\t');
        if (at < all.size() && all[at] == u'\t') {
            ++at;
            pair.answer = TakeField(all, at, u'\t');
            // Cells after the second are read only to move past them.
            while (at < all.size() && all[at] == u'\t') {
                ++at;
                TakeField(all, at, u'\t');
            }
        } else {
            // No tab: read again as a typed line, split at its first comma.
            at = start;
            // Blanks are skipped first so that a quote after them still opens a quoted field.
            SkipBlanks(all, at);
            pair.question = TakeField(all, at, u',');
            if (at < all.size() && all[at] == u',') {
                ++at;
                SkipBlanks(all, at);
                pair.answer = TakeField(all, at, std::nullopt);
            }
        }
        // Each field read stops at a line end or the text's end. Skipping the line end here always
        // moves on, even on an empty line, so the loop ends.
        at = SkipLineEnd(all, at);
        // Cleaning happens before the emptiness test, so a row left blank by cleaning is dropped.
        pair = {CleanField(pair.question), CleanField(pair.answer)};
        if (!pair.question.isEmpty() || !pair.answer.isEmpty())
            pairs.append(pair);
    }
    return pairs;
}

QString TextFromPairs(const QList<WordPair> &pairs)
{
    QString text;
    for (const WordPair &pair : pairs)
        text += Quoted(pair.question) + u'\t' + Quoted(pair.answer) + u'\n';
    return text;
}

// SPDX-License-Identifier: MIT
#include "engine/quiz/answer_diff.h"

#include "engine/base/answer.h"

#include <QHash>
#include <QStringView>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

using Letters = QList<QStringView>;

Letters SplitLetters(const QString &text)
{
    Letters letters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        letters << QStringView(text).sliced(start, end - start);
        start = end;
    }
    return letters;
}

bool SameLetter(QStringView typed, QStringView right)
{
    return typed == right || AnswerForm(typed.toString()) == AnswerForm(right.toString());
}

// The text of letters [from, to): they lie side by side in one string.
QStringView Span(const Letters &letters, qsizetype from, qsizetype to)
{
    if (from >= to)
        return {};
    return QStringView(letters[from].data(), letters[to - 1].data() + letters[to - 1].size());
}

void Add(QList<DiffPiece> &pieces, DiffPiece::Kind kind, QStringView typed, QStringView right)
{
    if (typed.isEmpty() && right.isEmpty())
        return;
    if (!pieces.isEmpty() && pieces.last().kind == kind) {
        pieces.last().typed += typed;
        pieces.last().right += right;
    } else {
        pieces.append({kind, typed.toString(), right.toString()});
    }
}

// The longest common subsequence of two runs of letters that differ at both
// ends, from a table of suffix lengths. The caller keeps the table within
// the budget, so the lengths fit 16 bits (the shorter run has at most
// sqrt(budget) letters).
void AddCommonSubsequence(QList<DiffPiece> &pieces, const Letters &typed, const Letters &right)
{
    const qsizetype n = typed.size();
    const qsizetype m = right.size();
    // Letters become numbers once, so the table compares integers.
    QHash<QString, int> numbers;
    auto numbered = [&numbers](const Letters &letters) {
        std::vector<int> result;
        result.reserve(letters.size());
        for (QStringView letter : letters) {
            const QString form = AnswerForm(letter.toString());
            auto found = numbers.constFind(form);
            if (found == numbers.cend())
                found = numbers.insert(form, int(numbers.size()));
            result.push_back(*found);
        }
        return result;
    };
    const std::vector<int> a = numbered(typed);
    const std::vector<int> b = numbered(right);

    std::vector<quint16> table(size_t(n + 1) * size_t(m + 1), 0);
    auto at = [&table, m](qsizetype i, qsizetype j) -> quint16 & { return table[size_t(i) * size_t(m + 1) + size_t(j)]; };
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            at(i, j) = a[i] == b[j] ? quint16(at(i + 1, j + 1) + 1) : std::max(at(i + 1, j), at(i, j + 1));

    qsizetype i = 0, j = 0;
    while (i < n && j < m) {
        if (a[i] == b[j]) {
            Add(pieces, DiffPiece::Same, typed[i++], right[j++]);
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            // On a tie the typed letter goes first: "huys" for "huis" reads
            // hu, y out, i in, s.
            Add(pieces, DiffPiece::Extra, typed[i++], {});
        } else {
            Add(pieces, DiffPiece::Missing, {}, right[j++]);
        }
    }
    Add(pieces, DiffPiece::Extra, Span(typed, i, n), {});
    Add(pieces, DiffPiece::Missing, {}, Span(right, j, m));
}

QString WithoutMarks(const QString &text)
{
    QString bare = text.toLower().normalized(QString::NormalizationForm_D);
    bare.removeIf([](QChar c) { return c.isMark(); });
    return bare;
}

} // namespace

QList<DiffPiece> DiffAnswer(const QString &typed, const QString &right)
{
    const Letters typedLetters = SplitLetters(typed);
    const Letters rightLetters = SplitLetters(right);
    const qsizetype n = typedLetters.size();
    const qsizetype m = rightLetters.size();

    // Most wrong answers differ in a letter or two: the common beginning and
    // end are taken off first, which keeps the table small for long answers.
    qsizetype prefix = 0;
    while (prefix < n && prefix < m && SameLetter(typedLetters[prefix], rightLetters[prefix]))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < n - prefix && suffix < m - prefix
           && SameLetter(typedLetters[n - 1 - suffix], rightLetters[m - 1 - suffix]))
        ++suffix;

    QList<DiffPiece> pieces;
    Add(pieces, DiffPiece::Same, Span(typedLetters, 0, prefix), Span(rightLetters, 0, prefix));
    const Letters typedMiddle = typedLetters.sliced(prefix, n - prefix - suffix);
    const Letters rightMiddle = rightLetters.sliced(prefix, m - prefix - suffix);
    if (qint64(typedMiddle.size() + 1) * qint64(rightMiddle.size() + 1) > kDiffCellBudget) {
        Add(pieces, DiffPiece::Extra, Span(typedMiddle, 0, typedMiddle.size()), {});
        Add(pieces, DiffPiece::Missing, {}, Span(rightMiddle, 0, rightMiddle.size()));
    } else {
        AddCommonSubsequence(pieces, typedMiddle, rightMiddle);
    }
    Add(pieces, DiffPiece::Same, Span(typedLetters, n - suffix, n), Span(rightLetters, m - suffix, m));
    return pieces;
}

MistakeHint HintFor(const QString &typed, const QString &right)
{
    if (AnswerForm(typed) == AnswerForm(right))
        return MistakeHint::None;
    if (WithoutMarks(typed) == WithoutMarks(right))
        return MistakeHint::AccentsOnly;
    if (AnswerForm(typed.trimmed()) == AnswerForm(right.trimmed()))
        return MistakeHint::ExtraBlank;
    return MistakeHint::None;
}

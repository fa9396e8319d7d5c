// SPDX-License-Identifier: MIT
// What the three word-list targets check on every read, whatever the format:
// the pair limit, no blank side, and no more characters out than bytes in
// (nothing the file says may be multiplied); and the comparison with the
// plain model where there is one.
#pragma once

#include "engine/lists/flashcard_export_reader.h"
#include "engine/lists/import_table.h"
#include "engine/lists/kvtml_reader.h"
#include "engine/lists/separated_text_reader.h"
#include "fuzz_support.h"
#include "separated_list_model.h"

// A list read with the columns the program proposes (ProposedChoices), as
// the Load menu offers it; ok as the table's.
struct WordListRead {
    WordList list;
    bool ok = true;
};

inline WordListRead Proposed(const ImportedTable &table)
{
    return WordListRead{ListFromTable(table, ProposedChoices(table)), table.ok};
}

inline bool FuzzBlank(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

inline void CheckWordList(const WordListRead &read, size_t inputSize, const char *reader)
{
    const WordList &list = read.list;
    FUZZ_REQUIRE(list.pairs.size() <= kMaxPairsRead, "%s: %lld pairs", reader,
                 (long long)list.pairs.size());
    FUZZ_REQUIRE(list.title == list.title.simplified(), "%s: title '%s' not cleaned", reader, SHOW(list.title));
    qsizetype characters = list.title.size();
    for (qsizetype i = 0; i < list.pairs.size(); ++i) {
        const WordPair &pair = list.pairs[i];
        FUZZ_REQUIRE(!FuzzBlank(pair.question) && !FuzzBlank(pair.answer),
                     "%s: pair %lld is blank on one side: '%s' / '%s'", reader, (long long)i,
                     SHOW(pair.question), SHOW(pair.answer));
        FUZZ_REQUIRE(pair.question == pair.question.simplified() && pair.answer == pair.answer.simplified(),
                     "%s: pair %lld not cleaned: '%s' / '%s'", reader, (long long)i, SHOW(pair.question),
                     SHOW(pair.answer));
        characters += pair.question.size() + pair.answer.size();
    }
    FUZZ_REQUIRE(size_t(characters) <= inputSize, "%s: %lld characters out of %zu bytes", reader,
                 (long long)characters, inputSize);
}

inline void CompareWithModel(const WordListRead &read, const model::WordListResult &expected,
                             const char *reader)
{
    const WordList &list = read.list;
    FUZZ_REQUIRE(read.ok == expected.ok, "%s: ok %d, expected %d", reader, read.ok, expected.ok);
    FUZZ_REQUIRE(list.title == expected.title, "%s: title '%s', expected '%s'", reader,
                 SHOW(list.title), SHOW(expected.title));
    FUZZ_REQUIRE(list.pairs.size() == expected.pairs.size(), "%s: %lld pairs, expected %lld",
                 reader, (long long)list.pairs.size(), (long long)expected.pairs.size());
    for (qsizetype i = 0; i < list.pairs.size(); ++i) {
        FUZZ_REQUIRE(list.pairs[i].question == expected.pairs[i].first
                         && list.pairs[i].answer == expected.pairs[i].second,
                     "%s: pair %lld is '%s' / '%s', expected '%s' / '%s'", reader, (long long)i,
                     SHOW(list.pairs[i].question), SHOW(list.pairs[i].answer),
                     SHOW(expected.pairs[i].first), SHOW(expected.pairs[i].second));
    }
}

inline void CompareRereading(const WordListRead &first, const WordListRead &again,
                             const char *reader)
{
    FUZZ_REQUIRE(again.ok, "%s: the written list does not read back", reader);
    FUZZ_REQUIRE(again.list.title == first.list.title, "%s: title '%s' read back as '%s'", reader,
                 SHOW(first.list.title), SHOW(again.list.title));
    FUZZ_REQUIRE(again.list.pairs.size() == first.list.pairs.size(),
                 "%s: %lld pairs read back as %lld", reader, (long long)first.list.pairs.size(),
                 (long long)again.list.pairs.size());
    for (qsizetype i = 0; i < first.list.pairs.size(); ++i)
        FUZZ_REQUIRE(again.list.pairs[i] == first.list.pairs[i],
                     "%s: pair %lld '%s' / '%s' read back as '%s' / '%s'", reader, (long long)i,
                     SHOW(first.list.pairs[i].question), SHOW(first.list.pairs[i].answer),
                     SHOW(again.list.pairs[i].question), SHOW(again.list.pairs[i].answer));
}

// A field in double quotes, its quotes doubled.
inline QByteArray QuotedField(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

// The import preview's choices, as a learner might make them, taken from the
// input's first bytes: any two columns, with or without a header row. Every
// row but the header gives a pair or is counted as left out, and the pairs
// pass the same checks as the proposed list.
inline void CheckChoices(const ImportedTable &table, const uint8_t *data, size_t size, const char *reader)
{
    const ImportChoices proposed = ProposedChoices(table);
    FUZZ_REQUIRE(ColumnsWithWords(table) < 2 || ChoicesFit(table, proposed),
                 "%s: proposed columns %d and %d of %d", reader, proposed.questionColumn, proposed.answerColumn,
                 table.columnCount);
    auto byte = [&](size_t at) { return at < size ? int(data[at]) : 0; };
    const ImportChoices chosen{(byte(0) & 1) != 0, byte(1) % (kMostColumns + 2) - 1, byte(2) % (kMostColumns + 2) - 1};
    if (!ChoicesFit(table, chosen))
        return;
    int leftOut = -1;
    const WordList list = ListFromTable(table, chosen, &leftOut);
    const qsizetype rows = table.rows.size() - (chosen.headerRow && !table.rows.isEmpty() ? 1 : 0);
    FUZZ_REQUIRE(list.pairs.size() + leftOut == rows, "%s: %lld pairs and %d left out of %lld rows", reader,
                 (long long)list.pairs.size(), leftOut, (long long)rows);
    CheckWordList(WordListRead{list, table.ok}, size, reader);
}

// SPDX-License-Identifier: MIT
// Fuzzes the comma- and tab-separated readers. The input is the file. Each
// read is compared pair by pair with the plain model (separated_list_model.h)
// and checked on its own (list_read_checks.h); the CSV pairs, written back with
// every field quoted under a header row, must read back the same; and the
// detection of a .csv file must say CSV unless the bytes are KVTML.
#include "list_read_checks.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const ImportedTable csvTable = ReadCsvTable(bytes);
    const WordListRead csv = Proposed(csvTable);
    CheckWordList(csv, size, "csv");
    CompareWithModel(csv, model::Csv(bytes), "csv");
    QByteArray written = "question,answer\r\n";
    for (const WordPair &pair : csv.list.pairs)
        written += QuotedField(pair.question) + ',' + QuotedField(pair.answer) + "\r\n";
    CompareRereading(csv, Proposed(ReadCsvTable(written)), "csv written back");

    CheckChoices(csvTable, data, size, "csv chosen");

    const ImportedTable tsvTable = ReadTsvTable(bytes);
    const WordListRead tsv = Proposed(tsvTable);
    CheckWordList(tsv, size, "tsv");
    CompareWithModel(tsv, model::Tsv(bytes), "tsv");
    CheckChoices(tsvTable, data, size, "tsv chosen");

    const QByteArrayView start(bytes.constData(), std::min<qsizetype>(bytes.size(), kWordListDetectBytes));
    const WordListFormat format = DetectWordListFormat(QStringLiteral("list.csv"), start);
    FUZZ_REQUIRE(format == WordListFormat::Csv || format == WordListFormat::Kvtml,
                 "a .csv file detected as format %d", int(format));
    return 0;
}

// SPDX-License-Identifier: MIT
// Fuzzes the reading of a journal from another computer. The input is the
// whole journal file.
//
// The read never fails: every whole line is the first line, a record, or
// counted as skipped, so the counts add up to the file's non-empty lines;
// the file ends unfinished exactly when its last line has no line end yet.
// Every record read writes back as a line that reads as that record again,
// and replaying the records' answers finishes. The limits are small here, so
// that the fuzzer reaches them.
#include "engine/journal/journal_file.h"
#include "engine/journal/merge.h"
#include "fuzz_support.h"

namespace {

// The whole lines of `bytes` that are not empty, and whether the first line
// is a journal's first line.
std::pair<qsizetype, bool> WholeLines(QByteArrayView bytes, const JournalLimits &limits)
{
    qsizetype count = 0;
    bool header = false;
    qsizetype from = 0;
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', from)) {
        const QByteArrayView line = bytes.sliced(from, end - from);
        if (from == 0)
            header = line.size() <= limits.lineBytes && line.startsWith("QuellOrn journal ");
        count += line.isEmpty() ? 0 : 1;
        from = end + 1;
    }
    return {count, header};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    JournalLimits limits;
    limits.lineBytes = 4096;
    limits.records = 40;
    limits.answers = 8;
    limits.textChars = 64;
    const JournalRead read = ReadJournal(bytes, limits);
    FUZZ_REQUIRE(read.records.size() <= limits.records, "%lld records", qlonglong(read.records.size()));
    if (!read.overLimit) {
        const auto [lines, header] = WholeLines(bytes, limits);
        FUZZ_REQUIRE(read.records.size() + read.damaged + (header ? 1 : 0) == lines,
                     "%lld records, %d skipped, header %d, %lld lines", qlonglong(read.records.size()),
                     read.damaged, int(header), qlonglong(lines));
        FUZZ_REQUIRE(read.unfinished == (!bytes.isEmpty() && bytes.back() != '\n'), "unfinished %d",
                     int(read.unfinished));
    }
    for (const JournalRecord &record : read.records) {
        FUZZ_REQUIRE(IsRecordId(record.id), "id %s", SHOW(record.id));
        FUZZ_REQUIRE(record.answers.size() <= limits.answers, "%lld answers", qlonglong(record.answers.size()));
        const QByteArray line = RecordLine(record);
        const JournalRead again = ReadJournal(line, limits);
        FUZZ_REQUIRE(again.records.size() == 1 && again.damaged == 0 && !again.unfinished,
                     "the record %s does not read back", SHOW(record.id));
        FUZZ_REQUIRE(again.records.front() == record, "the record %s reads back changed", SHOW(record.id));
    }
    const QList<JournalRecord> fresh = NewRecords(read.records, {});
    FUZZ_REQUIRE(fresh.size() <= read.records.size(), "more new records than read");
    ReplayCards(fresh);
    return 0;
}

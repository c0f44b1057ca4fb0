// The safety net on the million-line book: undo and redo of a bulk replace against a plain loop
// that restores the same fields, and a recovery copy against a plain save of the same book.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "archive/archive_writer.h"
#include "bench/heap_count.h"
#include "bench/large_book.h"
#include "bench/replace_pair.h"
#include "entry/bulk_replace.h"
#include "platform/prompter.h"
#include "store/atomic_save.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "store/recovery_copy.h"

namespace {

using ledgora::bench::YesPrompter;

using ledgora::bench::kFirstYear;
using ledgora::bench::kLastYear;
using ledgora::bench::LargeBookFile;

// The most used account of the first month and another of its class.
std::pair<int, int> ReplacePair(const ledgora::Book& book) {
    return ledgora::bench::SameClassPair(book.GetDic(),
                                         book.MonthLines(kFirstYear, 1).front().creditKamoku);
}

// The code fields of the book that hold the code.
std::int64_t FieldsHolding(const ledgora::Book& book, int code) {
    std::int64_t count = 0;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (const ledgora::LineRecord& line : book.MonthLines(year, month)) {
                count += (line.debitKamoku == code) + (line.debitTekiyo == code) +
                         (line.creditKamoku == code) + (line.creditTekiyo == code);
            }
        }
    }
    return count;
}

struct OpenedDoc {
    YesPrompter prompter;
    ledgora::CLedgoraDoc doc;
    OpenedDoc() { doc.OnOpenDocument(LargeBookFile(), prompter); }
};

// One undo and one redo of a bulk replace a step; history_bytes_per_field is the history's
// memory over the fields the replacement changed.
void BM_UndoRedoBulkReplace(benchmark::State& state) {
    OpenedDoc opened;
    ledgora::CLedgoraDoc& doc = opened.doc;
    auto [from, to] = ReplacePair(doc.GetBook());
    std::int64_t fields = FieldsHolding(doc.GetBook(), from);
    {
        ledgora::EditStep step(doc, "一括置換");
        ledgora::ReplaceInAllBooks(doc.GetBook(), opened.prompter, from, to);
    }
    for (auto _ : state) {
        if (!doc.Undo().done || !doc.Redo().done) {
            state.SkipWithError("the step did not undo");
            break;
        }
    }
    state.counters["changed_fields"] = static_cast<double>(fields);
    state.counters["history_mib"] =
        static_cast<double>(doc.History().MemoryBytes()) / (1024.0 * 1024.0);
    state.counters["history_bytes_per_field"] =
        static_cast<double>(doc.History().MemoryBytes()) / static_cast<double>(fields);
}

struct FieldChange {
    std::int16_t* field;
    std::int16_t before;
    std::int16_t after;
};

// The same fields kept as plain pointers with their two values, set back and forth.
void BM_PlainUndoRedoLoop(benchmark::State& state) {
    auto book = ledgora::MakeLargeBook(ledgora::bench::kYears, ledgora::bench::kLinesPerMonth);
    auto [from, to] = ReplacePair(*book);
    std::vector<std::vector<ledgora::LineRecord>> months;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const auto& lines = book->MonthLines(year, month);
            months.emplace_back(lines.begin(), lines.end());
        }
    }
    std::vector<FieldChange> changes;
    for (auto& lines : months) {
        for (ledgora::LineRecord& line : lines) {
            for (std::int16_t* field :
                 {&line.debitKamoku, &line.debitTekiyo, &line.creditKamoku, &line.creditTekiyo}) {
                if (*field == from) {
                    changes.push_back(
                        {field, static_cast<std::int16_t>(from), static_cast<std::int16_t>(to)});
                    *field = static_cast<std::int16_t>(to);
                }
            }
        }
    }
    for (auto _ : state) {
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
            *change->field = change->before;
        }
        for (const FieldChange& change : changes) {
            *change.field = change.after;
        }
        benchmark::ClobberMemory();
    }
    state.counters["changed_fields"] = static_cast<double>(changes.size());
    state.counters["bytes_per_field"] = static_cast<double>(sizeof(FieldChange));
}

// A plain save of the opened book: serialised into the unnamed temporary file and renamed.
void BM_PlainSave(benchmark::State& state) {
    OpenedDoc opened;
    const ledgora::Book& book = opened.doc.GetBook();
    std::string target = LargeBookFile() + ".saved";
    for (auto _ : state) {
        ledgora::WriteFileAtomically(target,
                                     [&book](ledgora::ArchiveWriter& out) { book.Serialize(out); });
    }
    std::remove(target.c_str());
}

// The recovery copy the program writes while changes are unsaved: the book's bytes and the
// note, each with the safe writer, into a folder of its own; peak_mib is the heap it takes.
void BM_RecoveryCopy(benchmark::State& state) {
    OpenedDoc opened;
    std::string folder = LargeBookFile() + ".recovery";
    ledgora::RecoveryCopy copy = ledgora::NewRecoveryCopy(folder, "bench", 1, 1);
    for (auto _ : state) {
        std::size_t before = ledgora::HeapLiveBytes();
        ledgora::ResetHeapPeak();
        ledgora::RecoveryNote note = opened.doc.MakeRecoveryNote("bench", 1, 0);
        ledgora::SaveOutcome outcome = ledgora::WriteRecoveryCopy(copy, opened.doc.GetBook(), note);
        state.counters["peak_mib"] =
            static_cast<double>(ledgora::HeapPeakBytes() - before) / (1024.0 * 1024.0);
        if (!outcome.Saved()) {
            state.SkipWithError("the recovery copy was not written");
            break;
        }
    }
    ledgora::RemoveRecoveryCopy(copy);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

// What a consistent snapshot of the book would cost the window's thread before a write off it:
// a copy of every line and of the dictionary (peak_mib: the heap the copy takes).
void BM_BookSnapshot(benchmark::State& state) {
    OpenedDoc opened;
    const ledgora::Book& book = opened.doc.GetBook();
    for (auto _ : state) {
        std::size_t before = ledgora::HeapLiveBytes();
        ledgora::ResetHeapPeak();
        ledgora::Book copy = book;
        benchmark::DoNotOptimize(copy);
        state.counters["peak_mib"] =
            static_cast<double>(ledgora::HeapPeakBytes() - before) / (1024.0 * 1024.0);
    }
}

}  // namespace

BENCHMARK(BM_PlainUndoRedoLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoBulkReplace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecoveryCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookSnapshot)->Unit(benchmark::kMillisecond);

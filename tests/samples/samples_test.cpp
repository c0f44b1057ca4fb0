// The committed sample books are what the generator makes, pass the checks and balance.
#include <gtest/gtest.h>

#include "samples/sample_books.h"
#include "store/book.h"
#include "store/document_file.h"
#include "support/bytes.h"

namespace ledgora {
namespace {

// A committed file and the function that makes the same book in memory.
struct Sample {
    const char* file;
    std::unique_ptr<Book> (*make)();
};

const Sample kSamples[] = {
    {"sole-proprietor.ldg", MakeSoleProprietorSample},
    {"corporate.ldg", MakeCorporateSample},
};

// Built from the source directory given at compile time, so the tests find the samples from any
// working directory.
std::string SamplePath(const char* file) {
    return std::string(LEDGORA_SOURCE_DIR) + "/samples/" + file;
}

// A change to a generator or to the file format fails here until the samples are generated again.
TEST(Samples, CommittedFilesEqualTheGeneratorsOutput) {
    for (const Sample& sample : kSamples) {
        EXPECT_EQ(testing::ReadFileBytes(SamplePath(sample.file)), BookFileBytes(*sample.make()))
            << sample.file << ": run generate_samples samples";
    }
}

TEST(Samples, ReadBackIdenticallyHaveAValidTreeAndBalanceEveryMonth) {
    for (const Sample& sample : kSamples) {
        ReadOutcome outcome = ReadBookFile(SamplePath(sample.file));
        // Stops the test on failure, because the book is dereferenced next.
        ASSERT_EQ(outcome.status, ReadOutcome::Status::Ok) << sample.file;
        Book& book = *outcome.book;
        EXPECT_FALSE(book.IsModified()) << sample.file;
        EXPECT_EQ(BookFileBytes(book), testing::ReadFileBytes(SamplePath(sample.file)));
        // Called after the modified flag and the bytes have been compared, so those checks see the
        // book just as it was read.
        book.SetSyukeiSequence();
        EXPECT_NE(book.GetDic().GenkinCode(), 0) << sample.file;
        EXPECT_NE(book.GetDic().SiwakeDicCode(), 0) << sample.file;
        for (int month = 1; month <= 12; ++month) {
            double debit = 0;
            double credit = 0;
            for (const LineRecord& line : book.MonthLines(2026, month)) {
                // An account code of 0 means that side of the line is empty. A line may therefore
                // count on one side alone, and the balance is required of the month, not of each
                // line.
                debit += line.debitKamoku != 0 ? line.amount : 0;
                credit += line.creditKamoku != 0 ? line.amount : 0;
            }
            EXPECT_EQ(debit, credit) << sample.file << " month " << month;
        }
    }
}

}  // namespace
}  // namespace ledgora

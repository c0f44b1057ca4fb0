// The committed sample books are what the generator makes, pass the checks and balance.
#include <gtest/gtest.h>

#include "samples/sample_books.h"
#include "store/book.h"
#include "store/document_file.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace ledgora {
namespace {

// Ties the sample files in the source tree to the functions that build them, comparing whole files
// as bytes. One test compares each file with fresh output, the next reads it back and adds up its
// months, and the last does the same kind of round trip for the starter books through a temporary
// file. A change to a generator or to the file format therefore shows up here until the samples
// are written again.
struct Sample {
    const char* file;
    std::unique_ptr<Book> (*make)();
};

const Sample kSamples[] = {
    {"sole-proprietor.ldg", MakeSoleProprietorSample},
    {"corporate.ldg", MakeCorporateSample},
};

std::string SamplePath(const char* file) {
    return std::string(LEDGORA_SOURCE_DIR) + "/samples/" + file;
}

// The generators have to be deterministic: a clock time or a random value in a book would make
// this fail.
TEST(Samples, CommittedFilesEqualTheGeneratorsOutput) {
    for (const Sample& sample : kSamples) {
        EXPECT_EQ(testing::ReadFileBytes(SamplePath(sample.file)), BookFileBytes(*sample.make()))
            << sample.file << ": run generate_samples samples";
    }
}

TEST(Samples, ReadBackIdenticallyHaveAValidTreeAndBalanceEveryMonth) {
    for (const Sample& sample : kSamples) {
        ReadOutcome outcome = ReadBookFile(SamplePath(sample.file));
        // An assertion, because the book is dereferenced next.
        ASSERT_EQ(outcome.status, ReadOutcome::Status::Ok) << sample.file;
        Book& book = *outcome.book;
        EXPECT_FALSE(book.IsModified()) << sample.file;
        EXPECT_EQ(BookFileBytes(book), testing::ReadFileBytes(SamplePath(sample.file)));
        book.SetSyukeiSequence();
        EXPECT_NE(book.GetDic().GenkinCode(), 0) << sample.file;
        EXPECT_NE(book.GetDic().SiwakeDicCode(), 0) << sample.file;
        for (int month = 1; month <= 12; ++month) {
            double debit = 0;
            double credit = 0;
            for (const LineRecord& line : book.MonthLines(2026, month)) {
                // A line has one amount for both sides, and a side without an account (code 0)
                // adds nothing. A line of 500 with only a debit account thus leaves its month 500
                // apart unless another line makes up for it.
                debit += line.debitKamoku != 0 ? line.amount : 0;
                credit += line.creditKamoku != 0 ? line.amount : 0;
            }
            // Compared without a tolerance, which holds for whole amounts since a double adds them
            // exactly up to 2^53. A month without lines passes as 0 and 0.
            EXPECT_EQ(debit, credit) << sample.file << " month " << month;
        }
    }
}

// The starter books hold the dictionaries and settings of their samples and no line, and
// read back as they were written.
TEST(Samples, StarterBooksHoldTheSamplesDictionariesWithoutLines) {
    struct Starter {
        std::unique_ptr<Book> (*make)();
        std::unique_ptr<Book> (*sample)();
    };
    const Starter starters[] = {
        {MakeSoleProprietorStarter, MakeSoleProprietorSample},
        {MakeCorporateStarter, MakeCorporateSample},
        {MakeHouseholdStarter, nullptr},
    };
    for (const Starter& starter : starters) {
        std::unique_ptr<Book> book = starter.make();
        EXPECT_EQ(book->GetYearUpperBound(), -1);
        EXPECT_FALSE(book->IsModified());
        std::string bytes = BookFileBytes(*book);
        testing::TempDir dir;
        std::string path = dir.File("starter.ldg");
        testing::WriteFileBytes(path, bytes);
        ReadOutcome outcome = ReadBookFile(path);
        ASSERT_EQ(outcome.status, ReadOutcome::Status::Ok);
        EXPECT_EQ(BookFileBytes(*outcome.book), bytes);
        if (starter.sample != nullptr) {
            std::unique_ptr<Book> sample = starter.sample();
            // Removing the first year moves the others down, so index 0 is taken until the upper
            // bound is -1.
            while (sample->GetYearUpperBound() >= 0) {
                sample->RemoveYear(sample->GetYearAt(0));
            }
            EXPECT_EQ(BookFileBytes(*sample), bytes);
        } else {
            // With no sample to compare against, the size of the dictionary shows that it was
            // filled.
            EXPECT_GT(book->GetDic().GetUpperBound(), 20);
        }
    }
}

}  // namespace
}  // namespace ledgora

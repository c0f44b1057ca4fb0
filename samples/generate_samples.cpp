// Writes the sample books into a folder: generate_samples FOLDER; with --starters, the starter
// books the program installs: generate_samples --starters FOLDER.
#include <cstdio>
#include <memory>
#include <string>

#include "samples/sample_books.h"
#include "store/book.h"
#include "store/document_file.h"

namespace {

// Turns a table of file names and book builders into files in one folder. main picks the table
// from the arguments and WriteAll builds, serialises and writes each entry in turn, stopping at
// the first failure. The exit code is 0 on success, 1 when a write fails and 2 on wrong usage.
struct Output {
    const char* file;
    std::unique_ptr<ledgora::Book> (*make)();
};

const Output kSamples[] = {
    {"sole-proprietor.ldg", ledgora::MakeSoleProprietorSample},
    {"corporate.ldg", ledgora::MakeCorporateSample},
};

// Two file names also occur in kSamples, so both sets need separate folders.
const Output kStarters[] = {
    {"sole-proprietor.ldg", ledgora::MakeSoleProprietorStarter},
    {"corporate.ldg", ledgora::MakeCorporateStarter},
    {"household.ldg", ledgora::MakeHouseholdStarter},
};

template <std::size_t N>
bool WriteAll(const std::string& folder, const Output (&outputs)[N]) {
    for (const Output& output : outputs) {
        std::string path = folder + "/" + output.file;
        // The temporary book lives until this whole expression ends, which covers its
        // serialisation.
        if (!ledgora::WriteFileAtomically(path, ledgora::BookFileBytes(*output.make())).Saved()) {
            std::fprintf(stderr, "generate_samples: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        return WriteAll(argv[1], kSamples) ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--starters") {
        return WriteAll(argv[2], kStarters) ? 0 : 1;
    }
    std::fprintf(stderr,
                 "usage: generate_samples FOLDER\n       generate_samples --starters FOLDER\n");
    return 2;
}

// Writes the sample books into a folder: generate_samples FOLDER.
#include <cstdio>
#include <string>

#include "samples/sample_books.h"
#include "store/book.h"
#include "store/document_file.h"

// Builds each sample book in memory, turns it into file bytes and writes it under a fixed name.
// The && chain stops at the first failed write, giving exit code 1; a wrong argument count gives
// 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_samples FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    bool ok =
        ledgora::WriteFileAtomically(folder + "/sole-proprietor.ldg",
                                     ledgora::BookFileBytes(*ledgora::MakeSoleProprietorSample()))
            .Saved() &&
        ledgora::WriteFileAtomically(folder + "/corporate.ldg",
                                     ledgora::BookFileBytes(*ledgora::MakeCorporateSample()))
            .Saved();
    return ok ? 0 : 1;
}

// The sample books shipped with the program, built in code so they can be made anew.
#pragma once

#include <memory>

namespace ledgora {

class Book;

// A household and sole-proprietor set of books, with several balanced months of 2026.
std::unique_ptr<Book> MakeSoleProprietorSample();

// A small company's books whose account dictionary has the corporate statement structure.
std::unique_ptr<Book> MakeCorporateSample();

// The starter books a new user begins from: the samples' dictionaries and settings without
// their lines, and a household's.
std::unique_ptr<Book> MakeSoleProprietorStarter();
std::unique_ptr<Book> MakeCorporateStarter();
std::unique_ptr<Book> MakeHouseholdStarter();

}  // namespace ledgora

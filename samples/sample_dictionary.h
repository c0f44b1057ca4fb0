// Building a dictionary tree for the samples: items appended under a root or a group.
#pragma once

#include <string>

namespace ledgora {

class Dic;

class SampleDictionary {
public:
    explicit SampleDictionary(Dic& dic) : dic_(dic) {}

    // An item at the end of the root's or group's shown list; its position is its
    // associative code, as the program gives codes to files without them.
    int Add(int parent, const char* utf8Name, int dicClass);
    // A group parent with an empty member list.
    int AddGroup(int parent, const char* utf8Name, int dicClass);
    // The code of an item by its UTF-8 name and class; the sample must hold it.
    int Code(const char* utf8Name, int dicClass) const;

private:
    int AddCode(int parent, const std::string& name, int signedClass);

    Dic& dic_;
};

}  // namespace ledgora

// The environment of the programs the game starts, such as the desktop's URL
// opener: the game's own, except that what the game changed for itself alone
// is given back as the desktop gave it.
#pragma once

#include <string>
#include <vector>

namespace seawrangler {

// Sets variable to value in this process's environment, while programs
// started later still get the value it had, or go without it as before. As
// qputenv it is safe against Qt's readers of the environment, not against
// the libraries that call getenv: call it before anything reads variable.
void SetForThisProcessOnly(const char* variable, const char* value);

class ChildEnvironment {
public:
    // The environment as it stands now, with those variables put back.
    ChildEnvironment();
    // As execve and posix_spawn take it, while this lives.
    char* const* Entries() const { return pointers_.data(); }

private:
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
};

}  // namespace seawrangler

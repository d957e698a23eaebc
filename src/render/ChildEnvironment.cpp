// The desktop's values are noted as they are replaced, and put back into a
// copy of the environment each time a program is started.
#include "render/ChildEnvironment.h"

#include <cstdlib>
#include <string_view>

extern char** environ;

namespace seawrangler {
namespace {

// "NAME=value" as the desktop gave each variable that this process changed.
std::vector<std::string>& DesktopsValues() {
    static std::vector<std::string> entries;
    return entries;
}

std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

void SetForThisProcessOnly(const char* variable, const char* value) {
    if (const char* given = std::getenv(variable)) {
        DesktopsValues().push_back(std::string(variable) + '=' + given);
    }
    setenv(variable, value, 1);
}

ChildEnvironment::ChildEnvironment() {
    const std::vector<std::string>& desktops = DesktopsValues();
    entries_ = desktops;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view name = NameOf(*entry);
        bool changed = false;
        for (const std::string& given : desktops) changed = changed || NameOf(given) == name;
        if (!changed) entries_.emplace_back(*entry);
    }
    for (std::string& entry : entries_) pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
}

}  // namespace seawrangler

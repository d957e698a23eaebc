// The desktop's values are noted as they are replaced, and put back into a
// copy of the environment each time a program is started.
#include "open/ChildEnvironment.h"

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <string_view>
#include <utility>

extern char** environ;

namespace seawrangler {
namespace {

struct DesktopsValue {
    std::string name;
    std::optional<std::string> value;  // none where the desktop did not set it
};

std::vector<DesktopsValue>& DesktopsValues() {
    static std::vector<DesktopsValue> values;
    return values;
}

std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

bool Changed(std::string_view name) {
    for (const DesktopsValue& given : DesktopsValues()) {
        if (given.name == name) return true;
    }
    return false;
}

}  // namespace

void SetForThisProcessOnly(const char* variable, const char* value) {
    if (!Changed(variable)) {
        std::optional<std::string> given;
        if (qEnvironmentVariableIsSet(variable)) given = qgetenv(variable).toStdString();
        DesktopsValues().push_back({variable, std::move(given)});
    }
    qputenv(variable, QByteArray(value));
}

ChildEnvironment::ChildEnvironment() {
    for (const DesktopsValue& given : DesktopsValues()) {
        if (given.value) entries_.push_back(given.name + '=' + *given.value);
    }
    for (char** entry = environ; *entry; ++entry) {
        if (!Changed(NameOf(*entry))) entries_.emplace_back(*entry);
    }
    for (std::string& entry : entries_) pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
}

}  // namespace seawrangler

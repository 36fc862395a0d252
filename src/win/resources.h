#pragma once

#include <optional>
#include <string>

struct HINSTANCE__;

namespace pz {

// The module that holds the library's resources and owns its window classes: the DLL once it has
// started, the running program before that.
HINSTANCE__* ResourceModule();
void SetResourceModule(HINSTANCE__* module);

// An entry of the string table in the process's code page; nothing when it is missing or empty.
std::optional<std::string> LoadResourceString(int id);
// The same, but also nothing when the code page lacks one of its characters. For keywords, which
// must not turn into question marks.
std::optional<std::string> LoadResourceKeyword(int id);

}  // namespace pz
